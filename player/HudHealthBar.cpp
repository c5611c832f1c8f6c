/*
 * Copies the GUI's health fraction to the fill at once and lets the lag image catch up.
 */
#include "player/HudHealthBar.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/UiImage.h"
#include "kit/GUIManager.h"

void HudHealthBar::OnUpdate() {
    const kit::GUIManager* gui = kit::GUIManager::Instance();
    qe::UiImage* f = fill.Get();
    if (!gui || !f) return;
    const float target = std::clamp(gui->HealthFraction(), 0.0f, 1.0f);
    f->fillFraction = target;
    // Exactly half is already amber and exactly a quarter is red.
    f->color = target > 0.5f    ? qe::Color::FromBytes(110, 225, 90)
               : target > 0.25f ? qe::Color::FromBytes(255, 190, 50)
                                : qe::Color::FromBytes(245, 70, 70);
    f->gradientBottom = qe::Color{f->color.r * 0.78f, f->color.g * 0.78f, f->color.b * 0.78f, 1};
    if (qe::UiImage* l = lag.Get()) {
        const float step = qe::Time::RealStep() * 0.8f;
        // The lag shrinks by 0.8 per second, so a drop from 1.0 to 0.6 takes half a second;
        // healing makes it jump up.
        l->fillFraction = l->fillFraction > target ? std::max(target, l->fillFraction - step) : target;
    }
}
