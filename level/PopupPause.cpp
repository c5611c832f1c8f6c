/*
 * Builds the pause popup and fills it afresh at every showing. ShowDialog opens it through
 * PopupInit, writes the level line and the objectives, lights the stars that are met and then
 * stops the clock. Objective texts come from the game manager when the scene has one, otherwise
 * from the level data. Resuming closes the popup and restarts the clock, while replay and map hand
 * over to LevelLeave; all three pass the ClickDupDialogFix guard first.
 */
#include "level/PopupPause.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/EngineEvent.h"
#include "level/ClickDupDialogFix.h"
#include "level/GameManagerCustom.h"
#include "level/LevelLeave.h"
#include "presentation/PopupFrame.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kPanel{1180, 780};
constexpr qe::Vec2 kButton{300, 120};

constexpr qe::Color kNotYet = qe::Color::FromBytes(255, 255, 255, 60);

qe::UiText& MissionRow(PopupPause& popup, qe::SceneObject& content, int index) {
    // Rows stand 105 apart, at 150, 45 and -60 for index 0, 1 and 2.
    const float y = 150 - 105.0f * static_cast<float>(index);
    qe::SceneObject& star =
        UiFactory::Element(content, "Star" + std::to_string(index + 1), {0.5f, 0.5f}, {-450, y}, {70, 70});
    qe::UiIcon& icon = star.Add<qe::UiIcon>(qe::UiIcon::Shape::Star);
    icon.color = kNotYet;
    // Kept by index so that ShowObjectiveStates can recolour the stars later.
    popup.missionStars[static_cast<size_t>(index)] = qe::Ref<qe::UiIcon>(&icon);
    qe::UiText& text =
        PopupFrame::BodyText(content, "txtMission" + std::to_string(index + 1), "", {0.5f, 0.5f}, {10, y}, {820, 90});
    text.align = qe::TextAlign::Left;
    return text;
}

}  // namespace

void PopupPause::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "PAUSED", kPanel);
    PopupPause& popup = root.Add<PopupPause>();
    // PopupInit animates these two: the shadow only fades, the root also scales.
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup.levelLeave = qe::Ref<LevelLeave>(&root.Add<LevelLeave>());

    qe::SceneObject& content = *frame.content;
    qe::UiText& level = UiFactory::Label(content, "txtLevel", "", Theme::kHeading, {0.5f, 1}, {0, -30}, {900, 70});
    level.weight = qe::FontWeight::Bold;
    level.color = Theme::kGold;
    level.outlineColor = Theme::kTextRim;
    popup.txtLevel = qe::Ref<qe::UiText>(&level);
    popup.txtMission1 = qe::Ref<qe::UiText>(&MissionRow(popup, content, 0));
    popup.txtMission2 = qe::Ref<qe::UiText>(&MissionRow(popup, content, 1));
    popup.txtMission3 = qe::Ref<qe::UiText>(&MissionRow(popup, content, 2));
    // Shares the height of the third row, -60, because the count belongs to the third objective.
    qe::UiText& progress = PopupFrame::BodyText(content, "txtProgress3", "", {0.5f, 0.5f}, {420, -60}, {200, 90});
    progress.align = qe::TextAlign::Right;
    progress.weight = qe::FontWeight::Bold;
    progress.color = Theme::kGold;
    popup.txtProgress3 = qe::Ref<qe::UiText>(&progress);

    UiFactory::Button(content, "ButtonMenu", "MAP", {0.5f, 0}, {-340, 40}, kButton, Theme::kSecondary)
        .onClick.Add(&popup, &PopupPause::ButtonMenu);
    UiFactory::Button(content, "ButtonReplay", "REPLAY", {0.5f, 0}, {0, 40}, kButton, Theme::kSecondary)
        .onClick.Add(&popup, &PopupPause::ButtonReplay);
    UiFactory::Button(content, "ButtonResume", "RESUME", {0.5f, 0}, {340, 40}, kButton, Theme::kSuccess)
        .onClick.Add(&popup, &PopupPause::ButtonResume);
    // The close button takes the resume path, so the clock starts again here too.
    frame.close->onClick.Add(&popup, &PopupPause::ButtonResume);
}

// The first-launch run of level 1 starts from the title with no level selected; it is level 1 all the same.
std::string PopupPause::LevelLine() { return "Level : " + std::to_string(GameManagerCustom::LevelNumber()); }

