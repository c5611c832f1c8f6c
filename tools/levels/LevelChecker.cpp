/*
 * Turns a level map into a report of what it holds and what is wrong with it. Check fills one
 * report step by step: the replay and the objective first, then the loaded map's counts, then its
 * rules on checkpoints, placement and properties, and last a trial build in a throwaway world.
 * Each step adds its faults to the report and lets the next one run; only a map that does not load
 * stops the rest. CheckFolder does this for each level of a folder. The project types and the
 * level table are read once and kept for the life of the process.
 */
#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "core/DelegateManager.h"
#include "core/TableFile.h"
#include "core/TableRecords.h"
#include "core/TableRow.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledProperty.h"
#include "level/LevelScene.h"
#include "level/ReplayFile.h"

namespace {

namespace fs = std::filesystem;

// Pickups that are neither coins, stars, knives nor hand pieces.
const std::set<std::string, std::less<>> kOtherPickups = {"SwordItem", "ShieldItem", "MargnetItem", "ItemPlayerFly",
                                                          "TimeModifier"};

// Every enemy class carries the enemy health base fields and every boss its own health and touch damage, so
// the project file says which classes they are and a new enemy or boss is counted without a list to keep.
bool IsEnemy(const qe::TiledPropertyType* type) { return type && type->members.Has("HPBase"); }
// A null type, from an unknown class or an unreadable project file, is no boss, just as it is no
// enemy above.
bool IsBoss(const qe::TiledPropertyType* type) {
    return type && type->members.Has("health") && type->members.Has("touchDamage");
}

// Loaded on the first call, from the asset root set at that moment, and kept even when loading
// failed. Callers must allow for null, which leaves bosses and enemies uncounted and the property
// check skipped.
const qe::TiledProjectTypes* Project() {
    static const std::unique_ptr<qe::TiledProjectTypes> types = [] {
        auto loaded = qe::TiledProjectTypes::LoadAsset(LevelScene::kProjectFile);
        return loaded ? std::make_unique<qe::TiledProjectTypes>(std::move(loaded).Value()) : nullptr;
    }();
    return types.get();
}

// %g drops trailing zeros, so 1300.0 reads "1300" and 12.5 stays "12.5"; it keeps six significant
// digits.
std::string Px(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// "levels/level04.tmj" is "level04", "levels/bosses/forest.tmj" is "bosses/forest".
std::string NameOf(std::string_view file) {
    fs::path path(file);
    std::string name = path.stem().string();
    const std::string folder = path.parent_path().filename().string();
    return folder == "levels" || folder.empty() ? name : folder + "/" + name;
}

// A level's number needs exactly "level" and two digits. For "level04" the %c finds nothing left,
// so one item is read and the result is 4; for "level4x" it takes the x, two items are read and
// the result is 0. Names such as "pickup_yard" give 0 as well.
int LevelNumber(const std::string& name) {
    int number = 0;
    char rest = 0;
    if (name.size() == 7 && std::sscanf(name.c_str(), "level%2d%c", &number, &rest) == 1) return number;
    return 0;
}

}  // namespace

// The opening of a fault about one object, such as "levels/level07.tmj: object 3 (Coin): ", which
// lets its id be looked up in the editor.
std::string LevelChecker::At(const LevelReport& report, const qe::TiledObject& object) {
    return report.file + ": object " + std::to_string(object.id) + " (" +
           (object.className.empty() ? std::string("no class") : object.className) + "): ";
}

LevelReport LevelChecker::Check(std::string_view mapFile) {
    LevelReport report;
    report.file = std::string(mapFile);
    report.name = NameOf(mapFile);
    report.level = LevelNumber(report.name);
    // These two need only the file's name and level number, so they come before the load and their
    // results stay in the report even when the map turns out to be unreadable.
    ReadReplay(report);
    ReadObjective(report);
    auto loaded = LevelScene::LoadMap(mapFile);
    if (!loaded) {
        report.faults.push_back(loaded.Error().message);
        return report;
    }
    const qe::TiledMap& map = loaded.Value();
    report.title = map.properties.String("title");
    report.widthTiles = map.width;
    // This has to precede the test below, which reads the victoryPoint and boss flags it sets.
    Count(report, map, Project());
    if (!report.victoryPoint && !report.boss)
        report.faults.push_back(report.file +
                                ": has neither a VictoryPoint of currentPoint Victory nor a boss, so it "
                                "cannot be won");
    CheckCheckpoints(report, map);
    CheckPlacement(report, map);
    if (Project()) CheckProperties(report, map, *Project());
    CheckBuild(report);
    return report;
}

// The branches go from fixed class names to the fields of the project type, so a pickup or
// checkpoint is never taken for an enemy, whatever fields its class declares.
void LevelChecker::Count(LevelReport& report, const qe::TiledMap& map, const qe::TiledProjectTypes* types) {
    map.ForEachObject([&](const qe::TiledLayer&, const qe::TiledObject& object) {
        const std::string& name = object.className;
        const qe::TiledPropertyType* type = types ? types->FindClass(name) : nullptr;
        if (name == "Coin") {
            // A coin of the bullet kind is the knife pickup.
            ++(object.properties.String("typeItem", "Coin") == "Bullet" ? report.knives : report.coins);
        } else if (name == "StarItem") {
            ++report.stars;
        } else if (name == "PieceHand") {
            // The piece's own Id is kept with the map's object id, so that a warning about a
            // shared Id can say which object to change.
            report.handPieces.push_back({static_cast<int>(object.properties.Int("Id")), object.id});
        } else if (name == "CheckPointPlus") {
            ++report.checkpoints;
        } else if (name == "VictoryPoint") {
            // A point with no currentPoint counts as Victory; one set to "Dead" leaves the flag
            // alone, so a map with only that cannot be won.
            if (object.properties.String("currentPoint", "Victory") == "Victory") report.victoryPoint = true;
        } else if (kOtherPickups.contains(name)) {
            ++report.otherPickups;
        } else if (IsBoss(type)) {
            // Asked before IsEnemy, so a class with both sets of fields counts as a boss and not
            // as an enemy too.
            report.boss = true;
        } else if (IsEnemy(type)) {
            ++report.enemies;
        }
    });
}

void LevelChecker::CheckCheckpoints(LevelReport& report, const qe::TiledMap& map) {
    std::vector<const qe::TiledObject*> flags = map.ObjectsOfClass("CheckPointPlus");
    // The stable sort keeps checkpoints at the same x in map order, so the same map gives the same
    // faults each time.
    std::stable_sort(flags.begin(), flags.end(),
                     [](const qe::TiledObject* a, const qe::TiledObject* b) { return a->x < b->x; });
    for (size_t i = 1; i < flags.size(); ++i) {
        const qe::TiledObject& left = *flags[i - 1];
        const qe::TiledObject& right = *flags[i];
        const int64_t leftId = left.properties.Int("id");
        const int64_t rightId = right.properties.Int("id");
        // Equal ids fail too. Only neighbours are compared: ids 3, 1, 2 from left to right give
        // one fault, at 1, since 2 is greater than the 1 before it.
        if (rightId > leftId) continue;
        report.faults.push_back(At(report, right) + "checkpoint id " + std::to_string(rightId) + " at x " +
                                Px(right.x) + " px comes after checkpoint id " + std::to_string(leftId) + " (object " +
                                std::to_string(left.id) + ") at x " + Px(left.x) +
                                " px; ids must grow from left to right");
    }
}

// Works out the box an object spans and faults it if any side passes the map's edge, even when the
// rest lies inside. An object without a size spans a single point, as in "x 1300 to 1300".
void LevelChecker::CheckPlacement(LevelReport& report, const qe::TiledMap& map) {
    const double width = static_cast<double>(map.width) * map.tileWidth;
    const double height = static_cast<double>(map.height) * map.tileHeight;
    // Tiled snaps to whole pixels, but a float written by a script may land a hair past an edge.
    constexpr double kSlack = 0.5;
    map.ForEachObject([&](const qe::TiledLayer&, const qe::TiledObject& o) {
        double left = o.x, right = o.x + o.width, top = o.y, bottom = o.y + o.height;
        if (!o.tile.Empty()) {
            // A tile object stands on its bottom-left corner.
            top = o.y - o.height;
            bottom = o.y;
        }
        // Points are offsets from the object's own position and may be negative: an object at x
        // 100 with a point at -30 reaches left to 70.
        for (const qe::Vec2& point : o.points) {
            left = std::min(left, o.x + static_cast<double>(point.x));
            right = std::max(right, o.x + static_cast<double>(point.x));
            top = std::min(top, o.y + static_cast<double>(point.y));
            bottom = std::max(bottom, o.y + static_cast<double>(point.y));
        }
        // On a map 1280 px wide a right side of 1280.5 still passes and 1281 does not.
        if (left >= -kSlack && top >= -kSlack && right <= width + kSlack && bottom <= height + kSlack) return;
        report.faults.push_back(At(report, o) + "lies outside the map: it spans x " + Px(left) + " to " + Px(right) +
                                " and y " + Px(top) + " to " + Px(bottom) + " px of a map " + Px(width) + " by " +
                                Px(height) + " px");
    });
}

// Reports properties set on an object that its class does not declare. An object whose class the
// project file lacks is skipped, as there is nothing to compare it with.
void LevelChecker::CheckProperties(LevelReport& report, const qe::TiledMap& map, const qe::TiledProjectTypes& types) {
    map.ForEachObject([&](const qe::TiledLayer&, const qe::TiledObject& o) {
        const qe::TiledPropertyType* type = types.FindClass(o.className);
        if (!type) return;
        for (const qe::TiledProperty& property : o.properties.All()) {
            // A property filled in from the class's defaults is declared by nature, so only those
            // written on the object are looked up.
            if (property.fromDefault || type->members.Has(property.name)) continue;
            std::string members;
            for (const qe::TiledProperty& member : type->members.All())
                members += (members.empty() ? "" : ", ") + member.name;
            // The game reads only the declared names, so a misspelt one is silently left at its default.
            report.faults.push_back(At(report, o) + "property '" + property.name + "' is not one of " + o.className +
                                    "'s (" + (members.empty() ? std::string("it has none") : members) + ")");
        }
    });
}

void LevelChecker::CheckBuild(LevelReport& report) {
    // The level is built as the game builds it, so every builder's own checks speak too.
    auto world = std::make_unique<qe::World>();
    // Build takes the file name and not the map already loaded, so this step does not depend on
    // the ones before it.
    if (auto error = LevelScene::Build(*world, report.file)) {
        report.faults.push_back(*error);
    } else {
        // Two frames let the new objects run their first updates; nothing from them is read back
        // into the report.
        for (int frame = 0; frame < 2; ++frame) world->Tick();
    }
    // The world goes first, so its objects are destroyed before the shared delegates are cleared.
    // CheckFolder checks many levels in one process, and the next should not meet what this one
    // registered.
    world.reset();
    DelegateManager::ClearAll();
}

void LevelChecker::ReadReplay(LevelReport& report) {
    fs::path replay(report.file);
    // "levels/level07.tmj" and "levels/level07.tmx" both lead to "levels/level07.replay".
    replay.replace_extension(".replay");
    const fs::path file = qe::Resources::PathOf(replay.string());
    std::error_code ec;
    // A replay is optional: without one runSeconds stays unset and no fault is added. With the
    // error code, a failed lookup counts as absent and does not throw.
    if (!fs::exists(file, ec)) return;
    std::string error;
    auto loaded = ReplayFile::Load(file, &error);
    if (!loaded) {
        report.faults.push_back(replay.string() + ": " + error);
        return;
    }
    // Replays hold 60 frames to a second, so 90 frames are 1.5 seconds.
    report.runSeconds = static_cast<double>(loaded->frames.size()) / 60.0;
}

void LevelChecker::ReadObjective(LevelReport& report) {
    // Maps without a level number have no row in the table, and their objective fields stay as
    // they were.
    if (report.level < 1) return;
    static const std::vector<LevelData> rows = [] {
        std::vector<LevelData> read;
        // A broken table stops the game at start-up and its own tests name it; here it only means no objectives.
        try {
            const nlohmann::json table = TableFile::LoadArray("Json/Level");
            for (size_t i = 0; i < table.size(); ++i)
                read.push_back(TableRecords::ReadLevelData(TableRow(table[i], "Json/Level", i)));
        } catch (const std::exception&) {
            // The error may come halfway through, so the rows already read are dropped: the table
            // is used whole or not at all.
            read.clear();
        }
        return read;
    }();
    for (const LevelData& row : rows) {
        // The loop runs to the end, so if two rows shared an id the later one would win.
        if (row.id != report.level) continue;
        report.objective = row.mission3;
        report.objectiveType = row.type;
        report.objectiveAmount = row.amount_mission3;
    }
}

std::vector<LevelReport> LevelChecker::CheckFolder(std::string_view folder) {
    // Groups the forms of a level under its file name without extension. The map is ordered, so
    // reports come out by name and not in directory order. Subfolders are not entered, and a
    // folder that cannot be opened yields no reports.
    std::map<std::string, std::vector<std::string>> forms;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(qe::Resources::PathOf(folder), ec)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".tmx" && extension != ".tmj")) continue;
        forms[entry.path().stem().string()].push_back(extension);
    }
    std::vector<LevelReport> reports;
    for (auto& [stem, extensions] : forms) {
        // ".tmj" sorts before ".tmx", so the last entry is the XML form when both exist and the
        // only form otherwise.
        std::sort(extensions.begin(), extensions.end());
        // The game plays the XML form when both are there (LevelScene::MapOf), so that is the one checked.
        const std::string file = std::string(folder) + "/" + stem + extensions.back();
        // The report is stored first, so that the fault about a second form lands after those
        // Check found itself.
        reports.push_back(Check(file));
        if (extensions.size() > 1)
            reports.back().faults.push_back(std::string(folder) + "/" + stem + ".tmj: " + stem +
                                            ".tmx beside it is the one the game plays; keep the level in one form");
    }
    return reports;
}
