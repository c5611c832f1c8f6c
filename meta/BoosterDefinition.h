#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "meta/StateBooster.h"

namespace qe {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qe
class MapGlyph;
class DialogBooster;

// One booster slot of the booster screen: locked until the player's level reaches the booster's, empty
// (a tap opens the buy dialog), or stocked (a tap selects it; a second tap clears the selection).
class BoosterDefinition final : public qe::Component {
public:
    static constexpr const char* kTemplate = "Gui/ItemBooterUI";

    int _idBooster = 0;
    int _levelUnlock = 0;
    int _numValue = 0;
    StateBooster _stateBooster = StateBooster::Nothing;
    qe::Ref<MapGlyph> BoosterImage;
    qe::Ref<MapGlyph> BgStateImage;
    qe::Ref<qe::UiImage> _bgBoosterImage;
    qe::Ref<qe::UiText> NumValueText;
    qe::Ref<qe::UiText> txtLevel;
    qe::Color ColorSelect = qe::Color::FromBytes(255, 214, 90);
    // The state icon's name as the atlas calls it ("IconLock", "IconAdd", "IconInfo", "IconCheck").
    std::string stateIcon;
    qe::Ref<DialogBooster> screen;

    static void Build(qe::SceneObject& root);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadContent(int idBooster, int levelUnlock);
    void UpdateValue();
    void UpdateUi();
    void OnClickBooster();
    void BoosterCallback(int id);

private:
    void SetStateIcon(const char* name);
};
