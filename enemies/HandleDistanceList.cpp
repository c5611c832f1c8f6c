/*
 * Sets a whole list of objects live or asleep together, by the hero's distance from this object.
 * The list is filled beforehand or gathered once at the start.
 */
#include "enemies/HandleDistanceList.h"

#include "enemies/CameraVisible.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <cmath>

void HandleDistanceList::OnStart() {
    // The area counts only if no list was given and both its sides are positive.
    if (listObj.empty() && area.x > 0 && area.y > 0) {
        const qe::Vec2 center = GetTransform().Position().XY();
        for (qe::SceneObject* o : GetWorld().FindAllTagged("Enemies")) {
            const qe::Vec2 d = o->GetTransform().Position().XY() - center;
            // The area holds full side lengths: a width of 10 takes enemies up to 5 to either
            // side, the edge included.
            if (std::fabs(d.x) <= area.x * 0.5f && std::fabs(d.y) <= area.y * 0.5f) listObj.emplace_back(o);
        }
    }
    ScheduleRepeating(&HandleDistanceList::CheckDistance, 1, 1);
}

void HandleDistanceList::CheckDistance() {
    qe::SceneObject* hero = FindHero(GetWorld(), _player);
    if (!hero) return;
    const bool near = (hero->GetTransform().Position() - GetTransform().Position()).Length() <= distance;
    for (auto& entry : listObj)
        if (qe::SceneObject* o = entry.Get()) o->SetLive(near);
}
