/*
 * Turns the text of the effects config into one SuperManagersEffectsConfig, grouped by effect kind
 * and then by rarity. Parse hands each table to ReadEffects, which may run on a worker thread and
 * returns a ReadEffectTable with level values, messages or both. The takeTable step then logs the
 * messages and merges the values into the map. The reading side writes to neither the parser nor
 * the map, so a new check in ReadEffects has to report through its error list.
 */
#include "supermanagers/Effects/SuperManagersEffectsParser.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ConcurrentTables.h"
#include "data/ParseValue.h"
#include "supermanagers/Effects/EffectTypes.h"

namespace {

using Constants = EffectSuperManagersConstants;

// Far above any table we author; a title asking for more is a typo, not a design.
constexpr int kMaxRowCount = 64;
// Together with the row limit this caps a level at 64 * 16 = 1024 values, so the int product in
// Levels cannot overflow.
constexpr int kMaxDataInRow = 16;

// The first value of a star row has no suffix: row 2 with value 0 gives "2", and row 2 with value
// 1 gives "2.1".
std::string ValueColumnName(int starRow, int valueIndex) {
    return valueIndex == 0 ? std::to_string(starRow) : std::to_string(starRow) + "." + std::to_string(valueIndex);
}

// The column of that exact name, or nothing: the reader answers column 0 for a missing name.
std::optional<int> FindColumn(const CSVParser::CSVTable& table, const std::string& name) {
    const int index = table.GetColumnIndex(name);
    // The range is tested before the name is fetched by index. Comparing the name then tells a
    // real column 0 from the fallback answer.
    if (index < 0 || index >= table.Width() || table.HeaderValues().GetColumnName(index) != name) return std::nullopt;
    return index;
}

// What one table gives, read where nothing may be logged: its messages, in order, are logged
// when it is taken.
struct ReadEffectTable {
    std::vector<std::string> errors;
    // The title has no SimpleText: the whole config fails.
    bool noSimpleText = false;
    std::string effect;
    std::string rarity;
    std::string simpleText;
    // Stays empty when the table is left out; the reason is then in errors.
    std::optional<EffectLevelValues> levels;
};

// Borrows the table and the error list, so it must not outlive either. Error can be const because
// it appends through the reference.
struct TableReader {
    const CSVParser::CSVTable& table;
    std::string where;
    std::vector<std::string>& errors;

    void Error(const std::string& message) const { errors.push_back(where + ": " + message); }

    // An empty cell is 0 by design; anything else that is not a finite number is a typo.
    float Value(const CSVParser::TableRow& row, int column, int rowNumber, const std::string& columnName) const {
        const CSVParser::Cell cell = row[column];
        if (!cell || cell->empty()) return 0;
        // NaN as the fallback keeps a failed parse apart from a cell that really says 0; the
        // finite check also turns away infinity.
        const float value = CSVParser::ParseValue::Float(cell, std::numeric_limits<float>::quiet_NaN());
        if (!std::isfinite(value)) {
            Error("row " + std::to_string(rowNumber) + " column \"" + columnName + "\": \"" + std::string(*cell) + "\" is not a number, 0 is used");
            return 0;
        }
        return value;
    }

