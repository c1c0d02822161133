#pragma once
// The entry points of the table reader. A text holds one table, or several one after the
// other, each beginning with a header line "##Header{Title:2|Columns:3|Start:4}!##" that says
// which of its first lines hold the title, column groups, column names and mapping lines, and
// where data begins. The first line fixes the table's width.
//
// Malformed text throws CSVException: an empty text, a first line of more than 1000 cells, a
// line wider than its table, a header without "!##", a malformed header cell, an empty
// "Mapping", or one name twice on a level of the mapping.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/CSVTable.h"
#include "data/ParsingProcess.h"
#include "data/SkipInfo.h"
#include "data/TableLayout.h"

namespace CSVParser {

class CSVMaster {
public:
    // One table, its layout from the header line when the text begins with one.
    static CSVTable ParseCSV(std::string csv) { return Parsing().SetCSV(std::move(csv)).ParseTable(); }
    // One table with the given layout; no header line is looked for.
    static CSVTable ParseCSV(std::string csv, TableLayout layout) {
        return Parsing().SetCSV(std::move(csv)).SetCurrentLayout(layout).ParseTable();
    }
    static CSVTable ParseCSV(std::string csv, SkipInfo skip) { return Parsing().SetCSV(std::move(csv)).SetSkip(std::move(skip)).ParseTable(); }
    static CSVTable ParseCSV(std::string csv, TableLayout layout, SkipInfo skip) {
        return Parsing().SetCSV(std::move(csv)).SetCurrentLayout(layout).SetSkip(std::move(skip)).ParseTable();
    }
    // Every table of the text, in order; all of them share one copy of the text.
    static std::vector<CSVTable> ParseMultiCSV(std::string csv) { return Parsing().SetCSV(std::move(csv)).ParseMultiTable(); }
    // The same tables handed to `onTable` one by one as they are read, so that a reader that
    // keeps only what it takes from each holds one table at a time, not the whole text's.
    static void ForEachTable(std::string csv, const std::function<void(CSVTable&)>& onTable) {
        Parsing().SetCSV(std::move(csv)).ForEachTable(onTable);
    }
    // The same without a copy of the text: the tables look into `csv` itself, which must
    // outlive whatever the callback keeps of them.
    static void ForEachTableInPlace(std::string_view csv, const std::function<void(CSVTable&)>& onTable) {
        Parsing().SetCSVInPlace(csv).ForEachTable(onTable);
    }

    // Key column to one language column, keys in lower case; a repeated key is logged and
    // its row skipped. Lines with an empty first cell are skipped.
    static std::unordered_map<std::string, std::string> ParseLocalization(std::string csv, int keyCol, int localeCol, bool lowercase);
    static std::unordered_map<std::string, std::string> ParseLocalization(std::string csv, int keyCol, int localeCol, TableLayout layout,
                                                                          bool lowercase);

    static Internal::ParsingProcess Parsing() { return Internal::ParsingProcess(); }
};

}  // namespace CSVParser
