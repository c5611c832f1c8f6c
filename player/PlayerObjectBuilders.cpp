/*
 * Puts the folder's object classes into the level factory: the pickups first, then the Jumper,
 * whose builder makes a sensor pad on the trigger layer.
 */
#include "player/PlayerObjectBuilders.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "kit/Animator.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/SpringVisual.h"
#include "player/JumperCustom.h"
#include "player/PickupBuilders.h"

namespace {
using Result = std::optional<std::string>;

using JumperFields = LevelObjectFields<JumperCustom>;
// This one table both declares the Jumper's properties at registration and copies them into the
// component in BuildJumper.
const JumperFields kJumperFields{JumperFields::Float("JumpPlatformBoost", &JumperCustom::JumpPlatformBoost)};

Result BuildJumper(LevelBuildContext& c, const qe::TiledObject& o) {
    // An object narrower than one unit counts as 1 wide, so its sensor is never under 0.8 across.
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
    PickupBuilders::Register();
    LevelObjectFactory::Register({"Jumper", kJumperFields.Properties(), BuildJumper, {}});
}
