#pragma once
#include <array>

#include "engine/Component.h"

// Carries the hero unlocks of the older version over to the new hero ids, once per install.
class UpdateVersionOld final : public qe::Component {
public:
    // New hero id of old hero n (index n - 1); old hero 8 has no new counterpart.
    static constexpr std::array<int, 7> NewHeroId = {1, 7, 2, 5, 3, 4, 6};

    void OnStart() override;

private:
    qe::Routine Migrate();
};
