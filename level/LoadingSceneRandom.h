#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
class World;
}  // namespace qe

enum class LoadingType {
    Int = 0,  // cover
    Out = 1,  // uncover
};

// The mask transition around scene changes: a dark disc grows over the screen before a scene is left,
// and an iris opens on the next one. Runs on real time, so a paused game can leave through it.
class LoadingSceneRandom final : public qe::Component, public qe::SceneSingleton<LoadingSceneRandom> {
public:
    static constexpr int kSortingOrder = 90;
    static constexpr float kCoverSeconds = 0.3f;
    static constexpr float kUncoverSeconds = 1.0f;
    static constexpr float kUncoverScale = 10.0f;

    qe::Ref<qe::SceneObject> MaskIn;
    qe::Ref<qe::SceneObject> LoadingIn;
    qe::Ref<qe::SceneObject> MaskOut;
    qe::Ref<qe::SceneObject> LoadingOut;
    qe::Ref<qe::SceneObject> Player;
    qe::Ref<qe::SceneObject> Curtain;  // the plain sheet that holds the screen covered once the disc has closed

    // Its own canvas over everything else of the scene.
    static LoadingSceneRandom& Create(qe::World& world);

    void OnCreate() override { Claim(this); }

    // Cover or uncover, then callback; any other type does nothing.
    void ShowAnim(LoadingType loadType, std::function<void()> callback);

private:
    void Cover(std::function<void()> callback);
    void Uncover(std::function<void()> callback);
};