    // Checks that all needed columns exist before it reads a single row, so a missing column gives
    // one message and not one per row. Bad rows are skipped one by one, but a missing column gives
    // up the table.
    std::optional<EffectLevelValues> Levels(int rowCount, int dataInRow) const {
        const std::optional<int> levelColumn = FindColumn(table, Constants::Level);
        if (!levelColumn) {
            Error("no column \"" + Constants::Level + "\", the table is left out");
            return std::nullopt;
        }
        // Column numbers and names found once: a table has thousands of rows.
        struct ValueColumn {
            int index;
            std::string name;
        };
        std::vector<ValueColumn> columns;
        columns.reserve(static_cast<std::size_t>(rowCount * dataInRow));
        for (int s = 0; s < rowCount; ++s)
            for (int i = 0; i < dataInRow; ++i) {
                std::string name = ValueColumnName(s, i);
                const std::optional<int> column = FindColumn(table, name);
                if (!column) {
                    Error("no column \"" + name + "\", the table is left out");
                    return std::nullopt;
                }
                // The order is star row first, then value: with two values per row it is "0",
                // "0.1", "1", "1.1", so value i of star row s sits at s * dataInRow + i. The
                // values buffer below uses the same order.
                columns.push_back({*column, std::move(name)});
            }

        EffectLevelValues levels(rowCount, dataInRow);
        levels.Reserve(table.Rows().size());
        std::vector<float> values(columns.size());
        int rowNumber = 0;
        for (const CSVParser::TableRow& row : table.Rows()) {
            // Counted before any skip, so the number in a message is the row's place among the
            // data rows, starting at 1.
            ++rowNumber;
            const CSVParser::Cell levelCell = row[*levelColumn];
            // An empty level cell means level 0, so a second row with an empty level is reported
            // as level 0 given twice.
            int level = 0;
            if (levelCell && !levelCell->empty()) {
                // The smallest int marks a failed parse, which leaves 0 and negative numbers
                // readable as levels.
                level = CSVParser::ParseValue::Int(levelCell, std::numeric_limits<int>::min());
                if (level == std::numeric_limits<int>::min()) {
                    Error("row " + std::to_string(rowNumber) + " column \"" + Constants::Level + "\": \"" + std::string(*levelCell) +
                          "\" is not a level, the row is left out");
                    continue;
                }
            }
            // Tested before the values are read, so a skipped row adds no messages about its
            // cells.
            if (levels.Contains(level)) {
                Error("row " + std::to_string(rowNumber) + " column \"" + Constants::Level + "\": level " + std::to_string(level) +
                      " is given twice, the first row is kept");
                continue;
            }
            for (std::size_t i = 0; i < columns.size(); ++i) values[i] = Value(row, columns[i].index, rowNumber, columns[i].name);
            levels.Add(level, values);
        }
        return levels;
    }
};

// One table as the parser reads it; `number` counts the tables of the text from 1.
ReadEffectTable ReadEffects(const CSVParser::CSVTable& table, std::size_t number) {
    ReadEffectTable read;
    // The reader writes straight into the result's own list, so each early return below carries
    // its messages along.
    TableReader reader{table, Constants::ConfigEffectSuperManagers + " table " + std::to_string(number), read.errors};
    const CSVParser::ScriptedCell* title = table.Title();
    if (!title) {
        reader.Error("no title line, the table is left out");
        return read;
    }
    read.effect = title->GetValue<std::string>(Constants::Effect, "");
    read.rarity = title->GetValue<std::string>(Constants::Rarity, "");
    // Added once the title is read, so later messages also name the kind and rarity.
    reader.where += " (" + read.effect + ", " + read.rarity + ")";
    const std::string* simpleText = title->Find(Constants::SimpleText);
    // Only an absent SimpleText fails here; an empty one passes. The test comes before the kind
    // check, so even a table of an unknown kind fails the whole config without it.
    if (!simpleText) {
        // The windows could not show such a kind at all: better the shipped table whole.
        reader.Error("simpleText is null");
        read.noSimpleText = true;
        return read;
    }
    read.simpleText = *simpleText;
    // A missing count becomes 0, which the range check below turns away.
    const int rowCount = title->GetValue<int>(Constants::RowCount, 0);
    const int dataInRow = title->GetValue<int>(Constants::DataInRow, 0);

    if (read.effect.empty() || !FindEffectType(read.effect)) {
        reader.Error("\"" + read.effect + "\" is no effect kind, the table is left out");
        return read;
    }
    if (read.rarity.empty()) {
        reader.Error("no rarity, the table is left out");
        return read;
    }
    if (rowCount < SuperManagersEffectsParser::m_MinRowCount || rowCount > kMaxRowCount || dataInRow < 1 || dataInRow > kMaxDataInRow) {
        reader.Error("Row " + std::to_string(rowCount) + " and DataInRow " + std::to_string(dataInRow) + " must be 6 to " +
                     std::to_string(kMaxRowCount) + " and 1 to " + std::to_string(kMaxDataInRow) + ", the table is left out");
        return read;
    }
    try {
        read.levels = reader.Levels(rowCount, dataInRow);
    } catch (const CSVParser::CSVException& e) {
        read.levels.reset();
        reader.Error(std::string("cannot be read: ") + e.what() + ", the table is left out");
    }
    return read;
}

}  // namespace

Utility::Datas::Result<std::shared_ptr<SuperManagersEffectsConfig>> SuperManagersEffectsParser::Parse(const std::string& text) {
    SuperManagersEffectsConfig::Map configs;
    bool whole = true;
    // The tables are read on several threads, each into what the config takes of it, and
    // taken here in text order, with their messages.
    const auto readTable = [](std::size_t index, CSVParser::CSVTable& table) { return ReadEffects(table, index + 1); };
    const auto takeTable = [&](ReadEffectTable& read) {
        // After a table without SimpleText the config is lost, so later tables are neither logged
        // nor merged.
        if (!whole) return;
        for (const std::string& error : read.errors) DebugExtension::LogError(*this, error);
        if (read.noSimpleText) {
            whole = false;
            return;
        }
        if (!read.levels) return;
        const std::string& effect = read.effect;
        const std::string& rarity = read.rarity;
        auto it = configs.find(effect);
        // The first usable table of a kind creates its entry and supplies the SimpleText; the text
        // of later tables of that kind is not used.
        if (it == configs.end()) it = configs.emplace(effect, std::make_shared<ActiveEffectConfig>(effect, read.simpleText)).first;
        if (!it->second->AddValues(rarity, std::move(*read.levels)))
            DebugExtension::LogError(*this, "IndexEffect = " + effect + ", Rarity = " + rarity + " in MapValues already, duplicate in file " +
                                                Constants::ConfigEffectSuperManagers + ".csv");
    };
    try {
        CSVParser::ForEachTableConcurrently<ReadEffectTable>(text, readTable, takeTable);
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, Constants::ConfigEffectSuperManagers + " cannot be read: " + e.what());
        return {};
    }
    if (!whole) return {};
    // Tables that were left out do not count as failure: if none was usable, this is still a
    // success with an empty map.
    return {true, std::make_shared<SuperManagersEffectsConfig>(std::move(configs))};
}
