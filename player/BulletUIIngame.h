#pragma once
#include <string>

#include "engine/Component.h"

// The HUD's throw icon: which skill picture and size the selected hero's throw shows.
class BulletUIIngame final : public qe::Component {
public:
    std::string iconName = "Skill1";
    int skillNumber = 1;
    float iconSize = 0;  // 0: the size set in the scene

    // The icon and its square size for a hero id; false for ids without one.
    static bool IconFor(int heroId, std::string& icon, float& size);
    void OnStart() override;
};
