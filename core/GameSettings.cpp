/*
 * Turns stored integers into on/off answers and back, and passes the two audio ones to a world's
 * audio system. The store keeps the negative (1 means off), so getters and setters invert, and a
 * value other than 1 reads as on. Setters just write the store; Apply has to run afterwards for a
 * music or sound change to be heard.
 */
#include "core/GameSettings.h"

#include "core/UtilsLocal.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace {

bool Off(std::string_view key) { return qe::Store::GetInt(key) == 1; }
void SetOff(std::string_view key, bool off) { qe::Store::SetInt(key, off ? 1 : 0); }

}  // namespace

bool GameSettings::MusicOn() { return !Off(UtilsLocal::SETTING_MUSIC); }
void GameSettings::SetMusicOn(bool on) { SetOff(UtilsLocal::SETTING_MUSIC, !on); }
bool GameSettings::SoundOn() { return !Off(UtilsLocal::SETTING_SOUND); }
void GameSettings::SetSoundOn(bool on) { SetOff(UtilsLocal::SETTING_SOUND, !on); }
bool GameSettings::ScreenShakeOn() { return !Off(UtilsLocal::SCREEN_SHAKE_OFF); }
void GameSettings::SetScreenShakeOn(bool on) { SetOff(UtilsLocal::SCREEN_SHAKE_OFF, !on); }

int GameSettings::ControlMode() {
    // Anything but 2 becomes arrows, so a stored 0 or 7 gives 1 and callers see just the two
    // modes.
    return qe::Store::GetInt(UtilsLocal::ControlMode) == kJoystick ? kJoystick : kArrows;
}

void GameSettings::SetControlMode(int mode) {
    qe::Store::SetInt(UtilsLocal::ControlMode, mode == kJoystick ? kJoystick : kArrows);
}

void GameSettings::Apply(qe::World& world) {
    auto& audio = qe::AudioSystem::Of(world);
    audio.SetMusicMuted(!MusicOn());
    audio.SetEffectsMuted(!SoundOn());
}

std::vector<GameSettings::Switch> GameSettings::Switches() {
    return {
        {"Music", "MUSIC", &MusicOn, &SetMusicOn},
        {"Sound", "SOUND", &SoundOn, &SetSoundOn},
        {"ScreenShake", "SCREEN SHAKE", &ScreenShakeOn, &SetScreenShakeOn},
    };
}
