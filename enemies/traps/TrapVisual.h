#pragma once
#include "engine/Colored.h"
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// The look of a trap or mechanism, drawn around its object's position over `size` (world units, the
// object's origin at the middle of its bottom edge unless said otherwise). Hazards carry warning colours
// (red and yellow stripes, a glow that builds before a beam fires) so that a player reads them before
// they hurt. Its tint is what blinking and fading platforms change.
class TrapVisual final : public qe::WorldVisual, public qe::Colored {
public:
    enum class Kind {
        Pillar,      // crushing block, spikes along its bottom (origin: centre)
        Stone,       // round boulder (origin: centre)
        Chandelier,  // falling furniture (origin: centre)
        Crate,       // breakable or sinking box (origin: centre)
        Crumble,     // crumbling block (origin: centre)
        Blink,       // blinking platform (origin: centre)
        Cover,       // rock cover over a secret nook (origin: centre)
        Switch,      // a lever on a post
        Door,        // a locked wooden door
        Key,         // the door key (origin: centre)
        Portal,      // a teleport door
        LaserPost,   // emitter and its beam upward over size.y
        LaserWall,   // the creeping wall of light (origin: bottom left)
        Spider,      // the spider on its thread (origin: centre)
        Lamp,        // a lamp on a pole
        Spinner,     // a sign turning on its post
        GroundTop,   // the chapter's ground edge (origin: bottom left)
        Hazard,      // spikes along the ground
    };
    Kind kind = Kind::Crate;
    qe::Vec2 size{1, 1};
    qe::Color tint = qe::Color::White();

    TrapVisual() { drawOrder = 14; }
    qe::Color GetColor() const override { return tint; }
    void SetColor(qe::Color c) override { tint = c; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawPillar(qe::DrawList& list, qe::Vec2 at) const;
    void DrawCrumble(qe::DrawList& list, qe::Vec2 at);
    void DrawDoor(qe::DrawList& list, qe::Vec2 at) const;
    void DrawLaser(qe::DrawList& list, qe::Vec2 at) const;
    void DrawLamp(qe::DrawList& list, qe::Vec2 at) const;
    void DrawSpikes(qe::DrawList& list, qe::Vec2 left, float width, float height, bool down) const;
    qe::Color C(int r, int g, int b, int a = 255) const;
    double _blinkAt = -10;
};
