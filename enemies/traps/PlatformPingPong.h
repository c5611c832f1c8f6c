#pragma once
#include "engine/Component.h"

// Sends its platform up and down (to height `posMove`) and back, taking `timeMove` s each way, forever.
// It drives the platform's path so that whoever stands on it rides along.
class PlatformPingPong final : public qe::Component {
public:
    float posMove = 0;
    float timeMove = 2;

    void OnStart() override;
};
