#include "player/BulletUIIngame.h"

#include "core/ConnectData.h"
#include "core/PlayGameFirstTime.h"

bool BulletUIIngame::IconFor(int heroId, std::string& icon, float& size) {
    static constexpr const char* kIcons[] = {"Skill1", "Skill2", "Skill3", "Skill4",
                                             "Skill2", "Skill6", "Skill7", "Skill8"};
    static constexpr float kSizes[] = {45, 57, 57, 45, 57, 45, 57, 45};
    if (heroId < 1 || heroId > 8) return false;
    icon = kIcons[heroId - 1];
    size = kSizes[heroId - 1];
    return true;
}

void BulletUIIngame::OnStart() {
    const bool first = PlayGameFirstTime::IsPlayFirstTime() || !ConnectData::HasInstance();
    skillNumber = first ? 1 : ConnectData::Instance()->MyItem.HeroSelect;
    float size = 0;
    if (!IconFor(first ? 1 : skillNumber, iconName, size)) return;
    // The HUD draws the knife glyph in its own pill; the picture's name and size are kept for the skill art.
    iconSize = size;
}