void PopupPause::ShowDialog(PopupManager& host) {
    // The opening tweens ignore the time scale, so they play on after the clock is stopped below.
    PopupInit::ShowDialog(host);
    if (qe::UiText* level = txtLevel.Get()) level->text = LevelLine();
    ShowMission();
    ShowObjectiveStates();
    // The level's game manager stops the clock when it hears the pause; without one, stop it here.
    if (qe::Time::Scale() > 0) kit::EngineEvent::Trigger(kit::EngineEventType::Pause);
    if (qe::Time::Scale() > 0) qe::Time::SetScale(0);
}

void PopupPause::ShowMission() {
    // The level controller owns the objectives; it writes them into this panel's labels.
    if (GameManagerCustom* game = GameManagerCustom::Instance()) {
        // The labels are handed over at each showing, before the call that writes into them.
        game->labelMission1 = txtMission1;
        game->labelMission2 = txtMission2;
        game->labelMission3 = txtMission3;
        game->ShowMission();
        return;
    }
    if (!DataManager::HasInstance()) return;
    const auto& rows = DataManager::Instance()->ListLevelData;
    // LevelSelect counts from 1 and the rows from 0, so level 3 reads row 2. With no level
    // selected, 0 falls back to the first row.
    const size_t row = DataManager::LevelSelect > 0 ? static_cast<size_t>(DataManager::LevelSelect - 1) : 0;
    // Also covers an empty list; the labels then keep the text they had.
    if (row >= rows.size()) return;
    const std::array<qe::UiText*, 3> labels{txtMission1.Get(), txtMission2.Get(), txtMission3.Get()};
    const std::array<const std::string*, 3> texts{&rows[row].mission1, &rows[row].mission2, &rows[row].mission3};
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->text = *texts[i];
}

// Completion counts once the level has been won before; health while the hero keeps half of it; the
// objective once its count reaches the target.
void PopupPause::ShowObjectiveStates() {
    // All start as not met, so a star stays dim when the data or the game manager behind it is
    // absent.
    std::array<bool, 3> met{};
    const int level = GameManagerCustom::LevelNumber();
    if (DataManager::HasInstance())
        for (const LevelStars& record : DataManager::Instance()->playerData.listLevelStars)
            if (record.level == level) met[0] = record.star[0];
    // Exactly half still counts.
    met[1] = GameManagerCustom::HeroHealthRatio() >= 0.5f;
    std::string count;
    if (const GameManagerCustom* game = GameManagerCustom::Instance()) {
        const GameManagerCustom::Progress progress = game->ObjectiveProgress();
        met[2] = progress.Met();
        // The shown count is capped at the target: 7 of 5 reads "5 / 5" and the unit. A target of
        // 0 leaves the text empty, which clears the label below.
        if (progress.target > 0)
            count = std::to_string(std::min(progress.current, progress.target)) + " / " +
                    std::to_string(progress.target) + " " + progress.unit;
    }
    // Sets the colour both ways because the popup is reused: a star lit at the last pause may have
    // to go dim, as when health has dropped.
    for (size_t i = 0; i < met.size(); ++i)
        if (qe::UiIcon* star = missionStars[i].Get()) star->color = met[i] ? Theme::kGold : kNotYet;
    if (qe::UiText* text = txtProgress3.Get()) text->text = count;
}

void PopupPause::ButtonResume() {
    // The closing check comes first, so a press during the fade does not take the click guard.
    if (IsClosing() || !ClickDupDialogFix::TryClick()) return;
    ExitDialog();
    kit::EngineEvent::Trigger(kit::EngineEventType::UnPause);
    // Set here as well as announced, since ShowDialog may have stopped the clock itself.
    qe::Time::SetScale(1);
    // Resuming is instant; the guard must not hold the pause button back for a second.
    ClickDupDialogFix::Release();
}

void PopupPause::ButtonReplay() {
    // Unlike resuming, this neither releases the guard nor closes the popup or touches the time
    // scale here.
    if (!ClickDupDialogFix::TryClick()) return;
    if (LevelLeave* selector = levelLeave.Get()) selector->RestartLevel();
}

void PopupPause::ButtonMenu() {
    if (!ClickDupDialogFix::TryClick()) return;
    if (LevelLeave* selector = levelLeave.Get()) selector->GoToLevel();
}
