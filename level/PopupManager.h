#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "level/PopupType.h"

namespace qe {
class SceneObject;
class World;
}  // namespace qe

class PopupInit;

// Hosts a scene's popups: each type is made once from "Popup/" + its name, kept as a child of the host
// and shown again on the next request. A scene starts with no popup.
class PopupManager final : public qe::Component, public qe::SceneSingleton<PopupManager> {
public:
    // Above every other screen element of the scene (the HUD, the map); the toast and transitions sit higher.
    static constexpr int kSortingOrder = 50;

    std::vector<qe::Ref<PopupInit>> ListPopup;
    int countShow = 0;
    int statePP = 0;

    // A popup canvas filling the screen with a host on it.
    static PopupManager& Create(qe::World& world);

    void OnCreate() override { Claim(this); }
    void OnStart() override;
    void OnUpdate() override;

    // The popup shown, or nullptr when its resource is missing or is not a popup (both logged).
    PopupInit* SpawnPopup(PopupType type);
    PopupInit* FindPopup(PopupType type) const;
    // The active popup shown last, which the back key closes.
    PopupInit* TopPopup() const;

private:
    PopupInit* Create(PopupType type);
    void MarkShown(PopupInit& popup);

    std::vector<qe::Ref<PopupInit>> _showOrder;
};
