/*
 * Runs a sword token from its looks to its reward. OnStart finds the hero and plays the animation
 * matching the selected hero, OnUpdate lets an active magnet draw the token in, and a touch by the
 * player leads to PickBy. Pick then reports the swords through ItemsEvent.
 */
#include "player/SwordItem.h"

#include "core/ConnectData.h"
#include "core/ItemsEvent.h"
#include "core/PlayGameFirstTime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "player/MagnetPull.h"
#include "player/MargnetItem.h"

// Ids outside 1 to 8 give null, and OnStart then leaves the skeleton's animation as it is.
const char* SwordItem::AnimationFor(int heroId) {
    switch (heroId) {
        case 1:
            return "Skill1";
        case 2:
        case 5:
            return "Skill4";
        case 3:
        case 8:
            return "Skill2";
        case 4:
            return "Skill5";
        case 6:
            return "Skill6";
        case 7:
            return "Skill3";
        default:
            return nullptr;
    }
}

void SwordItem::OnStart() {
    Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    if (!skeletonAnimation) skeletonAnimation = Owner().FindBelow<qe::SkeletonView>(true);
    if (!skeletonAnimation) return;
    const int hero = PlayGameFirstTime::IsPlayFirstTime() || !ConnectData::HasInstance()
                         ? 1
                         : ConnectData::Instance()->MyItem.HeroSelect;
    if (const char* animation = AnimationFor(hero)) skeletonAnimation->Play(animation, true);
}

void SwordItem::OnUpdate() {
    if (!MargnetItem::isHit) return;
    // The hero may have been absent at start or be gone since, so an empty reference is looked up
    // again.
    if (!Player.Get()) Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    MagnetPull::Step(Owner(), Player.Get(), kPullRange, Speed, qe::Time::Step());
}

void SwordItem::OnSensorEnter(qe::Collider& other) {
    if (other.Owner().HasTag("Player")) PickBy(other.Owner());
}

void SwordItem::Pick(qe::SceneObject& picker) {
    const kit::Character* hero = picker.Get<kit::Character>();
    // The tag alone is not enough for the reward: the picker must also be the character with
    // PlayerID "Player1".
    if (hero && hero->PlayerID == "Player1") ItemsEvent::Trigger(ItemsType::Sword, swordstoAdd);
}
