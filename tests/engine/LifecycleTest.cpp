/*
 * Drives a world through its frames and checks when components and systems are called, what the
 * finds return, and how the object tree handles activity, destruction and transforms. Most of the
 * order checks rely on a probe component that writes each callback to one global log, which the
 * fixture clears before a test. Adding a component to a live object calls create and enable at
 * once, while start and the per-frame callbacks wait for a Tick. Destroyed objects stay readable
 * through a Ref until the end of the next Tick. The later groups build their own worlds to check
 * systems and the detection of overridden callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"

using namespace qe;

namespace {

// Outlives each test's world, so SetUp clears it; otherwise entries from an earlier test would
// show up in the comparisons.
std::vector<std::string> g_log;

// Logs id and callback, such as "p.start", so a single list gives the order across several
// objects. OnAfterUpdate is logged as "late".
class Probe final : public Component {
public:
    explicit Probe(std::string id) : _id(std::move(id)) {}
    void OnCreate() override { g_log.push_back(_id + ".create"); }
    void OnEnable() override { g_log.push_back(_id + ".enable"); }
    void OnStart() override { g_log.push_back(_id + ".start"); }
    void OnFixedStep() override { g_log.push_back(_id + ".fixed"); }
    void OnUpdate() override { g_log.push_back(_id + ".update"); }
    void OnAfterUpdate() override { g_log.push_back(_id + ".late"); }
    void OnDisable() override { g_log.push_back(_id + ".disable"); }
    void OnDestroy() override { g_log.push_back(_id + ".destroy"); }

private:
    std::string _id;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(LifecycleTest, CallbacksRunInTheDocumentedOrder) {
    auto& obj = world.CreateObject("a");
    obj.Add<Probe>("p");
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable"}));
    world.Tick();
    world.Tick();
    Ref<SceneObject> ref = obj;
    obj.Destroy();
    // Freed at the end of the frame; until then it is still there but no longer updated or found.
    EXPECT_TRUE(ref);
    EXPECT_EQ(world.FindByName("a"), nullptr);
    world.Tick();
    EXPECT_FALSE(ref);
    // Start appears once, in the first Tick. Each of the two live frames adds fixed, update and
    // late, and the Tick after Destroy adds none of these, only disable and destroy being left.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.fixed", "p.update", "p.late",
                                               "p.fixed", "p.update", "p.late", "p.disable", "p.destroy"}));
}

// Unrelated to Component, so the world can reach it only by a cast across to the second base. The
// virtual destructor makes the type polymorphic.
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedProbe final : public Component, public Tagged {};

// The finds are kept per type between frames: they must follow components as they come, go and sleep, in
// creation order, a type reached through a second base included.
TEST_F(LifecycleTest, FindsFollowComponentsAsTheyComeAndGo) {
    auto names = [&](bool includeInactive) {
        std::vector<std::string> out;
        for (TaggedProbe* p : world.FindAll<TaggedProbe>(includeInactive)) out.push_back(p->Owner().Name());
        return out;
    };
    auto tagged = [&] {
        size_t n = 0;
        world.ForEachFound<Tagged>([&](Tagged&) { ++n; });
        return n;
    };
    // Asking before one exists matters: an empty result that was kept must be renewed once a
    // component is added.
    EXPECT_EQ(world.FindFirst<TaggedProbe>(), nullptr);
    auto& a = world.CreateObject("a");
    a.Add<TaggedProbe>();
    auto& b = world.CreateObject("b");
    b.Add<Probe>("b");
    EXPECT_EQ(names(false), (std::vector<std::string>{"a"}));
    auto& c = world.CreateObject("c");
    TaggedProbe& onC = c.Add<TaggedProbe>();
    // b is older than c, but its TaggedProbe is added later. The expected order a, c, b therefore
    // follows the creation of components, not of objects.
    b.Add<TaggedProbe>();
    EXPECT_EQ(names(false), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(tagged(), 3u);
    c.SetLive(false);
    EXPECT_EQ(names(false), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(true), (std::vector<std::string>{"a", "c", "b"}));
    c.SetLive(true);
    a.Destroy();
    EXPECT_EQ(names(false), (std::vector<std::string>{"c", "b"}));  // doomed at once, freed at the frame's end
    world.Tick();
    // Removes only the component and leaves object c in place. With a already gone, b is the one
    // owner left even when inactive ones are included.
    c.DestroyComponent(onC);
    world.Tick();
    EXPECT_EQ(names(true), (std::vector<std::string>{"b"}));
    EXPECT_EQ(tagged(), 1u);
    // One made while the finds are walked is found from the next walk on.
    size_t visited = 0;
    world.ForEachFound<TaggedProbe>([&](TaggedProbe&) {
        // The count limits this to the first visit. Without it, a walk that did reach new
        // components would create another on every visit and not end.
        if (++visited == 1) world.CreateObject("d").Add<TaggedProbe>();
    });
    EXPECT_GE(visited, 1u);
    EXPECT_EQ(names(false), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(world.FindFirst<TaggedProbe>(), world.FindAll<TaggedProbe>().front());
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilFirstActivation) {
    auto& obj = world.CreateObject("a");
    // Has to come before Add, because adding to a live object runs create and enable straight
    // away.
    obj.SetLive(false);
    obj.Add<Probe>("p");
    world.Tick();
    EXPECT_TRUE(g_log.empty());
    obj.SetLive(true);
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeOnce) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent);
    auto& grandchild = world.CreateObject("grandchild", &child);
    grandchild.Add<Probe>("g");
    // This logs the grandchild's disable, which is why the log is cleared next. From here the
    // grandchild is already asleep, so switching the parent off and on must add nothing.
    child.SetLive(false);  // inactive itself: reactivating the parent must not wake it
    g_log.clear();
    parent.SetLive(false);
    EXPECT_TRUE(g_log.empty());
    parent.SetLive(true);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(grandchild.IsLiveInTree());
    child.SetLive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"g.enable"}));
    parent.SetLive(false);
    EXPECT_EQ(g_log.back(), "g.disable");
    EXPECT_FALSE(grandchild.IsLiveInTree());
    // IsLive reads the object's own switch, which nobody turned off; IsLiveInTree also takes the
    // ancestors into account.
    EXPECT_TRUE(grandchild.IsLive());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsStart) {
    auto& obj = world.CreateObject("a");
    auto& probe = obj.Add<Probe>("p");
    // Disabled before its first Tick, so start is still owed. It must run after the component is
    // enabled again, while create is not repeated.
    probe.SetEnabled(false);
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.disable"}));
    g_log.clear();
    probe.SetEnabled(true);
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestructionOfObjectOrChild) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent);
    Ref<SceneObject> parentRef = parent;
    Ref<SceneObject> childRef = child;
    Ref<Probe> probeRef = child.Add<Probe>("c");
    // Destroying the parent dooms the child and its component too, yet the child's handle stays
    // filled until the Tick frees them all.
    parent.Destroy();
    EXPECT_TRUE(childRef);
    world.Tick();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
    EXPECT_EQ(g_log.back(), "c.destroy");
}

TEST_F(LifecycleTest, ComponentCanBeDestroyedAlone) {
    auto& obj = world.CreateObject("a");
    auto& probe = obj.Add<Probe>("p");
    // The plain reference may not be used once the component is freed in Tick; the Ref can be
    // tested afterwards and reads empty.
    Ref<Probe> ref = probe;
    obj.DestroyComponent(probe);
    world.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(obj.Get<Probe>(), nullptr);
    EXPECT_TRUE(obj.Alive());
}

TEST_F(LifecycleTest, FindsByTagTypeAndBelow) {
    auto& root = world.CreateObject("root");
    auto& a = world.CreateObject("a", &root);
    auto& b = world.CreateObject("b", &a);
    b.SetTag("Player");
    b.Add<Probe>("b");
    EXPECT_EQ(world.FindTagged("Player"), &b);
    EXPECT_EQ(root.FindBelow<Probe>(), b.Get<Probe>());
    // The path is walked one name at a time, and a name that is not found gives null.
    EXPECT_EQ(root.FindChild("a/b"), &b);
    EXPECT_EQ(root.FindChild("a/missing"), nullptr);
    // The search upwards begins at the object itself, so b finds its own component.
    EXPECT_EQ(b.FindAbove<Probe>(), b.Get<Probe>());
    // b keeps its own switch on but sleeps through its parent. Finds skip it by default and return
    // it only when inactive objects are asked for.
    a.SetLive(false);
    EXPECT_EQ(world.FindTagged("Player"), nullptr);
    EXPECT_EQ(world.FindFirst<Probe>(), nullptr);
    EXPECT_NE(world.FindFirst<Probe>(true), nullptr);
    EXPECT_EQ(root.FindBelow<Probe>(), nullptr);
    EXPECT_NE(root.FindBelow<Probe>(true), nullptr);
}

TEST_F(LifecycleTest, TransformComposesParentPositionRotationAndScale) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().pos = {10, 0, 0};
    parent.GetTransform().angles = {0, 0, 90};
    parent.GetTransform().scale = {2, 2, 1};
    auto& child = world.CreateObject("child", &parent);
    child.GetTransform().pos = {1, 0, 0};
    // Scale is applied first, then rotation, then translation: (1, 0) becomes (2, 0), turned by 90
    // degrees (0, 2), and moved by the parent (10, 2).
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The same steps undone: (0, 0) less the parent's position is (-10, 0), turned back by 90
    // degrees (0, 10), and halved by the scale (0, 5).
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().pos.x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().pos.y, 5, 1e-5);
    // Re-parenting keeps the world position by default.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-5);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
}

TEST_F(LifecycleTest, ChildrenKeepTheirOrderAndOrderIndexMoves) {
    auto& root = world.CreateObject("root");
    world.CreateObject("a", &root);
    world.CreateObject("b", &root);
    auto& c = world.CreateObject("c", &root);
    // Moves c from the last place to the first; a and b shift back by one and keep their order.
    c.GetTransform().SetOrderIndex(0);
    std::string order;
    for (size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
        order += root.GetTransform().ChildAt(i)->Owner().Name();
    EXPECT_EQ(order, "cab");
    // An index past the end gives null.
    EXPECT_EQ(root.GetTransform().ChildAt(9), nullptr);
}

class Spawner final : public Component {
public:
    void OnUpdate() override {
        // Creates an object while the world is going through its updates. The flag keeps it to one
        // object, so the log holds a single set of entries.
        if (!_done) Owner().GetWorld().CreateObject("late").Add<Probe>("late");
        _done = true;
    }

private:
    bool _done = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    world.CreateObject("spawner").Add<Spawner>();
    world.Tick();
    // Create and enable come from Add itself, in the middle of the frame; start and the rest must
    // not run until the next Tick.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.create", "late.enable"}));
    world.Tick();
    EXPECT_EQ(g_log[2], "late.start");
    EXPECT_EQ(g_log[3], "late.fixed");
}

}  // namespace

namespace {

struct CountingSystem final : qe::WorldSystem {
    int frames = 0;
    void AfterUpdate(qe::World&) override { ++frames; }
};

// Facades add their system on first use, which can happen inside another system's phase.
struct AddingSystem final : qe::WorldSystem {
    void AfterUpdate(qe::World& world) override {
        // The check makes this happen in the first frame only. Eight additions at once force the
        // collection of systems to grow while a phase is running.
        if (!world.GetSystem<CountingSystem>())
            for (int i = 0; i < 8; ++i) world.AddSystem<CountingSystem>();
    }
};

TEST(WorldSystemTest, SystemAddedDuringAPhaseRunsWithoutBreakingTheLoop) {
    qe::World world;
    world.AddSystem<AddingSystem>();
    world.Tick();
    world.Tick();
    // Two after two Ticks means the new system was already called in the phase that added it, and
    // once more in the next frame.
    EXPECT_EQ(world.GetSystem<CountingSystem>()->frames, 2);
}

}  // namespace

namespace {

struct Quiet final : qe::Component {};
struct Loud : qe::Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};
struct LouderStill final : Loud {};  // inherits its parent's override
// The override is private, so code outside the class cannot name it. No constant is asserted for
// this type; the test below shows by counting that its update is still called.
class Hidden final : public qe::Component {
public:
    int updates = 0;

private:
    void OnUpdate() override { ++updates; }  // not visible to the engine's check: still called
};

// Checked while compiling, so a wrong hook mask stops the build. An inherited override counts the
// same as one declared in the class.
static_assert(qe::HooksOf<Quiet>() == 0);
static_assert(qe::HooksOf<Loud>() == qe::kHookUpdate);
static_assert(qe::HooksOf<LouderStill>() == qe::kHookUpdate);

TEST(ComponentHooksTest, OverridesAreUpdatedWhereverTheyAreDeclared) {
    qe::World world;
    auto& o = world.CreateObject("o");
    o.Add<Quiet>();
    auto& loud = o.Add<LouderStill>();
    auto& hidden = o.Add<Hidden>();
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_EQ(loud.updates, 3);
    EXPECT_EQ(hidden.updates, 3);
}

}  // namespace
