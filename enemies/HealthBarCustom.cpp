/*
 * Draws a backing and over it a bar as long as the share of health left. Being hit pushes the end
 * of the showing time forward, and Hide overrules everything else.
 */
#include "enemies/HealthBarCustom.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "kit/Health.h"

void HealthBarCustom::ShowFor(bool hit) {
    if (hit) _shownUntil = qe::Time::Now() + DisplayDurationOnHit;
}

void HealthBarCustom::Draw(const qe::WorldDrawContext& context) {
    if (_hidden) return;
    if (!AlwaysVisible && qe::Time::Now() > _shownUntil) return;
    const auto* health = Owner().Get<kit::Health>();
    // A maximum of 0 would make the division below meaningless.
    if (!health || health->MaximumHealth <= 0) return;
    const qe::Vec3 at = GetTransform().Position() + offset;
    // Health can drop below 0, as HealthCustom takes damage off a second time.
    const float ratio = std::clamp(health->CurrentHealth / health->MaximumHealth, 0.0f, 1.0f);
    const qe::RectF back{at.x - Size.x * 0.5f, at.y - Size.y * 0.5f, Size.x, Size.y};
    context.list.RoundedRect(back, Size.y * 0.5f, background);
    // The left edge stays put: at half health and default sizes the width is 0.98 * 0.5 = 0.49.
    const qe::RectF bar{back.x + BackgroundPadding.x, back.y + BackgroundPadding.y,
                        (Size.x - 2 * BackgroundPadding.x) * ratio, Size.y - 2 * BackgroundPadding.y};
    if (bar.w > 0) context.list.RoundedRect(bar, bar.h * 0.5f, foreground);
}
