/*
 * Leaves the title in steps: LoadScene covers the screen, the cover's callback schedules LoadNext,
 * and only then is the target scene chosen.
 */
#include "level/ButtonPlayMenu.h"

#include "core/UtilsLocal.h"
#include "engine/Ref.h"
#include "engine/Store.h"
#include "kit/LoadingSceneManager.h"
#include "level/LoadingSceneRandom.h"

const char* ButtonPlayMenu::NextScene() {
    return qe::Store::GetInt(UtilsLocal::TUT_WELCOME) == 1 ? "WorldMap" : "Level 1";
}

void ButtonPlayMenu::LoadScene() {
    // One start per visit of the title: a second tap while the cover closes changes nothing.
    if (_started) return;
    _started = true;
    fromMenu = true;
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    // The callback holds a Ref instead of a bare pointer, because the button may be gone when the
    // cover closes; nothing is loaded then.
    transition->ShowAnim(LoadingType::Int, [self = qe::Ref<ButtonPlayMenu>(this)] {
        if (ButtonPlayMenu* button = self.Get()) button->Schedule(&ButtonPlayMenu::LoadNext, kLoadDelay);
    });
}

void ButtonPlayMenu::LoadNext() { kit::LoadingSceneManager::LoadScene(NextScene()); }
