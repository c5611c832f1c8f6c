#include "app/EngineSystems.h"

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiEventSystem.h"

void InstallEngineSystems(qe::World& world, bool /*withSound*/) {
    qe::InputSystem::Of(world);
    qe::UiEventSystem::Of(world);
    qe::RenderSystem::Of(world);
}
