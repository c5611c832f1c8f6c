#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qe
class HudGlyph;

// How a node's disc is painted in one state (the map's stand-in for a node sprite).
struct NodeSprite {
    qe::Color top, bottom, rim;
};

// One level node of the map: its disc, number, stars, hand-piece icon and selection frame follow the
// player's progress. A tap on an unlocked node selects that level; a locked node does nothing.
class LevelUI final : public qe::Component {
public:
    enum class NodeState { Lock, Current, Unlock };
    static constexpr float kDiameter = 140;
    static constexpr float kBossDiameter = 186;

    int id = 0;
    qe::Ref<qe::UiText> txtLevel;
    qe::Ref<qe::SceneObject> stars;
    std::array<qe::Ref<qe::SceneObject>, 3> listStars;
    qe::Ref<qe::UiImage> iconLevel;
    qe::Ref<HudGlyph> iconHand;
    NodeSprite iconLock, iconCurrent, iconUnLock, iconBossLock, iconBossCurrent, iconBossUnlock;
    qe::Ref<qe::SceneObject> border;
    qe::Color sprRedHand, sprBlueHand;
    // The padlock over a locked disc and the ring that pulses around the current one.
    qe::Ref<qe::SceneObject> lockMark;
    qe::Ref<qe::SceneObject> pulse;

    // A node for level id under the map's content, at its place on the trail.
    static LevelUI& Build(qe::SceneObject& content, int id);
    // The state of level id at progress level p.
    static NodeState StateOf(int id, int p);
    // Whether level id shows a hand piece to collect (before it is collected).
    static bool HasHandPiece(int id);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void HandleLevel();
    void ShowHand();
    void OnClickLevel();
    void HandleBorder(int idLevel);

private:
    void Paint(const NodeSprite& look);
    void Pulse(bool on);
};
