#pragma once
#include "services/AdRevenue.h"

// The install-attribution service, told about the revenue of every ad impression.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void RecordAdRevenue(const AdRevenue& item) = 0;
};
