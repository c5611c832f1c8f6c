#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class UiGroup;
class UiText;
class World;
}  // namespace qe

// A short message under the top strip of the screen, clear of the HUD and of the ground the hero runs on: it fades in
// over 0.5 s, stays 2 s and fades out. One per scene; it starts hidden and transparent.
class Toast final : public qe::Component, public qe::SceneSingleton<Toast> {
public:
    static constexpr int kSortingOrder = 80;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 2.0f;

    qe::Ref<qe::UiText> text;

    static Toast& Create(qe::World& world);
    // The scene's toast, made on first use.
    static Toast& Ensure(qe::World& world);

    void OnCreate() override;
    void ShowText(const std::string& content);

private:
    qe::UiGroup& Group();
};
