#pragma once
#include <string>

// One entry of the built-in daily mission list.
struct MissionDaily {
    int IdType = 0;
    int IdName = 0;
    int Rate = 0;
    int Random1 = 0;
    int Random2 = 0;
    std::string Title;
};
