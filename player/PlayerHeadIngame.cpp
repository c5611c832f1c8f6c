/*
 * Settles the hero id and the portrait's sprite name once at start, hero 3 giving "Head3".
 */
#include "player/PlayerHeadIngame.h"

#include "core/ConnectData.h"
#include "core/PlayGameFirstTime.h"

int PlayerHeadIngame::ShownHero() {
    if (PlayGameFirstTime::IsPlayFirstTime() || !ConnectData::HasInstance()) return 1;
    return ConnectData::Instance()->MyItem.HeroSelect;
}

void PlayerHeadIngame::OnStart() {
    heroId = ShownHero();
    spriteName = "Head" + std::to_string(heroId);
}
