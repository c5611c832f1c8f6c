#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// The badge on the map's hero button: something to upgrade or buy in the roster.
class ButtonHeroNotif final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> notif;

    void OnEnable() override;
    void OnDisable() override;

    void HandleNotif();
    // What the badge shows for the roster and purse as they are.
    static bool BadgeOn();

private:
    void OnRosterChanged(int idHero);
};
