/*
 * Turns the checker's reports into plain text in two independent ways: an aligned table, and a
 * list of warning lines. Both read the reports without changing them and return their result,
 * leaving the printing to the caller. The table is built as rows of strings first and padded only
 * once every cell is known. The warnings compare figures within a map and then across maps, and
 * both outputs share one test for levels 1 to 19.
 */
#include "tools/levels/LevelTable.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using Row = std::vector<std::string>;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// Two pieces with Ids 3 and 7 give "2 (Id 3, 7)", in the order the report holds them.
std::string HandCell(const std::vector<LevelReport::HandPiece>& pieces) {
    if (pieces.empty()) return "-";
    std::string ids;
    for (const auto& piece : pieces) ids += (ids.empty() ? "" : ", ") + std::to_string(piece.id);
    return std::to_string(pieces.size()) + " (Id " + ids + ")";
}

// A map that is not a normal level has level 0 and so falls outside, as does level 20.
bool InFirstArea(const LevelReport& report) { return report.level >= 1 && report.level <= 19; }

}  // namespace

std::string LevelTable::Format(const std::vector<LevelReport>& reports) {
    std::vector<Row> rows = {{"level", "title", "length", "run", "coins", "enemies", "stars", "knives", "other", "goal",
                              "hand pieces", "checkpoints"}};
    // Serves only as a set of counters that start at zero; its name, faults and hand pieces stay
    // unused.
    LevelReport total;
    int firstAreaPieces = 0;
    double runTotal = 0;
    for (const LevelReport& r : reports) {
        // The cells must follow the header's order. In the goal cell a boss wins over a victory
        // point; with neither, a map without faults shows "-" and one with faults "?".
        rows.push_back({r.name, r.title, std::to_string(r.widthTiles) + " tiles",
                        r.runSeconds ? Seconds(*r.runSeconds) : "-", std::to_string(r.coins), std::to_string(r.enemies),
                        std::to_string(r.stars), std::to_string(r.knives), std::to_string(r.otherPickups),
                        r.boss           ? "boss"
                        : r.victoryPoint ? "victory"
                                         : (r.Ok() ? "-" : "?"),
                        HandCell(r.handPieces), std::to_string(r.checkpoints)});
        total.widthTiles += r.widthTiles;
        total.coins += r.coins;
        total.enemies += r.enemies;
        total.stars += r.stars;
        total.knives += r.knives;
        total.otherPickups += r.otherPickups;
        total.checkpoints += r.checkpoints;
        // A map without a recorded run adds nothing, so the sum covers only the maps that show a
        // time.
        runTotal += r.runSeconds.value_or(0);
        if (InFirstArea(r)) firstAreaPieces += static_cast<int>(r.handPieces.size());
    }
    // Needs as many cells as the header, because the widths below are sized from the header row
    // and indexed by cell.
    rows.push_back({"total", std::to_string(reports.size()) + (reports.size() == 1 ? " map" : " maps"),
                    std::to_string(total.widthTiles) + " tiles", Seconds(runTotal), std::to_string(total.coins),
                    std::to_string(total.enemies), std::to_string(total.stars), std::to_string(total.knives),
                    std::to_string(total.otherPickups), "", std::to_string(firstAreaPieces) + " in levels 1-19",
                    std::to_string(total.checkpoints)});
    std::vector<size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows)
        for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    std::string out;
    for (const Row& row : rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) {
            // Names and words to the left, figures to the right.
            const bool words = i <= 1 || i == 9 || i == 10;
            // The width is the largest in its column, so the subtraction cannot go below zero:
            // "12" in a column of width 6 gets four spaces.
            const std::string pad(widths[i] - row[i].size(), ' ');
            line += (i ? "  " : "") + (words ? row[i] + pad : pad + row[i]);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::vector<std::string> LevelTable::Warnings(const std::vector<LevelReport>& reports, bool wholeWorld) {
    std::vector<std::string> warnings;
    // Keyed by Id, so the warnings about shared Ids come out in ascending order.
    std::map<int, std::vector<std::string>> placed;
    int pieces = 0;
    for (const LevelReport& r : reports) {
        if (r.level < 1) continue;
        for (const auto& piece : r.handPieces)
            placed[piece.id].push_back(r.name + " (object " + std::to_string(piece.objectId) + ")");
        if (InFirstArea(r)) pieces += static_cast<int>(r.handPieces.size());
    }
    for (const LevelReport& r : reports) {
        // A boss counts as one enemy beaten.
        const int held = r.objectiveType == 1 ? r.coins : r.objectiveType == 2 ? r.enemies + (r.boss ? 1 : 0) : -1;
        // Any other objective type gives -1 and is skipped. Holding exactly the amount is enough:
        // with 40 coins needed, 39 warns and 40 does not. For enemies, 14 and a boss make 15.
        if (held < 0 || held >= r.objectiveAmount) continue;
        warnings.push_back(r.name + ": the objective \"" + r.objective + "\" needs " +
                           std::to_string(r.objectiveAmount) + (r.objectiveType == 1 ? " coins" : " enemies") +
                           ", the map holds " + std::to_string(held));
    }
    for (const auto& [id, where] : placed) {
        if (where.size() < 2) continue;
        std::string list;
        for (const std::string& place : where) list += (list.empty() ? "" : ", ") + place;
        warnings.push_back("hand piece Id " + std::to_string(id) + " is placed " + std::to_string(where.size()) +
                           " times: " + list + "; a piece of an Id already held adds nothing");
    }
    // A partial list of maps would nearly always fall short, so the caller must ask for this
    // check. Nine pieces warn, ten do not.
    if (wholeWorld && pieces < kPiecesForNextArea)
        warnings.push_back("levels 1-19 hold " + std::to_string(pieces) +
                           " hand pieces; the area after level 20 "
                           "opens with " +
                           std::to_string(kPiecesForNextArea));
    return warnings;
}
