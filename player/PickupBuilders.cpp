#include "player/PickupBuilders.h"

#include "engine/SceneObject.h"
#include "engine/physics/DiscCollider.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PickupVisual.h"
#include "player/Coin.h"
#include "player/ItemPlayerFly.h"
#include "player/ItemVisuals.h"
#include "player/MargnetItem.h"
#include "player/PickBurstVisual.h"
#include "player/PieceHand.h"
#include "player/ShieldItem.h"
#include "player/StarItem.h"
#include "player/SwordItem.h"
#include "player/TimeModifier.h"

namespace {
using Result = std::optional<std::string>;
constexpr const char* kSparkle = "Effects/CoinSparkle";

qe::SceneObject& Item(LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
    qe::SceneObject& item = c.Create(name, at, 0.2f);
    item.SetTag("Item");
    item.SetLayer(kit::Layers::Items);
    item.Add<qe::DiscCollider>(0.45f).SetTrigger(true);
    return item;
}

template <class T>
T& Pickup(LevelBuildContext& c, const qe::TiledObject& o, const char* name, ItemVisual::Kind look, const char* burst) {
    qe::SceneObject& item = Item(c, o, name);
    item.Add<ItemVisual>().kind = look;
    T& pickup = item.Add<T>();
    pickup.pickEffect = PickBurstVisual::TemplateFor(burst);
    return pickup;
}

Result BuildCoin(LevelBuildContext& c, const qe::TiledObject& o) {
    const bool knife = o.properties.String("typeItem", "Coin") == "Bullet";
    qe::SceneObject& item = Item(c, o, knife ? "Knife" : "Coin");
    if (knife)
        item.Add<ItemVisual>().kind = ItemVisual::Kind::Knife;
    else
        item.Add<PickupVisual>().kind = PickupVisual::Kind::Coin;
    Coin& coin = item.Add<Coin>();
    coin.PointsToAdd = static_cast<int>(o.properties.Int("PointsToAdd", 10));
    coin.typeItem = knife ? TypeItem::Bullet : TypeItem::Coin;
    coin.pickEffect = knife ? PickBurstVisual::TemplateFor("Knife") : kSparkle;
    return std::nullopt;
}

Result BuildStar(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "Star");
    item.Add<PickupVisual>().kind = PickupVisual::Kind::Star;
    StarItem& star = item.Add<StarItem>();
    star.starstoAdd = static_cast<int>(o.properties.Int("starstoAdd", 1));
    star.pickEffect = kSparkle;
    return std::nullopt;
}

Result BuildSword(LevelBuildContext& c, const qe::TiledObject& o) {
    auto& sword = Pickup<SwordItem>(c, o, "SwordItem", ItemVisual::Kind::Sword, "Sword");
    sword.swordstoAdd = static_cast<int>(o.properties.Int("swordstoAdd", 1));
    sword.Speed = static_cast<float>(o.properties.Float("Speed", 10));
    return std::nullopt;
}

Result BuildMagnet(LevelBuildContext& c, const qe::TiledObject& o) {
    Pickup<MargnetItem>(c, o, "MargnetItem", ItemVisual::Kind::Magnet, "Magnet");
    return std::nullopt;
}

Result BuildShield(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "ShieldItem");
    item.Add<ItemVisual>().kind = ItemVisual::Kind::Shield;
    auto& shield = item.Add<ShieldItem>();
    shield.shieldSeconds = static_cast<float>(o.properties.Float("invincibilityDuration", 10));
    shield.effect = PickBurstVisual::TemplateFor("Shield");
    return std::nullopt;
}

Result BuildHand(LevelBuildContext& c, const qe::TiledObject& o) {
    const bool blue = o.properties.String("typePiece", "Red") == "Blue";
    auto& piece =
        Pickup<PieceHand>(c, o, "PieceHand", blue ? ItemVisual::Kind::HandBlue : ItemVisual::Kind::HandRed, "Hand");
    piece.Id = static_cast<int>(o.properties.Int("Id", 1));
    piece.typePiece = blue ? TypePieceHand::Blue : TypePieceHand::Red;
    return std::nullopt;
}

Result BuildFly(LevelBuildContext& c, const qe::TiledObject& o) {
    Pickup<ItemPlayerFly>(c, o, "ItemPlayerFly", ItemVisual::Kind::Fly, "Fly");
    return std::nullopt;
}

Result BuildTime(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "TimeModifier");
    item.Add<ItemVisual>().kind = ItemVisual::Kind::Time;
    auto& slow = item.Add<TimeModifier>();
    slow.TimeSpeed = static_cast<float>(o.properties.Float("TimeSpeed", 0.5));
    slow.Duration = static_cast<float>(o.properties.Float("Duration", 1));
    slow.Effect = PickBurstVisual::TemplateFor("Time");
    return std::nullopt;
}

}  // namespace

void PickupBuilders::Register() {
    PickBurstVisual::RegisterTemplates();
    LevelObjectFactory::Register("Coin", BuildCoin);
    LevelObjectFactory::Register("StarItem", BuildStar);
    LevelObjectFactory::Register("SwordItem", BuildSword);
    LevelObjectFactory::Register("MargnetItem", BuildMagnet);
    LevelObjectFactory::Register("ShieldItem", BuildShield);
    LevelObjectFactory::Register("PieceHand", BuildHand);
    LevelObjectFactory::Register("ItemPlayerFly", BuildFly);
    LevelObjectFactory::Register("TimeModifier", BuildTime);
}
