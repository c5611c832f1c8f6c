/*
 * Maps a door's object name to its partner's name and an offset, then moves the hero there. If the
 * name is unknown or the partner is not found, he stays where he is.
 */
#include "enemies/traps/MagicDoor.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "kit/PlatformController.h"

std::optional<std::pair<std::string, qe::Vec3>> MagicDoor::Exit(const std::string& doorName) {
    // The offset sets him down beside the partner: with Door2 at x 30 he comes out at 32. Landing
    // on the door itself would touch its sensor and send him straight back.
    if (doorName == "Door1") return std::pair{std::string("Door2"), qe::Vec3{2, 0, 0}};
    if (doorName == "Door2") return std::pair{std::string("Door1"), qe::Vec3{-1, 0, 0}};
    if (doorName == "Door3") return std::pair{std::string("Door4"), qe::Vec3{2, 0, 0}};
    if (doorName == "Door4") return std::pair{std::string("Door3"), qe::Vec3{-1, 0, 0}};
    return std::nullopt;
}

void MagicDoor::OnSensorEnter(qe::Collider& other) {
    qe::SceneObject& hero = other.Owner();
    if (!hero.HasTag("Player")) return;
    const auto exit = Exit(Owner().Name());
    if (!exit) return;
    const qe::SceneObject* to = GetWorld().FindByName(exit->first);
    if (!to) return;
    const qe::Vec3 at = to->GetTransform().Position() + exit->second;
    if (auto* controller = hero.Get<kit::PlatformController>())
        controller->Teleport(at.XY());
    else
        hero.GetTransform().SetPosition(at);
}
