/*
 * Builds the level nodes of the map and paints them from the player's progress. Build creates a
 * node's parts and stores references to them; OnStart then compares the id with the progress level
 * and sets colours, stars, lock, pulse and hand mark. A click on a reached level reports it to
 * DelegateManager and opens the level popup. The border follows the level announced through
 * dlgLevelMap, so it can leave the progress level when another one is chosen.
 */
#include "meta/LevelUI.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/PopupManager.h"
#include "meta/Level.h"
#include "meta/MapGlyph.h"
#include "meta/MapLayout.h"
#include "meta/MetaUi.h"
#include "meta/PopupLevel.h"
#include "presentation/HudGlyph.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr Color kStarOff = Color::FromBytes(40, 34, 70, 150);
// Levels that carry a hand piece. The list an id is in decides the colour of its mark, and an id
// in neither list gets no mark.
constexpr std::array<int, 5> kRedHandLevels{3, 4, 5, 7, 9};
constexpr std::array<int, 5> kBlueHandLevels{11, 12, 14, 16, 17};

// Without a DataManager the map behaves as for a new player on level 1.
int Progress() { return DataManager::HasInstance() ? DataManager::Instance()->playerData.level : 1; }

qe::SceneObject& StarRow(qe::SceneObject& node, LevelUI& ui, float diameter) {
    qe::SceneObject& row = UiFactory::Element(node, "Stars", {0.5f, 0.5f}, {0, diameter * 0.5f + 22}, {170, 60});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -52, 0 and 52, with the middle one raised by 10.
        const float x = (static_cast<float>(i) - 1) * 52, y = i == 1 ? 10.0f : 0.0f;
        qe::SceneObject& slot = UiFactory::Element(row, "Slot" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, {54, 54});
        slot.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = kStarOff;
        // The gold star is a child of its dim slot, and only the gold one goes into listStars.
        // Hiding it therefore uncovers the dim star instead of leaving a gap.
        qe::SceneObject& star =
            UiFactory::Element(slot, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, {50, 50});
        star.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = Theme::kGold;
        ui.listStars[static_cast<size_t>(i)] = qe::Ref<qe::SceneObject>(&star);
    }
    return row;
}

}  // namespace

// With progress 7, level 6 is Unlock, 7 is Current and 8 is Lock.
LevelUI::NodeState LevelUI::StateOf(int id, int p) {
    if (id > p) return NodeState::Lock;
    return id == p ? NodeState::Current : NodeState::Unlock;
}

bool LevelUI::HasHandPiece(int id) {
    return std::find(kRedHandLevels.begin(), kRedHandLevels.end(), id) != kRedHandLevels.end() ||
           std::find(kBlueHandLevels.begin(), kBlueHandLevels.end(), id) != kBlueHandLevels.end();
}

