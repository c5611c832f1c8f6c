/*
 * Checks who can pick up an item and whether the item is still there afterwards. Gem counts its
 * picks, and each case walks a hero onto it twice, with the hero's type, its condition and the
 * item's two options varied. A last test uses a bare world to show that a body that is no
 * character does not pick.
 */
#include "engine/physics/Body.h"
#include "kit/PickableItem.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// An item that counts who picked it.
class Gem final : public PickableItem {
public:
    int picks = 0;

protected:
    // Only counts. Who may pick, and whether the object is switched off afterwards, is settled
    // outside this call.
    void Pick(qe::SceneObject&) override { ++picks; }
};

struct PickCase {
    const char* name;
    CharacterType type;
    bool dead;
    bool onlyPlayers;
    bool disableOnPick;
    int picks;  // after walking in, out and in again
    bool liveAfter;
};

class PickableItemTest : public KitWorld, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickableItemTest, WhoMayPickAndWhatIsLeft) {
    const PickCase& c = GetParam();
    qe::SceneObject& item = world.CreateObject("Gem");
    item.SetLayer(Layers::Items);
    // The hero starts at x 5, well clear of the item, so the first contact is the first teleport
    // below.
    item.GetTransform().pos = {10, 2.5f, 0};
    item.Add<qe::RectCollider>(qe::Vec2{0.5f, 0.5f}).SetTrigger(true);
    Gem& gem = item.Add<Gem>();
    gem.onlyPlayers = c.onlyPlayers;
    gem.disableObjectOnPick = c.disableOnPick;
    Character& hero = Hero({5, 2});
    hero.characterType = c.type;
    Frames(2);
    // Changing the condition directly, without a kill, leaves the hero's collisions on and its
    // place unchanged. It still touches the item, and the refusal can only come from its being
    // dead.
    if (c.dead) hero.conditionState.Change(Condition::Dead);
    // In, out and in again makes two separate touches. A kept item is picked twice although each
    // stay lasts two frames, so a pick belongs to the entry and not to the frame; an item switched
    // off by the first pick is gone at the second.
    for (float x : {10.0f, 5.0f, 10.0f}) {
        controller->Teleport({x, 2});
        Frames(2);
    }
    EXPECT_EQ(gem.picks, c.picks);
    EXPECT_EQ(item.IsLive(), c.liveAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickableItemTest,
    ::testing::Values(PickCase{"PlayerPicksOnceAndItGoes", CharacterType::Player, false, true, true, 1, false},
                      PickCase{"KeptItemIsPickedAtEachTouch", CharacterType::Player, false, true, false, 2, true},
                      PickCase{"DeadPlayerPicksNothing", CharacterType::Player, true, true, true, 0, true},
                      PickCase{"AiIsRefusedByAPlayersItem", CharacterType::AI, false, true, true, 0, true},
                      PickCase{"AiPicksAnItemForAnyone", CharacterType::AI, false, false, true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickableItemPlainTest, ABodyWithoutACharacterPicksNothing) {
    qe::World world;
    // Called for its effect alone; the result is not needed here.
    qe::PhysicsSystem::Of(world);
    qe::SceneObject& item = world.CreateObject("Gem");
    item.Add<qe::RectCollider>(qe::Vec2{1, 1}).SetTrigger(true);
    Gem& gem = item.Add<Gem>();
    qe::SceneObject& crate = world.CreateObject("Crate");
    crate.Add<qe::RectCollider>(qe::Vec2{1, 1});
    // Kinematic, so the crate does not fall away from the item. Neither object is moved, so their
    // boxes overlap from the first frame.
    crate.Add<qe::Body>().SetKinematic(true);
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_EQ(gem.picks, 0);
    EXPECT_TRUE(item.IsLive());
}

}  // namespace
}  // namespace kit::test
