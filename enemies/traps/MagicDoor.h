#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

// A pair of teleport doors: "Door1" sends the hero out beside "Door2" and back, and "Door3" with "Door4"
// the same; a door of any other name does nothing.
class MagicDoor final : public qe::Component {
public:
    void OnSensorEnter(qe::Collider& other) override;
    // Where a hero entering the door of this name comes out, if it leads anywhere.
    static std::optional<std::pair<std::string, qe::Vec3>> Exit(const std::string& doorName);
};
