#include "kit/GameManager.h"

#include <algorithm>

#include "engine/EventBus.h"
#include "engine/Time.h"
#include "kit/GUIManager.h"
#include "kit/LevelManager.h"

namespace kit {

void GameManager::OnCreate() {
    SceneSingleton<GameManager>::Claim(this);
    CurrentLives = MaximumLives;
}

void GameManager::OnEnable() {
    qe::EventBus::Listen<EngineEvent>(this, &GameManager::OnEngineEvent);
    qe::EventBus::Listen<TimeScaleEvent>(this, &GameManager::OnTimeScaleEvent);
}

void GameManager::OnDisable() {
    qe::EventBus::StopListening<EngineEvent>(this);
    qe::EventBus::StopListening<TimeScaleEvent>(this);
}

void GameManager::GainLives(int lives) { CurrentLives = std::min(CurrentLives + lives, MaximumLives); }

void GameManager::SetTimeScale(float scale) {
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
    if (qe::Time::Scale() > 0) {
        SetTimeScale(0);
        Paused = true;
        if (method == PauseMethods::PauseMenu)
            if (GUIManager* gui = GUIManager::Instance()) {
                gui->SetPause(true);
                PauseMenuOpen = true;
            }
    } else {
        UnPause(method);
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManager::UnPause(PauseMethods /*method*/) {
    ResetTimeScale();
    Paused = false;
    if (PauseMenuOpen)
        if (GUIManager* gui = GUIManager::Instance()) gui->SetPause(false);
    PauseMenuOpen = false;
    if (LevelManager* level = LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManager::OnEngineEvent(EngineEvent event) {
    if (event.EventType == EngineEventType::Pause) Pause();
    if (event.EventType == EngineEventType::UnPause) UnPause();
}

void GameManager::OnTimeScaleEvent(TimeScaleEvent event) {
    switch (event.Method) {
        case TimeScaleMethod::Set:
            SetTimeScale(event.TimeScale);
            break;
        case TimeScaleMethod::Reset:
            ResetTimeScale();
            break;
        case TimeScaleMethod::Unfreeze:
            _timeScales.clear();
            qe::Time::SetScale(1);
            break;
        case TimeScaleMethod::For:
            StartRoutine(TimeScaleFor(event.TimeScale, event.Duration));
            break;
    }
}

qe::Routine GameManager::TimeScaleFor(float scale, float seconds) {
    SetTimeScale(scale);
    co_await qe::WaitRealtime(seconds);
    ResetTimeScale();
}

}  // namespace kit
