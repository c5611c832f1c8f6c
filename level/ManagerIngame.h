#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// The level scene's housekeeping: touch-control detection, the loading overlay leaving, and the data
// objects a level needs when it is started straight from the title on a first launch.
class ManagerIngame final : public qe::Component, public qe::SceneSingleton<ManagerIngame> {
public:
    qe::Ref<qe::SceneObject> uiCamera;
    qe::Ref<qe::SceneObject> loading;
    qe::Ref<qe::SceneObject> adsLoading;
    qe::Ref<qe::SceneObject> bulletPool;
    qe::Ref<qe::SceneObject> DataManagers;
    static inline float sumTimeLose = 0;

    // Zeroes the primary movement of the input manager (a dialog opened under a held arrow).
    static void ResetControl();

    void OnCreate() override;
    void OnStart() override;
};
