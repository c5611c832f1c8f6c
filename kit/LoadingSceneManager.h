#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneLoad;
class UiImage;
class UiText;
}  // namespace qe

namespace kit {

// The loading screen: LoadScene remembers the target and opens the loading scene, whose manager loads
// the target in the background, holds its activation for LoadCompleteDelay seconds and then lets it
// replace the loading screen. Derive to replace the loading routine.
class LoadingSceneManager : public qe::Component {
public:
    // The scene that shows a LoadingSceneManager; the game names its own.
    static inline std::string LoadingScreenSceneName = "LoadingScreen";
    static inline std::string SceneToLoad;

    qe::Ref<qe::UiText> loadingText;
    qe::Ref<qe::UiImage> loadingProgressBar;  // filled horizontally with the load's progress
    float startFadeDuration = 0.2f;
    float exitFadeDuration = 0.2f;
    float LoadCompleteDelay = 0.5f;

    static void LoadScene(std::string_view sceneToLoad);

    void OnStart() override;
    void OnUpdate() override;

    // The load under way, if any.
    const qe::SceneLoad* CurrentLoad() const { return _load.get(); }

protected:
    // Takes the target, starts loading it with activation held back; empty when there is no target.
    std::shared_ptr<qe::SceneLoad> BeginLoad();
    virtual qe::Routine LoadAsynchronously();

    std::string _loadingTextValue;
    std::shared_ptr<qe::SceneLoad> _load;
};

}  // namespace kit
