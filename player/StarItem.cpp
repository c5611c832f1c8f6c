/*
 * Reports a picked star as an ItemsEvent carrying starstoAdd.
 */
#include "player/StarItem.h"

#include "core/ItemsEvent.h"

void StarItem::Pick(qe::SceneObject& /*picker*/) { ItemsEvent::Trigger(ItemsType::Star, starstoAdd); }
