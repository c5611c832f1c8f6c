#pragma once
#include <string>

// One ad impression's revenue, as the attribution service records it.
struct AdRevenue {
    std::string source;  // the mediation service that reported it
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string adUnit;
    std::string placement;
};
