/*
 * Registers builder functions under the names by which the level-play screens are later created,
 * and sets the loading scene's name; it must run before any of those templates is asked for.
 */
#include "level/LevelTemplates.h"

#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "kit/LoadingSceneManager.h"
#include "level/PopupPause.h"
#include "level/TextEffect.h"

namespace {

// Fills its parent, so the dimming covers whatever area the shadow is placed in.
void BuildShadow(qe::SceneObject& root) {
    root.Add<qe::UiRect>().FillParent();
    auto& dim = root.Add<qe::UiImage>();
    dim.color = qe::UiTheme::kDim;
}

}  // namespace

void RegisterLevelTemplates() {
    kit::LoadingSceneManager::LoadingScreenSceneName = std::string(UtilsLocal::SCENE_LOADING);
    qe::Resources::RegisterTemplate("BG/Shadow", BuildShadow);
    qe::Resources::RegisterTemplate("Popup/PopupPause", PopupPause::Build);
    qe::Resources::RegisterTemplate(TextEffect::kTemplate, TextEffect::Build);
}
