#pragma once
#include <vector>

#include "services/AttributionSdk.h"

// Test double: keeps every revenue item it is given.
class FakeAttribution final : public AttributionSdk {
public:
    void RecordAdRevenue(const AdRevenue& item) override { items.push_back(item); }
    std::vector<AdRevenue> items;
};
