/*
 * Raises events, triggers bus records and drains queued work, then compares the trace left by the
 * handlers with the expected one. The typed suite puts the same subscription rules to both the
 * plain and the atomic event. The free-call counter, the bus and the main-thread queue are shared
 * by the whole program, so a test resets, unsubscribes or drains what it uses.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Event.h"
#include "engine/EventBus.h"
#include "engine/MainThreadQueue.h"

using namespace qe;

namespace {

// OnOther stores the negated value, so one vector shows both the order of calls and which method
// was called: {1, 1, -1} is twice OnValue, then OnOther.
struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};

int g_freeCalls = 0;
void FreeHandler(int) { ++g_freeCalls; }

template <class E>
class EventKinds : public ::testing::Test {};
using Kinds = ::testing::Types<Event<int>, AtomicEvent<int>>;
TYPED_TEST_SUITE(EventKinds, Kinds);

TYPED_TEST(EventKinds, DuplicatesAreAllowedAndRemovalTakesExactlyOne) {
    TypeParam event;
    Listener a;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, -1}));
    event.Remove(&a, &Listener::OnValue);
    a.got.clear();
    event.Raise(2);
    EXPECT_EQ(a.got, (std::vector<int>{2, -2}));
}

TYPED_TEST(EventKinds, RemovalMatchesObjectAndMethodTogether) {
    TypeParam event;
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Remove(&b, &Listener::OnOther);  // same object, other method: nothing removed
    event.Remove(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(b.got, (std::vector<int>{3}));
    event.Remove(&a, &Listener::OnValue);  // removing what is not there is harmless
    EXPECT_EQ(event.Count(), 1u);
}

TYPED_TEST(EventKinds, FreeFunctionsAndNoSubscribers) {
    TypeParam event;
    event.Raise(1);  // nobody listens: nothing happens
    // The counter is global and this test runs once per event type, so the second run would
    // otherwise start at 1.
    g_freeCalls = 0;
    event.Add(&FreeHandler);
    event.Raise(1);
    event.Remove(&FreeHandler);
    event.Raise(1);
    EXPECT_EQ(g_freeCalls, 1);
}

TEST(AtomicEventTest, ConcurrentSubscriptionsAreNeverLost) {
    AtomicEvent<int> event;
    // Sized up front and not grown later: the threads and the event hold pointers to the elements.
    std::vector<Listener> listeners(8);
    std::vector<std::thread> threads;
    for (auto& l : listeners)
        threads.emplace_back([&event, &l] {
            for (int i = 0; i < 200; ++i) event.Add(&l, &Listener::OnValue);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.Count(), 8u * 200u);
}

TEST(EventTest, HandlerThatSubscribesDuringARaiseIsHeardNextTime) {
    Event<int> event;
    Listener late;
    int calls = 0;
    event.Add(&calls, 0, [&](int) {
        ++calls;
        // Each call adds one more subscription. The one made in Raise(1) hears 2, the one made in
        // Raise(2) hears nothing yet, hence a single entry.
        event.Add(&late, &Listener::OnValue);
    });
    event.Raise(1);
    EXPECT_TRUE(late.got.empty());
    event.Raise(2);
    EXPECT_EQ(late.got, (std::vector<int>{2}));
}

struct Ping {
    int value;
};

TEST(EventBusTest, DeliversRecordsByTypeToEveryListener) {
    std::vector<int> got;
    int ownerA = 0, ownerB = 0;
    EventBus::Listen<Ping>(&ownerA, [&](Ping p) { got.push_back(p.value); });
    EventBus::Listen<Ping>(&ownerB, [&](Ping p) { got.push_back(p.value * 10); });
    EventBus::Trigger(Ping{2});
    // Removal goes by record type and owner address, so ownerB still turns 3 into 30.
    EventBus::StopListening<Ping>(&ownerA);
    EventBus::Trigger(Ping{3});
    EventBus::StopListening<Ping>(&ownerB);
    EventBus::Trigger(Ping{4});
    EXPECT_EQ(got, (std::vector<int>{2, 20, 30}));
}

TEST(MainThreadQueueTest, WorkPostedFromThreadsRunsOnDrain) {
    int sum = 0;
    std::vector<std::thread> threads;
    // The additions run inside Drain on this thread, so sum needs no lock; 1 + 2 + 3 + 4 gives 10.
    for (int i = 1; i <= 4; ++i) threads.emplace_back([&sum, i] { MainThreadQueue::Post([&sum, i] { sum += i; }); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(MainThreadQueue::Drain(), 4u);
    EXPECT_EQ(sum, 10);
}

}  // namespace
