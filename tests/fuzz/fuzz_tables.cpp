// A shipped data table of any content, read by every table's row reader: rows read, or the table is refused
// with a DataTableError naming it; nothing else may escape.
#include "core/DataTableError.h"
#include "core/TableFile.h"
#include "core/TableRecords.h"
#include "core/TableRow.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kResource = "Json/Fuzz";

void ReadEveryKind(const nlohmann::json& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const TableRow row(rows[i], std::string(kResource), i);
        // The tolerant readers never refuse; the strict ones may, each on its own.
        TableRecords::ReadLevelData(row);
        TableRecords::ReadShopGem(row);
        for (auto read : {+[](const TableRow& r) { TableRecords::ReadBooster(r); },
                          +[](const TableRow& r) { TableRecords::ReadReward(r); },
                          +[](const TableRow& r) { TableRecords::ReadCharacter(r); },
                          +[](const TableRow& r) { TableRecords::ReadSkill(r); },
                          +[](const TableRow& r) { TableRecords::ReadSpin(r); },
                          +[](const TableRow& r) { TableRecords::ReadHeroDetail(r); }}) {
            try {
                read(row);
            } catch (const DataTableError&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    try {
        const nlohmann::json table = TableFile::Parse(FuzzText(data, size), kResource);
        if (table.is_array()) {
            ReadEveryKind(TableFile::ArrayRows(table, kResource));
        } else if (table.is_object()) {
            ReadEveryKind(TableFile::DataRows(table, kResource));
        }
    } catch (const DataTableError& error) {
        if (std::string_view(error.what()).find(kResource) == std::string_view::npos) __builtin_trap();
    }
    return 0;
}
