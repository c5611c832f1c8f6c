#include "app/EngineSystems.h"

#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiEventSystem.h"

void InstallEngineSystems(qe::World& world, bool /*withSound*/) {
    qe::InputSystem::Of(world);
    qe::UiEventSystem::Of(world);
    qe::AnimationSystem::Of(world);
    qe::AudioSystem::Of(world);  // silent until the window run opens the sound card
    // Finding fonts takes a while; it runs while the window opens.
    qe::RenderSystem::Of(world).Fonts().Prefetch();
}
