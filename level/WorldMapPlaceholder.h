#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiButton;
class World;
}  // namespace qe

// The world map until the real one lands: a board of the twenty levels of the first area, the unlocked
// ones playable. Starting one hands the level popup's values to the level and covers the screen first.
class WorldMapPlaceholder final : public qe::Component {
public:
    static constexpr int kLevels = 20;
    static constexpr float kLoadDelay = 1.5f;

    std::vector<qe::Ref<qe::UiButton>> levelButtons;

    static void Build(qe::World& world);

    void OnStart() override;
    void OnClickLevel(int id);
    // The level popup's hand-over values for level id at progress level `level` (ranItem: the item drawn).
    static void SetHandOver(int id, int level, int ranItem);

private:
    void LoadLevel();
    int _selected = 0;
};
