/*
 * Fades both covers over half a second at the hero's first touch. `_revealed` is not cleared
 * again, so later touches do nothing and the covers stay faded.
 */
#include "enemies/traps/PlatformHidden.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/physics/Collider.h"

void PlatformHidden::Reveal(qe::Collider& other) {
    if (!other.Owner().HasTag("Player") || _revealed) return;
    _revealed = true;
    for (qe::SceneObject* cover : {plat1.Get(), plat2.Get()})
        if (cover) qe::Tweens::Fade(*cover, 0, 0.5f);
}