LevelUI& LevelUI::Build(qe::SceneObject& content, int id) {
    // Each twentieth level is a boss: 20, 40 and so on. HandleLevel repeats this test to pick the
    // matching colours, so the two must change together.
    const bool boss = id % 20 == 0;
    const float d = boss ? kBossDiameter : kDiameter;
    const qe::Vec2 at = MapLayout::LevelPoint(id);
    qe::SceneObject& node = UiFactory::Element(content, "Level" + std::to_string(id), {0, 0.5f}, at, {d, d});
    // A centred pivot puts the node's middle on the layout point and makes the tap bounce scale
    // around it.
    node.Get<qe::UiRect>()->pivot = {0.5f, 0.5f};
    // Starts at the scale to which Level::OnTap returns, so the first tap does not leave the node
    // at another size.
    node.GetTransform().scale = {Level::kRestScale, Level::kRestScale, 1};
    LevelUI& ui = node.Add<LevelUI>();
    ui.id = id;
    // Three looks for normal nodes and three for bosses, each with top, bottom and rim colour.
    // Paint applies one of them, so the disc made below gets no colour here.
    ui.iconLock = {Color::FromBytes(196, 196, 212), Color::FromBytes(132, 132, 156), Color::FromBytes(80, 80, 104)};
    ui.iconCurrent = {Color::FromBytes(255, 222, 90), Color::FromBytes(255, 146, 30), Color::FromBytes(176, 72, 10)};
    ui.iconUnLock = {Color::FromBytes(130, 226, 255), Color::FromBytes(40, 138, 226), Color::FromBytes(22, 74, 150)};
    ui.iconBossLock = {Color::FromBytes(170, 150, 170), Color::FromBytes(104, 84, 110), Color::FromBytes(60, 44, 70)};
    ui.iconBossCurrent = {Color::FromBytes(255, 120, 110), Color::FromBytes(206, 40, 60),
                          Color::FromBytes(120, 16, 36)};
    ui.iconBossUnlock = {Color::FromBytes(206, 140, 255), Color::FromBytes(130, 60, 210),
                         Color::FromBytes(70, 30, 130)};
    ui.sprRedHand = Color::FromBytes(255, 92, 92);
    ui.sprBlueHand = Color::FromBytes(84, 170, 255);

    qe::SceneObject& pulse = UiFactory::Element(node, "Pulse", {0.5f, 0.5f}, {0, 0}, {d + 24, d + 24});
    pulse.Add<MapGlyph>(MapGlyph::Shape::Ring).color = Color::FromBytes(255, 240, 150, 230);
    ui.pulse = qe::Ref<qe::SceneObject>(&pulse);

    qe::UiButton& button = node.Add<qe::UiButton>();
    MetaUi::Drop(node, "Drop", {0.5f, 0.5f}, {0, -10}, {d, d}, d * 0.5f);
    qe::SceneObject& icon = UiFactory::Element(node, "iconLevel", {0.5f, 0.5f}, {0, 0}, {d, d});
    qe::UiImage& disc = icon.Add<qe::UiImage>();
    // Half the side as corner radius turns the square into a circle.
    disc.cornerRadius = d * 0.5f;
    disc.outlineWidth = 7;
    ui.iconLevel = qe::Ref<qe::UiImage>(&disc);
    // A glossy highlight on the upper half of the disc.
    qe::SceneObject& gloss = UiFactory::Element(icon, "Gloss", {0.5f, 1}, {0, -12}, {d * 0.62f, d * 0.26f});
    qe::UiImage& shine = gloss.Add<qe::UiImage>();
    shine.color = Color::FromBytes(255, 255, 255, 80);
    shine.cornerRadius = d * 0.13f;
    shine.takesPointer = false;
    if (boss) {
        qe::SceneObject& skull = UiFactory::Element(icon, "Boss", {0.5f, 0.5f}, {0, 14}, {d * 0.56f, d * 0.56f});
        skull.Add<HudGlyph>(HudGlyph::Shape::Skull).color = Color::FromBytes(255, 255, 255, 235);
    }
    // A boss number is smaller and sits 40 below the centre to make room for the skull; others are
    // nearly centred.
    qe::UiText& number = UiFactory::Label(icon, "txtLevel", std::to_string(id), boss ? 50.0f : 62.0f, {0.5f, 0.5f},
                                          {0, boss ? -40.0f : 2.0f}, {d, 80});
    number.weight = qe::FontWeight::Bold;
    number.outlineWidth = 5;
    ui.txtLevel = qe::Ref<qe::UiText>(&number);
    qe::SceneObject& lock = UiFactory::Element(node, "Lock", {0.5f, 0.5f}, {d * 0.3f, -d * 0.3f}, {64, 64});
    lock.Add<MapGlyph>(MapGlyph::Shape::Lock);
    ui.lockMark = qe::Ref<qe::SceneObject>(&lock);

    qe::SceneObject& frame = UiFactory::Element(node, "Border", {0.5f, 0.5f}, {0, 0}, {d + 40, d + 40});
    frame.Add<MapGlyph>(MapGlyph::Shape::Ring);
    ui.border = qe::Ref<qe::SceneObject>(&frame);
    ui.stars = qe::Ref<qe::SceneObject>(&StarRow(node, ui, d));
    qe::SceneObject& hand = UiFactory::Element(node, "iconHand", {0.5f, 0.5f}, {-d * 0.5f - 6, -d * 0.34f}, {70, 70});
    ui.iconHand = qe::Ref<HudGlyph>(&hand.Add<HudGlyph>(HudGlyph::Shape::Hand));

    Level& tap = node.Add<Level>();
    tap.tapArea = qe::Ref<qe::UiButton>(&button);
    // A click runs both handlers: Level plays the bounce, also on a locked node, while LevelUI
    // decides whether the level may open.
    button.onClick.Add(&tap, &Level::OnTap);
    button.onClick.Add(&ui, &LevelUI::OnClickLevel);
    return ui;
}

void LevelUI::OnEnable() { DelegateManager::dlgLevelMap.Add(this, &LevelUI::HandleBorder); }

void LevelUI::OnDisable() { DelegateManager::dlgLevelMap.Remove(this, &LevelUI::HandleBorder); }

// Build sets the id and the part references right after adding the component; both calls here
// depend on them.
void LevelUI::OnStart() {
    HandleLevel();
    ShowHand();
}

