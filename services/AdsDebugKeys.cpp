/*
 * Binds four function keys to named buttons and turns each press into a call to AdsDebugMenu.
 * Install sets the bindings and creates the object that polls them, and OnUpdate then looks at the
 * buttons every frame.
 */
#include "services/AdsDebugKeys.h"

#include <SDL_scancode.h>

#include <array>
#include <utility>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "services/AdsDebugMenu.h"

namespace {

constexpr std::array<std::pair<const char*, AdsDebugMenu::Entry>, 4> kEntries{{
    {"DebugInterstitial", AdsDebugMenu::Entry::Interstitial},
    {"DebugRewarded", AdsDebugMenu::Entry::Rewarded},
    {"DebugBannerShow", AdsDebugMenu::Entry::ShowBanner},
    {"DebugBannerHide", AdsDebugMenu::Entry::HideBanner},
}};
// Matched to kEntries by index, so both arrays must keep the same order and length.
constexpr std::array<int, 4> kKeys{SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9};

}  // namespace

void AdsDebugKeys::Install(qe::World& world) {
    auto& input = qe::InputSystem::Of(world);
    for (size_t i = 0; i < kEntries.size(); ++i) input.Bindings().SetKeys(kEntries[i].first, {kKeys[i]});
    qe::SceneObject& holder = world.CreateObject("AdsDebugKeys");
    // Without this the keys would stop working after a scene change.
    holder.KeepAcrossLoads();
    holder.Add<AdsDebugKeys>();
}

void AdsDebugKeys::OnUpdate() {
    const qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    if (!input) return;
    for (const auto& [button, entry] : kEntries)
        if (input->GetButtonDown(button)) AdsDebugMenu::Show(entry);
}
