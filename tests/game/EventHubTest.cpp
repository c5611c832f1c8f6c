/*
 * Tests the three ways the game announces things: the delegates of DelegateManager, those of
 * Relay, and the typed records on the event bus. Tests subscribe listeners, raise events through
 * the public calls and compare what was heard. They cover raising with nobody subscribed, double
 * subscription and single removal, changes from several threads, and payloads arriving unchanged.
 * Bus listeners are registered under the fixture's address, which lets the fixture take them off
 * after the test.
 */
#include <thread>
#include <vector>

#include "core/CustomGameEvent.h"
#include "core/ItemsEvent.h"
#include "engine/Log.h"
#include "tests/game/CoreTestSupport.h"

namespace {

// A listener that pairs subscription with removal, as screens do.
class GoldCounter final {
public:
    // Keeps a signed sum, so a missed or doubled call shows up in the total.
    void UpdateGold(int amount, bool isPlus) { total += isPlus ? amount : -amount; }
    void OnHero(int id) { heroes.push_back(id); }
    int total = 0;
    std::vector<int> heroes;
};

class EventHubTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Launch();
    }
    // The bus listeners hold references to locals of the test body, which are gone by now, so they
    // are removed before anything else is torn down.
    void TearDown() override {
        qe::EventBus::StopListening<ItemsEvent>(this);
        qe::EventBus::StopListening<CustomGameEvent>(this);
        CoreTest::TearDown();
    }
};

}  // namespace

TEST_F(EventHubTest, RaisingWithoutSubscribersDoesNothing) {
    // Captures from before the first call, since the test passes only if none of the calls below
    // logs a line.
    qe::LogCapture log;
    DelegateManager& hub = *DelegateManager::Instance();
    hub.OnWinLose(false);
    hub.OnUpdateGold(10, true);
    hub.OnUpdateGem(5, false);
    hub.HandleLevelMap(true);
    hub.OnClickLevelMap(3);
    hub.BuyCharacterSuccessed(8);
    hub.EquippedCharacterSuccessed(8);
    hub.OnEnemyDead(1);
    DelegateManager::OnStateMusicInvoke(true);
    Relay::OnClickBooster(2);
    Relay::OnClickSelectHeroArena(2);
    Relay::OnClickSelectHeroUpdate(2);
    Relay::OnUnlockNewHero(2);
    Relay::OnUpdateHero(2);
    Relay::OnTimeStart();
    ItemsEvent::Trigger(ItemsType::Coin, 5);
    CustomGameEvent::Trigger(CustomGameEventTypes::CoinWhenMonsterDead);
    EXPECT_TRUE(log.Lines().empty());
}

// With two subscriptions a gain of 50 counts twice and gives 100. After one removal a loss of 30
// counts once and gives 70, and after the second removal the total no longer moves.
TEST_F(EventHubTest, TwiceSubscribedListenerHearsTwiceAndOneRemovalLeavesOne) {
    GoldCounter counter;
    DelegateManager::dlgUpdateGold.Add(&counter, &GoldCounter::UpdateGold);
    DelegateManager::dlgUpdateGold.Add(&counter, &GoldCounter::UpdateGold);
    DelegateManager::Instance()->OnUpdateGold(50, true);
    EXPECT_EQ(counter.total, 100);
    DelegateManager::dlgUpdateGold.Remove(&counter, &GoldCounter::UpdateGold);
    DelegateManager::Instance()->OnUpdateGold(30, false);
    EXPECT_EQ(counter.total, 70);
    DelegateManager::dlgUpdateGold.Remove(&counter, &GoldCounter::UpdateGold);
    DelegateManager::Instance()->OnUpdateGold(30, false);
    EXPECT_EQ(counter.total, 70);
}

// Listener a is added on both sides of b. The first event reaches a twice and b once; removing a
// takes away one of its two entries and leaves b alone, so the second event reaches each of them
// once.
TEST_F(EventHubTest, RelayEventsWorkTheSameWayAndRemoveOnlyTheMatchingHandler) {
    GoldCounter a, b;
    Relay::dlgOnClickHeroSelect.Add(&a, &GoldCounter::OnHero);
    Relay::dlgOnClickHeroSelect.Add(&b, &GoldCounter::OnHero);
    Relay::dlgOnClickHeroSelect.Add(&a, &GoldCounter::OnHero);
    Relay::OnClickSelectHeroUpdate(3);
    Relay::dlgOnClickHeroSelect.Remove(&a, &GoldCounter::OnHero);
    Relay::OnClickSelectHeroUpdate(4);
    EXPECT_EQ(a.heroes, (std::vector<int>{3, 3, 4}));
    EXPECT_EQ(b.heroes, (std::vector<int>{3, 4}));
}

