#pragma once
#include <memory>

#include "services/AnalyticsRecorder.h"
#include "services/AttributionSdk.h"

// Ad revenue kept with the analytics rows in the save database.
class DesktopAttribution final : public AttributionSdk {
public:
    explicit DesktopAttribution(std::shared_ptr<AnalyticsRecorder> recorder) : _recorder(std::move(recorder)) {}
    void RecordAdRevenue(const AdRevenue& item) override {
        if (_recorder) _recorder->RecordRevenue(item);
    }

private:
    std::shared_ptr<AnalyticsRecorder> _recorder;
};