// Derives the whole look from progress and id, so it can be called again after progress changes.
// Each branch sets both the star row and the border, which keeps an earlier state from showing
// through.
void LevelUI::HandleLevel() {
    const int p = Progress();
    const bool boss = id % 20 == 0;
    const NodeState state = StateOf(id, p);
    qe::SceneObject* row = stars.Get();
    qe::SceneObject* frame = border.Get();
    if (state == NodeState::Lock) {
        Paint(boss ? iconBossLock : iconLock);
        if (row) row->SetLive(false);
        if (frame) frame->SetLive(false);
    } else if (state == NodeState::Current) {
        Paint(boss ? iconBossCurrent : iconCurrent);
        if (row) row->SetLive(true);
        if (frame) frame->SetLive(true);
        // The level not yet won has no stars to show.
        for (auto& star : listStars)
            if (star) star->SetLive(false);
    } else {
        Paint(boss ? iconBossUnlock : iconUnLock);
        if (row) row->SetLive(true);
        if (frame) frame->SetLive(false);
        // Stays null when the player has no entry for this level; the first match is used if there
        // are several.
        const LevelStars* record = nullptr;
        if (DataManager::HasInstance())
            for (const LevelStars& s : DataManager::Instance()->playerData.listLevelStars)
                if (s.level == id) {
                    record = &s;
                    break;
                }
        // A won level shows at least one star, even with no record. The second and third need
        // star[1] and star[2]: a record with only star[1] set shows two.
        if (listStars[0]) listStars[0]->SetLive(true);
        if (listStars[1]) listStars[1]->SetLive(record && record->star[1]);
        if (listStars[2]) listStars[2]->SetLive(record && record->star[2]);
    }
    if (qe::SceneObject* lock = lockMark.Get()) lock->SetLive(state == NodeState::Lock);
    Pulse(state == NodeState::Current);
    // Reports the progress level, not this node's id, so nodes starting together all name the same
    // level.
    if (DelegateManager* hub = DelegateManager::Instance()) hub->OnClickLevelMap(p);
}

// The mark shows only while the level has a piece and its id is not yet in levelCPHand. Level 4
// gets the red colour and level 11 the blue; once collected, the mark is hidden.
void LevelUI::ShowHand() {
    HudGlyph* hand = iconHand.Get();
    if (!hand) return;
    const auto& collected =
        DataManager::HasInstance() ? DataManager::Instance()->playerData.levelCPHand : std::vector<int>{};
    const bool taken = std::find(collected.begin(), collected.end(), id) != collected.end();
    const bool red = std::find(kRedHandLevels.begin(), kRedHandLevels.end(), id) != kRedHandLevels.end();
    hand->Owner().SetLive(!taken && HasHandPiece(id));
    hand->color = red ? sprRedHand : sprBlueHand;
}

void LevelUI::OnClickLevel() {
    // Levels beyond the progress are ignored: with progress 6, a tap on 7 stops here, while 6 and
    // below go on.
    if (Progress() < id) return;
    DelegateManager::Instance()->OnClickLevelMap(id);
    // The level popup opens on the tapped level (a popup made now starts on the progress level).
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    popups->SpawnPopup(PopupType::PopupLevel);
    // A popup already on this level is not filled again. The comparison caps the id at 20, but
    // ShowContent gets it uncapped: for level 25, a popup whose Id is 20 is left as it is, and one
    // with Id 6 gets ShowContent(25).
    if (PopupLevel* popup = PopupLevel::Instance(); popup && popup->Id != std::min(id, 20)) popup->ShowContent(id);
}

// Runs on each enabled node, so the border moves by one node showing its own and the rest hiding
// theirs.
void LevelUI::HandleBorder(int idLevel) {
    if (qe::SceneObject* frame = border.Get()) frame->SetLive(idLevel == id);
}

void LevelUI::Paint(const NodeSprite& look) {
    qe::UiImage* disc = iconLevel.Get();
    if (!disc) return;
    disc->color = look.top;
    disc->gradientBottom = look.bottom;
    disc->outlineColor = look.rim;
    // The number takes the rim colour as its outline so that it matches the disc in each state.
    if (qe::UiText* number = txtLevel.Get()) number->outlineColor = look.rim;
}

void LevelUI::Pulse(bool on) {
    qe::SceneObject* ring = pulse.Get();
    if (!ring) return;
    ring->SetLive(on);
    // Stopped before the early return, so a ring switched off keeps no endless tween, and one
    // switched on twice does not get two.
    qe::Tweens::StopAll(*ring);
    if (!on) return;
    // The ping-pong runs between this start scale and 1.14, 0.7 s each way, so the scale is reset
    // before the tween begins.
    ring->GetTransform().scale = {0.92f, 0.92f, 1};
    qe::Tweens::Scale(*ring, {1.14f, 1.14f, 1}, 0.7f)
        .WithEase(qe::Ease::InOutQuad)
        .Loop(-1, qe::LoopMode::PingPong)
        .IgnoreTimeScale();
}
