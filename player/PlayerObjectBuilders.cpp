#include "player/PlayerObjectBuilders.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/DiscCollider.h"
#include "kit/Animator.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PickupVisual.h"
#include "level/SpringVisual.h"
#include "player/Coin.h"
#include "player/JumperCustom.h"
#include "player/StarItem.h"

namespace {
using Result = std::optional<std::string>;

using CoinFields = LevelObjectFields<Coin>;
const CoinFields kCoinFields{
    CoinFields::Int("PointsToAdd", &Coin::PointsToAdd),
    CoinFields::Enum("typeItem", "TypeItem", &Coin::typeItem, {{"Coin", TypeItem::Coin}, {"Bullet", TypeItem::Bullet}}),
};

using StarFields = LevelObjectFields<StarItem>;
const StarFields kStarFields{StarFields::Int("starstoAdd", &StarItem::starstoAdd)};

using JumperFields = LevelObjectFields<JumperCustom>;
const JumperFields kJumperFields{JumperFields::Float("JumpPlatformBoost", &JumperCustom::JumpPlatformBoost)};

template <class Item>
Item& Pickup(LevelBuildContext& c, const qe::TiledObject& o, const char* name, PickupVisual::Kind kind) {
    qe::SceneObject& item = c.Create(name, c.PointOrCenter(o), 0.2f);
    item.SetTag("Item");
    item.SetLayer(kit::Layers::Items);
    item.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
    item.Add<PickupVisual>().kind = kind;
    Item& picked = item.Add<Item>();
    picked.pickEffect = "Effects/CoinSparkle";
    return picked;
}

Result BuildCoin(LevelBuildContext& c, const qe::TiledObject& o) {
    kCoinFields.Apply(Pickup<Coin>(c, o, "Coin", PickupVisual::Kind::Coin), o.properties);
    return std::nullopt;
}

Result BuildStar(LevelBuildContext& c, const qe::TiledObject& o) {
    kStarFields.Apply(Pickup<StarItem>(c, o, "Star", PickupVisual::Kind::Star), o.properties);
    return std::nullopt;
}

Result BuildJumper(LevelBuildContext& c, const qe::TiledObject& o) {
    const float width = std::max(1.0f, c.Size(o).x);
    qe::SceneObject& pad = c.Create("Spring", c.Foot(o), 0.3f);
    pad.SetLayer(kit::Layers::Triggers);
    LevelBuildContext::AddSensor(pad, {width * 0.8f, 0.5f}, {0, 0.25f});
    pad.Add<kit::Animator>();
    kJumperFields.Apply(pad.Add<JumperCustom>(), o.properties);
    pad.Add<SpringVisual>().width = width;
    return std::nullopt;
}

}  // namespace

void PlayerObjectBuilders::Register() {
    LevelObjectFactory::Register({"Coin", kCoinFields.Properties(), BuildCoin, {}});
    LevelObjectFactory::Register({"StarItem", kStarFields.Properties(), BuildStar, {}});
    LevelObjectFactory::Register({"Jumper", kJumperFields.Properties(), BuildJumper, {}});
}
