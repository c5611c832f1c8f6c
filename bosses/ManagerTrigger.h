#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// The story trigger before the level-20 boss: when the hero walks in, the level is held to the boss arena
// and a chain of dialogue boxes plays; its two flags tell the boss's introduction how far the story is.
// Each box stays 2.5 s, or until it is tapped or the hero presses jump or attack.
class ManagerTrigger final : public qe::Component {
public:
    static inline bool IsTutShow = false;
    static inline bool IsDoneTut = false;
    static constexpr float kLineSeconds = 2.5f;

    struct Line {
        std::string speaker;
        std::string text;
    };
    std::vector<Line> lines = {
        {"???", "Who dares to walk the old grove?"},
        {"HERO", "Just passing through. Mind stepping aside?"},
        {"THE OLD GROVE", "Roots do not step aside. They crush!"},
    };

    void OnCreate() override;
    void OnSensorEnter(qe::Collider& other) override;
    void OnDestroy() override;
    bool Fired() const { return _fired; }

private:
    qe::Routine Chain();
    void ShowBox(bool shown);
    void OnTap() { _skip = true; }

    bool _fired = false;
    bool _skip = false;
    qe::Ref<qe::SceneObject> _box;
    qe::Ref<qe::UiText> _speaker, _text;
};
