/*
 * Keeps a level's lives, pause state and time scale, and reacts to engine and slow-motion events
 * while enabled. Pausing and slow motion share one stack of earlier scales, so each change has to
 * be undone in reverse order.
 */
#include "kit/GameManager.h"

#include <algorithm>

#include "engine/EventBus.h"
#include "engine/Time.h"
#include "kit/GUIManager.h"
#include "kit/LevelManager.h"

namespace kit {

void GameManager::OnCreate() {
    SceneSingleton<GameManager>::Claim(this);
    currentLives = maximumLives;
}

void GameManager::OnEnable() {
    qe::EventBus::Listen<EngineEvent>(this, &GameManager::OnEngineEvent);
    qe::EventBus::Listen<SlowMotionEvent>(this, &GameManager::OnSlowMotionEvent);
}

void GameManager::OnDisable() {
    qe::EventBus::StopListening<EngineEvent>(this);
    qe::EventBus::StopListening<SlowMotionEvent>(this);
}

// The cap is maximumLives: with 2 of 3 lives, gaining 5 gives 3.
void GameManager::GainLives(int lives) { currentLives = std::min(currentLives + lives, maximumLives); }

void GameManager::SetTimeScale(float scale) {
    // From 1, setting 0.5 stores 1, and a pause then stores 0.5 and sets 0. Two resets lead back
    // through 0.5 to 1.
    _timeScales.push_back(qe::Time::Scale());
    qe::Time::SetScale(scale);
}

void GameManager::ResetTimeScale() {
    if (_timeScales.empty()) {
        qe::Time::SetScale(1);
        return;
    }
    qe::Time::SetScale(_timeScales.back());
    _timeScales.pop_back();
}

void GameManager::Pause(PauseMethods method) {
    // The running scale decides, not the Paused flag, so a second call while time stands still
    // resumes the game.
    if (qe::Time::Scale() > 0) {
        SetTimeScale(0);
        Paused = true;
        if (method == PauseMethods::PauseMenu)
            if (GUIManager* gui = GUIManager::Instance()) {
                gui->SetPause(true);
                pauseMenuOpen = true;
            }
    } else {
        UnPause(method);
        // UnPause toggles the players itself; going on to the toggle below would flip them twice.
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManager::UnPause(PauseMethods /*method*/) {
    ResetTimeScale();
    Paused = false;
    if (pauseMenuOpen)
        if (GUIManager* gui = GUIManager::Instance()) gui->SetPause(false);
    pauseMenuOpen = false;
    if (LevelManager* level = LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManager::OnEngineEvent(EngineEvent event) {
    if (event.EventType == EngineEventType::Pause) Pause();
    if (event.EventType == EngineEventType::UnPause) UnPause();
}

void GameManager::OnSlowMotionEvent(SlowMotionEvent event) {
    switch (event.Method) {
        case SlowMotionMethod::Set:
            SetTimeScale(event.TimeScale);
            break;
        case SlowMotionMethod::Reset:
            ResetTimeScale();
            break;
        case SlowMotionMethod::Unfreeze:
            // Dropping the stored scales as well keeps a later reset from bringing an old slow
            // motion back.
            _timeScales.clear();
            qe::Time::SetScale(1);
            break;
        case SlowMotionMethod::For:
            StartRoutine(TimeScaleFor(event.TimeScale, event.Duration));
            break;
    }
}

qe::Routine GameManager::TimeScaleFor(float scale, float seconds) {
    SetTimeScale(scale);
    // The wait must not depend on the time scale, since a scale of 0 would otherwise keep it from
    // ending.
    co_await qe::WaitRealtime(seconds);
    ResetTimeScale();
}

}  // namespace kit
