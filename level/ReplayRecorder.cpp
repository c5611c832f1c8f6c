/*
 * Appends one ReplayFrame per BeginFrame, sampling axes and held buttons; presses and releases are
 * derived at playback.
 */
#include "level/ReplayRecorder.h"

#include "engine/input/InputQuery.h"
#include "level/ReplayInput.h"

void ReplayRecorder::BeginFrame(qe::World& world) {
    qe::InputQuery* input = qe::InputQuery::Find(world);
    ReplayFrame frame;
    if (input) {
        frame.horizontal = input->GetAxis("Horizontal");
        frame.vertical = input->GetAxis("Vertical");
        for (const char* name : {"Jump", "Attack", "Throw", "Pause"})
            if (input->GetButton(name)) frame.buttons |= ReplayInput::ButtonBit(name);
    }
    // Pushed even without an input system, so the recording keeps its frame count.
    replay.frames.push_back(frame);
}
