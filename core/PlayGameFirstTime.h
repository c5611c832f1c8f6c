#pragma once

// The first-play flag. Nothing in the game's flow calls Save, so every launch counts as a first play.
class PlayGameFirstTime final {
public:
    static bool IsPlayFirstTime();
    static void Save();
};
