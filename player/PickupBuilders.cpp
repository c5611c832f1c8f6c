/*
 * Turns level objects into pickups. Register gives LevelObjectFactory a type name, a property list
 * and a build function for each kind. A build function starts from Item, adds a look and the
 * pickup component, copies the object's properties onto that component where it has a field table,
 * and names the effect to show. The field tables serve both ends, registration and building, so
 * the two can't drift apart.
 */
#include "player/PickupBuilders.h"

#include "engine/SceneObject.h"
#include "engine/physics/DiscCollider.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/LevelObjectFields.h"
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
// Shared by coins and stars. It is not one of the burst templates registered below, whose names
// begin with Effects/Pick.
constexpr const char* kSparkle = "Effects/CoinSparkle";

// The base of every pickup here: tagged, on the Items layer and with a trigger disc of radius
// 0.45. The caller still has to add the look and the pickup component.
qe::SceneObject& Item(LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    // A point has no extent, so its own x and y are the spot; other shapes use their centre.
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
    qe::SceneObject& item = c.Create(name, at, 0.2f);
    item.SetTag("Item");
    item.SetLayer(kit::Layers::Items);
    item.Add<qe::DiscCollider>(0.45f).SetTrigger(true);
    return item;
}

// For pickup classes that name their burst in pickEffect. burst has to be one of the names in
// PickBurstVisual's table, since the template name is put together from it. The component is
// returned so that the caller can apply its fields.
template <class T>
T& Pickup(LevelBuildContext& c, const qe::TiledObject& o, const char* name, ItemVisual::Kind look, const char* burst) {
    qe::SceneObject& item = Item(c, o, name);
    item.Add<ItemVisual>().kind = look;
    T& pickup = item.Add<T>();
    pickup.pickEffect = PickBurstVisual::TemplateFor(burst);
    return pickup;
}

using CoinFields = LevelObjectFields<Coin>;
// The first string is the property's name in the level data and has to match it. An Enum also
// names its type and lists which text stands for which value.
const CoinFields kCoinFields{
    CoinFields::Int("PointsToAdd", &Coin::PointsToAdd),
    CoinFields::Enum("typeItem", "TypeItem", &Coin::typeItem, {{"Coin", TypeItem::Coin}, {"Bullet", TypeItem::Bullet}}),
};
using StarFields = LevelObjectFields<StarItem>;
const StarFields kStarFields{StarFields::Int("starstoAdd", &StarItem::starstoAdd)};
using SwordFields = LevelObjectFields<SwordItem>;
const SwordFields kSwordFields{SwordFields::Int("swordstoAdd", &SwordItem::swordstoAdd),
                               SwordFields::Float("Speed", &SwordItem::Speed)};
using ShieldFields = LevelObjectFields<ShieldItem>;
// The property and the member have different names here, so renaming one must not touch the other.
const ShieldFields kShieldFields{ShieldFields::Float("invincibilityDuration", &ShieldItem::shieldSeconds)};
using HandFields = LevelObjectFields<PieceHand>;
const HandFields kHandFields{
    HandFields::Int("Id", &PieceHand::Id),
    HandFields::Enum("typePiece", "TypePieceHand", &PieceHand::typePiece,
                     {{"Blue", TypePieceHand::Blue}, {"Red", TypePieceHand::Red}}),
};
using TimeFields = LevelObjectFields<TimeModifier>;
const TimeFields kTimeFields{TimeFields::Float("TimeSpeed", &TimeModifier::TimeSpeed),
                             TimeFields::Float("Duration", &TimeModifier::Duration)};

Result BuildCoin(LevelBuildContext& c, const qe::TiledObject& o) {
    // A knife pickup is a coin of the bullet kind, with a knife's look.
    const qe::TiledProperty* kind = o.properties.Find("typeItem");
    // Read straight from the properties because the object's name and look are chosen before the
    // Coin exists; kCoinFields later sets typeItem from the same property. A missing property
    // gives the coin look.
    const bool knife = kind && kind->Text() == "Bullet";
    qe::SceneObject& item = Item(c, o, knife ? "Knife" : "Coin");
    if (knife)
        item.Add<ItemVisual>().kind = ItemVisual::Kind::Knife;
    else
        item.Add<PickupVisual>().kind = PickupVisual::Kind::Coin;
    Coin& coin = item.Add<Coin>();
    kCoinFields.Apply(coin, o.properties);
    coin.pickEffect = knife ? PickBurstVisual::TemplateFor("Knife") : kSparkle;
    return std::nullopt;
}

