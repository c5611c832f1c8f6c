/*
 * Runs GameSettings against an in-memory store and checks both directions: what a getter makes of
 * the stored number, and which number a setter leaves under which key. The three on/off switches
 * are stored inverted, 1 for off and 0 for on, so an untouched save reads as on. The last test
 * carries the stored choices through Apply into a world's audio system and looks at the two mute
 * flags there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSettings.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // A new store for each test, so a switch turned off in one cannot leak into the next; the
    // fresh-save test depends on this.
    void SetUp() override { qe::Store::Use(std::make_unique<qe::MemoryStore>()); }
};

TEST_F(GameSettingsTest, AFreshSavePlaysMusicAndSoundShakesAndUsesTheArrows) {
    EXPECT_TRUE(GameSettings::MusicOn());
    EXPECT_TRUE(GameSettings::SoundOn());
    EXPECT_TRUE(GameSettings::ScreenShakeOn());
    EXPECT_EQ(GameSettings::ControlMode(), GameSettings::kArrows);  // "ControlMode" 0 reads as the arrows
    // 7 is no known mode, and it falls back to the arrows instead of reaching the caller.
    qe::Store::SetInt(UtilsLocal::ControlMode, 7);
    EXPECT_EQ(GameSettings::ControlMode(), GameSettings::kArrows);
}

TEST_F(GameSettingsTest, EachSwitchWritesItsOwnKeyWithOneForOff) {
    const struct {
        const char* name;
        std::string_view key;
    } rows[] = {{"Music", UtilsLocal::SETTING_MUSIC},
                {"Sound", UtilsLocal::SETTING_SOUND},
                {"ScreenShake", UtilsLocal::SCREEN_SHAKE_OFF}};
    const auto switches = GameSettings::Switches();
    // Rows and switches are paired by index, so a switch added or moved in GameSettings needs the
    // same change in this table.
    ASSERT_EQ(switches.size(), std::size(rows));
    for (size_t i = 0; i < switches.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(switches[i].name, rows[i].name);
        switches[i].set(false);
        EXPECT_EQ(qe::Store::GetInt(rows[i].key), 1);
        EXPECT_FALSE(switches[i].get());
        switches[i].set(true);
        EXPECT_EQ(qe::Store::GetInt(rows[i].key), 0);
        EXPECT_TRUE(switches[i].get());
    }
    // The dialog's pair is not the audio manager's: muting here leaves "Music" and "Sound" as they were.
    GameSettings::SetMusicOn(false);
    GameSettings::SetSoundOn(false);
    // A null from Find shows the key was not written at all, which is stronger than reading back a
    // 0.
    EXPECT_EQ(qe::Store::Backend().Find(UtilsLocal::MUSIC), nullptr);
    EXPECT_EQ(qe::Store::Backend().Find(UtilsLocal::SOUND), nullptr);
    GameSettings::SetControlMode(GameSettings::kJoystick);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::ControlMode), 2);
}

TEST_F(GameSettingsTest, ApplyingMutesWhatIsSwitchedOff) {
    qe::World world;
    GameSettings::SetMusicOn(false);
    GameSettings::Apply(world);
    EXPECT_TRUE(qe::AudioSystem::Of(world).MusicMuted());
    EXPECT_FALSE(qe::AudioSystem::Of(world).EffectsMuted());
    GameSettings::SetMusicOn(true);
    GameSettings::SetSoundOn(false);
    // The second Apply has to lift the earlier music mute as well as set the effects one; Apply
    // must write both flags, not just add mutes.
    GameSettings::Apply(world);
    EXPECT_FALSE(qe::AudioSystem::Of(world).MusicMuted());
    EXPECT_TRUE(qe::AudioSystem::Of(world).EffectsMuted());
}

}  // namespace
