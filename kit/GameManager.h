#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "kit/EngineEvent.h"
#include "kit/PauseMethods.h"
#include "kit/SlowMotionEvent.h"

namespace kit {

// Points, lives, pause and the time scale of a level scene. Time-scale changes stack: Reset goes back to
// the scale before the last Set, and to 1 at the bottom.
class GameManager : public qe::Component, public qe::SceneSingleton<GameManager> {
public:
    int Points = 0;
    bool Paused = false;
    bool pauseMenuOpen = false;
    int maximumLives = 0;
    int currentLives = 0;

    virtual void Pause(PauseMethods method = PauseMethods::PauseMenu);
    virtual void UnPause(PauseMethods method = PauseMethods::PauseMenu);
    void AddPoints(int points) { Points += points; }
    void SetPoints(int points) { Points = points; }
    void LoseLife() {
        if (currentLives > 0) --currentLives;
    }
    void GainLives(int lives);
    void ResetLives() { currentLives = maximumLives; }
    void SetTimeScale(float scale);
    void ResetTimeScale();
    size_t TimeScaleDepth() const { return _timeScales.size(); }

    virtual void OnEngineEvent(EngineEvent event);
    virtual void OnSlowMotionEvent(SlowMotionEvent event);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    qe::Routine TimeScaleFor(float scale, float seconds);

private:
    std::vector<float> _timeScales;
};

}  // namespace kit
