/*
 * Replays a recorded run tick by tick and condenses its end state into a ReplayOutcome, which can
 * print itself as three kinds of text line. Play hooks its own input source and event listeners
 * into shared engine state, seeds the random source and restores the hand-over values, all before
 * the scene loads. The hero's level is applied between the load and the first tick. Events
 * gathered in Arrival decide when the run stops; hero, health and counters are read afterwards.
 * The hooks point at locals of Play, so they are removed before it returns.
 */
#include "level/LevelReplay.h"

#include <algorithm>
#include <cstdio>

#include "core/DataManager.h"
#include "core/StartUp.h"
#include "engine/EventBus.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/InputManager.h"
#include "kit/PlatformController.h"
#include "level/GameManagerCustom.h"
#include "level/PopupInit.h"
#include "level/PopupManager.h"
#include "level/ReplayInput.h"
#include "level/VictoryPoint.h"
#include "meta/PopupHero.h"

namespace {
// Collects what the events report while the world ticks. The flags are only ever set, so a death
// after the arrival, or before it, still counts beside it.
struct Arrival {
    bool reached = false;
    int deaths = 0;
    void OnReached(kit::Character&) { reached = true; }
    // A boss fight ends the level without the victory point: the forest boss's win completes the level, and
    // the other bosses' deaths end it.
    void OnEngineEvent(kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::PlayerDeath) ++deaths;
        if (e.EventType == kit::EngineEventType::LevelComplete) reached = true;
        // Both flags are set because a boss level has no victory point to raise the arrival;
        // LevelComplete above sets only the arrival.
        if (e.EventType == kit::EngineEventType::LevelEnd) bossBeaten = reached = true;
    }
    bool bossBeaten = false;
};

// The hero is looked up once it exists; afterwards its handle is enough.
float HeroX(qe::World& world, qe::Ref<kit::Character>& hero, float furthest) {
    // An empty handle repeats the search on the next frame, so a hero who appears some frames into
    // the level is still found.
    if (!hero)
        for (kit::Character* c : world.FindAll<kit::Character>())
            if (c->IsPlayer()) hero = qe::Ref<kit::Character>(c);
    // The value can only grow. It starts at 0, so a hero who never gets past x 0 reports 0.
    return hero ? std::max(furthest, hero->GetTransform().Position().x) : furthest;
}
}  // namespace

// The boss is tested before the arrival because a boss win sets both flags. A death is named here
// only when the hero never arrived, whereas Summary calls any run with a death a defeat.
std::string ReplayOutcome::Describe() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%.2f simulated seconds (%llu frames, %d deaths, furthest x %.1f): %s; coins %d, stars %d, "
                  "swords %d, knives %d, health %.0f/%.0f",
                  seconds, static_cast<unsigned long long>(frames), deaths, static_cast<double>(furthestX),
                  bossBeaten ? "the boss was beaten"
                  : reached  ? "reached the victory point"
                  : deaths   ? "did not reach the victory point: defeat"
                             : "did not reach the victory point",
                  coins, stars, swords, knives, static_cast<double>(health), static_cast<double>(maximumHealth));
    return line;
}

// Works on the data the level reads at its start, so it has to run before the first tick.
void LevelReplay::ApplyHero(qe::World& world, std::optional<int> heroLevel) {
    if (!heroLevel) return;
    // A level loaded on its own has no save data objects (the title and the map make them); the hero's
    // stats live there, and the level reads them as it starts.
    if (!DataManager::HasInstance()) StartUp::CreateProcessObjects(world);
    // The first entry of the hero list is what the upgrades below are worked out from; with an
    // empty list the stored hero stays as it was.
    if (!DataManager::HasInstance() || DataManager::Instance()->ListHeroDetails.empty()) return;
    // The hero a player has after upgrading to that level from a new profile.
    DataManager& data = *DataManager::Instance();
    ::HeroDataSave hero = data.FreshHero();
    while (hero.Level < *heroLevel) hero = PopupHero::Upgraded(hero, data.ListHeroDetails.front(), PopupHero::HpUp());
    // The stored hero is replaced whole, so earlier upgrades do not carry over into the run. A
    // level at or below the fresh hero's skips the loop and stores the fresh hero.
    data.HeroDataSave = hero;
    data.SaveHero();
}

// These are static values that outlive a scene. A recording without them leaves whatever was set
// before.
void LevelReplay::ApplyHandOver(const ReplayFile& replay) {
    if (!replay.handOver) return;
    DataManager::LevelSelect = replay.handOver->level;
    DataManager::GoldLevel = replay.handOver->gold;
    DataManager::GemLevel = replay.handOver->gem;
    DataManager::RewardLevel = replay.handOver->reward;
    DataManager::IsReplay = replay.handOver->replay;
}