Result BuildStar(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "Star");
    item.Add<PickupVisual>().kind = PickupVisual::Kind::Star;
    StarItem& star = item.Add<StarItem>();
    kStarFields.Apply(star, o.properties);
    star.pickEffect = kSparkle;
    return std::nullopt;
}

Result BuildSword(LevelBuildContext& c, const qe::TiledObject& o) {
    // Pickup is evaluated first and returns the component it added, so the fields land on the
    // finished object.
    kSwordFields.Apply(Pickup<SwordItem>(c, o, "SwordItem", ItemVisual::Kind::Sword, "Sword"), o.properties);
    return std::nullopt;
}

Result BuildMagnet(LevelBuildContext& c, const qe::TiledObject& o) {
    Pickup<MargnetItem>(c, o, "MargnetItem", ItemVisual::Kind::Magnet, "Magnet");
    return std::nullopt;
}

// Put together without Pickup because ShieldItem takes its burst name in effect, not in
// pickEffect.
Result BuildShield(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "ShieldItem");
    item.Add<ItemVisual>().kind = ItemVisual::Kind::Shield;
    auto& shield = item.Add<ShieldItem>();
    kShieldFields.Apply(shield, o.properties);
    shield.effect = PickBurstVisual::TemplateFor("Shield");
    return std::nullopt;
}

Result BuildHand(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledProperty* type = o.properties.Find("typePiece");
    // Only the text Blue gives the blue look. A missing property or other text gives red, in line
    // with the default of PieceHand::typePiece.
    const bool blue = type && type->Text() == "Blue";
    auto& piece =
        Pickup<PieceHand>(c, o, "PieceHand", blue ? ItemVisual::Kind::HandBlue : ItemVisual::Kind::HandRed, "Hand");
    kHandFields.Apply(piece, o.properties);
    return std::nullopt;
}

Result BuildFly(LevelBuildContext& c, const qe::TiledObject& o) {
    Pickup<ItemPlayerFly>(c, o, "ItemPlayerFly", ItemVisual::Kind::Fly, "Fly");
    return std::nullopt;
}

// Like the shield, this goes without Pickup, as the burst name belongs in Effect.
Result BuildTime(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& item = Item(c, o, "TimeModifier");
    item.Add<ItemVisual>().kind = ItemVisual::Kind::Time;
    auto& slow = item.Add<TimeModifier>();
    kTimeFields.Apply(slow, o.properties);
    slow.Effect = PickBurstVisual::TemplateFor("Time");
    return std::nullopt;
}

}  // namespace

// The burst templates are registered along with the builders, which refer to them by name only. An
// empty property list stands for a pickup without fields, as with the magnet and the fly.
void PickupBuilders::Register() {
    PickBurstVisual::RegisterTemplates();
    LevelObjectFactory::Register({"Coin", kCoinFields.Properties(), BuildCoin, {}});
    LevelObjectFactory::Register({"StarItem", kStarFields.Properties(), BuildStar, {}});
    LevelObjectFactory::Register({"SwordItem", kSwordFields.Properties(), BuildSword, {}});
    LevelObjectFactory::Register({"MargnetItem", {}, BuildMagnet, {}});
    LevelObjectFactory::Register({"ShieldItem", kShieldFields.Properties(), BuildShield, {}});
    LevelObjectFactory::Register({"PieceHand", kHandFields.Properties(), BuildHand, {}});
    LevelObjectFactory::Register({"ItemPlayerFly", {}, BuildFly, {}});
    LevelObjectFactory::Register({"TimeModifier", kTimeFields.Properties(), BuildTime, {}});
}
