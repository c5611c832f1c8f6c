/*
 * Builds the level board and carries a tap through to the level's scene. OnStart plays the
 * transition's Out animation; a tap on an open button runs OnClickLevel, which either shows a
 * toast or starts the cover and then schedules LoadLevel. LoadLevel asks for the scene and writes
 * the hand-over values, which travel in DataManager's statics and not in the scene call. _selected
 * holds the chosen level and also locks the board against a second start.
 */
#include "level/WorldMapPlaceholder.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/ClickDupDialogFix.h"
#include "level/LoadingSceneRandom.h"
#include "level/PopupManager.h"
#include "level/QuitGame.h"
#include "level/Toast.h"
#include "presentation/TitleBackdrop.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kCell{300, 120};
constexpr int kColumns = 5;
constexpr qe::UiTheme::ButtonColors kLocked{qe::Color::FromBytes(170, 168, 186), qe::Color::FromBytes(118, 116, 140),
                                            qe::Color::FromBytes(74, 72, 96), qe::Color::FromBytes(236, 234, 244),
                                            qe::Color::FromBytes(60, 58, 82)};

// Without a DataManager the player counts as being on level 1, so only the first button is open.
int ProgressLevel() { return DataManager::HasInstance() ? DataManager::Instance()->playerData.level : 1; }

void BuildBoard(WorldMapPlaceholder& map, qe::SceneObject& ui) {
    qe::UiImage& board = UiFactory::Panel(ui, "Board", {0.5f, 0.5f}, {0, -40}, {1700, 760});
    qe::UiText& title =
        UiFactory::Label(board.Owner(), "Title", "CHOOSE A LEVEL", Theme::kTitle, {0.5f, 1}, {0, -30}, {1200, 100});
    title.weight = qe::FontWeight::Bold;
    title.color = Theme::kGold;
    title.outlineColor = Theme::kTextRim;
    const int progress = ProgressLevel();
    for (int id = 1; id <= WorldMapPlaceholder::kLevels; ++id) {
        // Ids start at 1, columns and rows at 0. Level 7 gets column 1 and row 1, so it sits at
        // (-320, -10); the 2 subtracted below centres five columns and has to change with
        // kColumns.
        const int col = (id - 1) % kColumns, row = (id - 1) / kColumns;
        const qe::Vec2 at{(static_cast<float>(col) - 2) * 320.0f, 130 - static_cast<float>(row) * 140.0f};
        const bool open = id <= progress;
        // The order of the tests matters: level 20 is grey while locked, takes the primary colour
        // while it is the current level, and gets the danger colour only once progress is past it.
        const auto& colors = !open            ? kLocked
                             : id == progress ? Theme::kPrimary
                             : id % 20 == 0   ? Theme::kDanger
                                              : Theme::kSecondary;
        qe::UiButton& button = UiFactory::Button(board.Owner(), "Level" + std::to_string(id),
                                                 "Level " + std::to_string(id), {0.5f, 0.5f}, at, kCell, colors);
        button.acceptsInput = open;
        // The id is copied into the handler, while the map is held by reference; it sits on the
        // canvas that also holds the buttons.
        button.onClick.Add(&map, 1000 + id, [&map, id] { map.OnClickLevel(id); });
        map.levelButtons.emplace_back(&button);
    }
}

}  // namespace

void WorldMapPlaceholder::Build(qe::World& world) {
    qe::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.Add<qe::OrthoCamera>().halfHeight = 5.4f;
    world.CreateObject("Backdrop").Add<TitleBackdrop>();
    qe::SceneObject& ui = UiFactory::Canvas(world, "MapCanvas", 0).Owner();
    WorldMapPlaceholder& map = ui.Add<WorldMapPlaceholder>();
    BuildBoard(map, ui);
    ui.Add<QuitGame>();
    PopupManager::Create(world);
    Toast::Create(world);
    LoadingSceneRandom::Create(world);
}

void WorldMapPlaceholder::OnStart() {
    if (LoadingSceneRandom* transition = LoadingSceneRandom::Instance()) transition->ShowAnim(LoadingType::Out, {});
}

void WorldMapPlaceholder::SetHandOver(int id, int level, int ranItem) {
    DataManager::LevelSelect = id;
    if (id < level) {
        // A level below the player's progress is a replay. Level 3 gives 3 * 50 + 50 = 200 gold;
        // level 20 is set to 500, where the formula would give 1050.
        DataManager::GoldLevel = id == 20 ? 500 : id * 50 + 50;
        DataManager::IsReplay = true;
        DataManager::RewardLevel = 0;
    } else {
        DataManager::GoldLevel = id * 50 + 50;
        // Gives the next multiple of five above id: 3 gives 5, 5 gives 10 and 12 gives 15.
        DataManager::GemLevel = id + 5 - id % 5;
        DataManager::RewardLevel = id == 2 ? 1 : ranItem;
        DataManager::IsReplay = false;
    }
    if (!DataManager::HasInstance()) return;
    const auto& rows = DataManager::Instance()->ListLevelData;
    // Ids count from 1 and rows from 0. An id outside the table leaves both mission values as they
    // were.
    if (id >= 1 && static_cast<size_t>(id) <= rows.size()) {
        DataManager::typeMission = rows[static_cast<size_t>(id - 1)].type;
        DataManager::amountMission3 = rows[static_cast<size_t>(id - 1)].amount_mission3;
    }
}

void WorldMapPlaceholder::OnClickLevel(int id) {
    if (_selected != 0 || !ClickDupDialogFix::TryClick()) return;
    // LevelMax itself is already refused. This way out comes before _selected is set, so the
    // player can still pick another level.
    if (id >= DataManager::LevelMax || !GetWorld().Scenes().Has(UtilsLocal::Key(UtilsLocal::SCENE_LEVEL, id))) {
        Toast::Ensure(GetWorld()).ShowText("Coming Soon");
        return;
    }
    // Nothing resets this, so after one accepted tap the board ignores further ones.
    _selected = id;
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    // The callback holds a Ref and checks it, because the map may be gone by the time the
    // animation ends.
    transition->ShowAnim(LoadingType::Int, [self = qe::Ref<WorldMapPlaceholder>(this)] {
        if (WorldMapPlaceholder* map = self.Get()) map->Schedule(&WorldMapPlaceholder::LoadLevel, kLoadDelay);
    });
}

void WorldMapPlaceholder::LoadLevel() {
    // The members are still read after this call, so it relies on Load not destroying the map
    // before it returns.
    GetWorld().Scenes().Load(UtilsLocal::Key(UtilsLocal::SCENE_LEVEL, _selected));
    SetHandOver(_selected, ProgressLevel(), qe::Random::Range(0, 2));
}