// Flags are printed as 1 or 0 for tools to parse. With no hero found, position and health read 0.
std::string ReplayOutcome::State() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "state frame %llu x %.3f y %.3f grounded %d health %.0f/%.0f deaths %d reached %d coins %d kills %d "
                  "stars %d",
                  static_cast<unsigned long long>(frames), static_cast<double>(heroX), static_cast<double>(heroY),
                  heroGrounded ? 1 : 0, static_cast<double>(health), static_cast<double>(maximumHealth), deaths,
                  reached ? 1 : 0, coins, kills, stars);
    return line;
}

// Victory needs an arrival and no death: arriving after one death still prints "defeat".
std::string ReplayOutcome::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "%s %.1f s coins %d stars %d swords %d kills %d knives %d",
                  Won() ? "victory" : "defeat", seconds, coins, stars, swords, kills, knives);
    return line;
}

// A scene that fails to load still passes through the clean-up at the end and gives an outcome
// with 0 frames.
ReplayOutcome LevelReplay::Play(qe::World& world, const ReplayFile& replay, int graceFrames, int maxFrames,
                                int popupFrames) {
    ReplayInput input(replay.frames);
    Arrival arrival;
    // Listening starts before the load, so events raised while the scene is being set up are not
    // missed.
    VictoryPoint::onReached.Add(&arrival, &Arrival::OnReached);
    qe::EventBus::Listen<kit::EngineEvent>(&arrival, &Arrival::OnEngineEvent);
    kit::InputManager::SetSourceOverride(&input);
    // Seeded before the load so that random draws made while the level is built also follow the
    // recording.
    qe::Random::Seed(replay.seed);
    ApplyHandOver(replay);
    ReplayOutcome outcome;
    qe::Ref<kit::Character> hero;
    if (world.Scenes().Load(replay.scene)) {
        ApplyHero(world, replay.heroLevel);
        // A given maxFrames replaces the recording's length altogether, and 0 means no tick at
        // all. Otherwise 600 recorded frames with a grace of 300 give a limit of 900; a negative
        // grace counts as 0.
        const uint64_t limit = maxFrames >= 0 ? static_cast<uint64_t>(maxFrames)
                                              : replay.frames.size() + static_cast<uint64_t>(std::max(0, graceFrames));
        // A run asked for up to a given frame goes on past the arrival (to look at the victory popup).
        const bool stopAtArrival = maxFrames < 0;
        // The arrival is tested before a tick, so the frame in which it happened is included in
        // the count.
        while (outcome.frames < limit && !(stopAtArrival && arrival.reached) && !world.QuitRequested()) {
            // The input moves on first, so that the tick reads the state recorded for its own
            // frame.
            input.Advance();
            world.Tick();
            ++outcome.frames;
            outcome.furthestX = HeroX(world, hero, outcome.furthestX);
        }
    }
    if (const kit::Character* h = hero.Get()) {
        const auto at = h->GetTransform().Position();
        outcome.heroX = at.x;
        outcome.heroY = at.y;
        outcome.heroGrounded = h->Controller() && h->Controller()->State.Grounded;
    }
    if (const kit::Character* h = hero.Get(); h && h->CharacterHealth()) {
        outcome.health = h->CharacterHealth()->CurrentHealth;
        outcome.maximumHealth = h->CharacterHealth()->MaximumHealth;
    }
    // Copied before the popup ticks below: a death during that wait does not turn a victory into a
    // defeat.
    outcome.reached = arrival.reached;
    outcome.deaths = arrival.deaths;
    if (const GameManagerCustom* game = GameManagerCustom::Instance()) {
        outcome.coins = game->gold;  // coins picked up, as the level's coin objective counts them
        outcome.stars = game->Stars;
        outcome.swords = game->Swords;
        outcome.kills = game->monsters;
        outcome.knives = game->bullet;
    }
    // Looks the popup up afresh on each call, since it may not exist until some ticks after the
    // arrival.
    const auto popupOpen = [] {
        PopupManager* popups = PopupManager::Instance();
        const PopupInit* popup = popups ? popups->FindPopup(PopupType::PopupVictory) : nullptr;
        return popup && popup->Owner().IsLiveInTree();
    };
    // These ticks do not advance the recorded input and are not added to the frame count, so
    // waiting for the popup leaves the reported time unchanged.
    for (int i = 0; outcome.reached && i < popupFrames && !popupOpen() && !world.QuitRequested(); ++i) world.Tick();
    outcome.victoryPopup = popupOpen();
    outcome.bossBeaten = arrival.bossBeaten;
    qe::EventBus::StopListening<kit::EngineEvent>(&arrival);
    outcome.seconds = static_cast<double>(outcome.frames) * qe::GameTime::kFrameSeconds;
    // The override holds the address of a local; left in place, it would dangle once Play returns.
    kit::InputManager::SetSourceOverride(nullptr);
    VictoryPoint::onReached.Remove(&arrival, &Arrival::OnReached);
    return outcome;
}
