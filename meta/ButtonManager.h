#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class DialogFeature;
class MapDialog;

// The map's menu buttons. Spin and the daily reward wait for the player's progress (a toast says which
// level opens them); screens that come with later updates open a dialog naming the feature.
class ButtonManager final : public qe::Component {
public:
    static constexpr int kSpinLevel = 5;
    static constexpr int kDailyRewardLevel = 3;
    // The store page and the social page are build settings of the release.
    static constexpr const char* kAppIdentifier = "com.quorrel.game";
    static constexpr const char* kSocialPage = "https://quorrel.game/community";

    qe::Ref<DialogFeature> featureDialog;
    qe::Ref<MapDialog> changeHeroDialog;
    // The address the last rate or social button opened (the desktop hands it to the system browser).
    std::string lastUrl;

    void ButtonSpin();
    void ButtonDailyReward();
    void ButtonSetting();
    void ButtonRate();
    void ButtonSocial();
    void ButtonMissions();
    void ButtonShop();
    void ButtonArena();
    void ButtonChallenges();

private:
    void Feature(const std::string& name);
    void OpenUrl(const std::string& url);
};

// The map's big PLAY button: opens the level popup on the selected level.
class ButtonHouse final : public qe::Component {
public:
    void ShowPopupLevel();
};
