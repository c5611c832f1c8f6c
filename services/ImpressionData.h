#pragma once
#include <string>

// What the mediation service reports about one shown ad.
struct ImpressionData {
    double revenue = 0;  // in US dollars
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};
