/*
 * Finds the object tagged "Player", reads its health on each update and writes the share as text,
 * searching again whenever the reference comes back empty. Without health or a label the old text
 * stays.
 */
#include "player/HealthbarPercent.h"

#include <cfenv>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "kit/Health.h"

// 25 of 200 is 12.5 and gives "12%"; a maximum of zero or less gives "0%" instead of a division by
// zero.
std::string HealthbarPercent::Format(float current, float maximum) {
    const double share = maximum > 0 ? static_cast<double>(current) / maximum * 100 : 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return std::to_string(static_cast<long>(std::nearbyint(share))) + "%";
}

void HealthbarPercent::OnStart() { _player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player")); }

void HealthbarPercent::OnUpdate() {
    if (!_player.Get()) _player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    qe::SceneObject* player = _player.Get();
    const kit::Health* health = player ? player->Get<kit::Health>() : nullptr;
    qe::UiText* t = text.Get();
    if (!health || !t) return;
    t->text = Format(health->CurrentHealth, health->MaximumHealth);
}
