/*
 * Grows a spike by raising only its vertical scale in steps of 0.01, after a short delay and a
 * sound.
 */
#include "bosses/SpikeBossIsland.h"

#include "engine/SceneObject.h"
#include "kit/KitAudio.h"

qe::Routine SpikeBossIsland::Scale(int num) {
    // Spike 0 starts from 0.01 and spike 4 from 0.05, so later spikes need fewer steps to reach
    // 0.5.
    j = static_cast<float>(num + 1) * 0.01f;
    co_await qe::Wait(0.1f);
    kit::KitAudio::Play(soundFx, GetTransform().Position());
    while (j < 0.5f) {
        j += 0.01f;
        GetTransform().scale = {0.5f, j, 0.5f};
        co_await qe::Wait(0.005f);
    }
}
