#include "player/Coin.h"

#include "core/ItemsEvent.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"

void Coin::Pick(qe::SceneObject& /*picker*/) {
    GameManagerCustom* game = GameManagerCustom::Instance();
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    if (typeItem == TypeItem::Coin) {
        ItemsEvent::Trigger(ItemsType::Coin, PointsToAdd);
        if (gui) gui->AddEffect(PointsToAdd);
        if (game) game->gold += 1;
        return;
    }
    if (game) game->bullet += 1;
    if (gui && game) gui->UpdateBullet(game->bullet);
}
