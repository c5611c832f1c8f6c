#pragma once
#include "engine/Component.h"

// The title's play button: covers the screen and, a second later, goes through the loading screen to
// the world map, or to "Level 1" while the welcome tutorial has not been played.
class ButtonPlayMenu final : public qe::Component {
public:
    static constexpr float kLoadDelay = 1.0f;
    static inline bool fromMenu = false;

    void LoadScene();
    // "WorldMap" once "TUT_WELCOME" is 1, else "Level 1".
    static const char* NextScene();

private:
    void LoadNext();
    bool _started = false;
};