TEST_F(EventHubTest, RelaySubscriptionsFromManyThreadsAreNotLost) {
    constexpr int kThreads = 8;
    constexpr int kEach = 200;
    // Sized before the threads start, so the addresses handed to the delegate do not move.
    std::vector<GoldCounter> listeners(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it while the thread
        // runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) Relay::dlgUpdateHero.Add(&listeners[t], &GoldCounter::OnHero);
            // Taking back half makes a lost removal visible as well as a lost addition: 8 * 200
            // additions less 8 * 100 removals leave 800 entries, 100 for each listener.
            for (int i = 0; i < kEach / 2; ++i) Relay::dlgUpdateHero.Remove(&listeners[t], &GoldCounter::OnHero);
        });
    }
    // All threads must be done before the count and the raise, which then run on this thread
    // alone.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Relay::dlgUpdateHero.Count(), static_cast<size_t>(kThreads * kEach / 2));
    Relay::OnUpdateHero(6);
    for (const auto& l : listeners) EXPECT_EQ(l.heroes.size(), static_cast<size_t>(kEach / 2));
}

TEST_F(EventHubTest, EveryHubEventCarriesItsPayloadToItsListener) {
    std::vector<std::string> heard;
    // All handlers write to one list, so the final comparison checks the order of the events as
    // well as their contents.
    auto note = [&](std::string what) { heard.push_back(std::move(what)); };
    // to_string turns a bool into 0 or 1, so a false reads "winlose 0". For gems the flag becomes
    // the sign: 5 with false reads "gem -5".
    DelegateManager::dlgWinLose.Add(this, 0, [&](bool s) { note("winlose " + std::to_string(s)); });
    DelegateManager::dlgUpdateGem.Add(this, 0, [&](int a, bool p) { note("gem " + std::to_string(p ? a : -a)); });
    DelegateManager::dlgHandleLevelMap.Add(this, 0, [&](bool s) { note("map " + std::to_string(s)); });
    DelegateManager::dlgLevelMap.Add(this, 0, [&](int id) { note("level " + std::to_string(id)); });
    DelegateManager::dlgBuyCharacterSuccessed.Add(this, 0, [&](int id) { note("buy " + std::to_string(id)); });
    DelegateManager::dlgEquippedCharacterSuccessed.Add(this, 0, [&](int id) { note("equip " + std::to_string(id)); });
    DelegateManager::dlgEnemyDead.Add(this, 0, [&](int id) { note("dead " + std::to_string(id)); });
    DelegateManager::OnStateMusic.Add(this, 0, [&](bool s) { note("music " + std::to_string(s)); });
    Relay::dlgOnClickEquip.Add(this, 0, [&](int id) { note("booster " + std::to_string(id)); });
    Relay::dlgOnClickEquipHero.Add(this, 0, [&](int id) { note("arena " + std::to_string(id)); });
    Relay::dlgEventTimeStart.Add(this, 0, [&] { note("time"); });
    DelegateManager& hub = *DelegateManager::Instance();
    hub.OnWinLose(false);
    hub.OnUpdateGem(5, false);
    hub.HandleLevelMap(true);
    // The ids from here on differ from one another, so an event wired to the wrong delegate would
    // show in the list.
    hub.OnClickLevelMap(12);
    hub.BuyCharacterSuccessed(8);
    hub.EquippedCharacterSuccessed(7);
    hub.OnEnemyDead(3);
    DelegateManager::OnStateMusicInvoke(true);
    Relay::OnClickBooster(4);
    Relay::OnClickSelectHeroArena(2);
    Relay::OnTimeStart();
    EXPECT_EQ(heard, (std::vector<std::string>{"winlose 0", "gem -5", "map 1", "level 12", "buy 8", "equip 7", "dead 3",
                                               "music 1", "booster 4", "arena 2", "time"}));
}

// Both record types are listened for under the same owner, yet each list must hold only its own
// type. The count of -1 checks that a negative number passes through unchanged.
TEST_F(EventHubTest, GameRecordsTravelOnTheTypedBus) {
    std::vector<std::pair<ItemsType, int>> items;
    std::vector<CustomGameEventTypes> customs;
    qe::EventBus::Listen<ItemsEvent>(this, [&](ItemsEvent e) { items.push_back({e.itemsType, e.NumberItems}); });
    qe::EventBus::Listen<CustomGameEvent>(this, [&](CustomGameEvent e) { customs.push_back(e.EventType); });
    ItemsEvent::Trigger(ItemsType::Coin, 5);
    ItemsEvent::Trigger(ItemsType::BoxChallenge, -1);
    CustomGameEvent::Trigger(CustomGameEventTypes::BossPVPDead);
    EXPECT_EQ(items, (std::vector<std::pair<ItemsType, int>>{{ItemsType::Coin, 5}, {ItemsType::BoxChallenge, -1}}));
    EXPECT_EQ(customs, std::vector<CustomGameEventTypes>{CustomGameEventTypes::BossPVPDead});
}
