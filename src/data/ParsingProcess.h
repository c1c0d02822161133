#pragma once
// One parse of one text: configured step by step, then run once for a table or for every
// table of the text. The text is read forward once; each table's first line is read a second
// time to count its width.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVTable.h"
#include "data/SkipInfo.h"
#include "data/TableLayout.h"

namespace CSVParser::Internal {

class ParsingProcess {
public:
    ParsingProcess() : skipInfo(SkipInfo::DontSkip()) {}

    ParsingProcess& SetCSV(std::string input);
    // The tables look into `input` itself, not into a copy of it: it must outlive every
    // table, row and range taken from them.
    ParsingProcess& SetCSVInPlace(std::string_view input);
    ParsingProcess& SetMultiTableFlag(bool muliTable) {
        parsingMultiTable = muliTable;
        return *this;
    }
    // Only the named ranges given are kept; "Rewards", "#Rewards" and "##Rewards" all select
    // the range line named ##Rewards.
    ParsingProcess& SetRegionsToParse(const std::vector<std::string>& regions);
    ParsingProcess& SetRegionsToParse(bool allowInsertRanges, const std::vector<std::string>& regions);
    ParsingProcess& SetSkip(SkipInfo info) {
        skipInfo = std::move(info);
        return *this;
    }
    ParsingProcess& SetCurrentLayout(TableLayout layout) {
        currentLayout = layout;
        layoutParsed = true;
        return *this;
    }

    // Throw CSVException for a malformed text (see CSVMaster).
    CSVTable ParseTable();
    std::vector<CSVTable> ParseMultiTable();
    // Every table of the text in order, each handed over as soon as it is read.
    void ForEachTable(const std::function<void(CSVTable&)>& onTable);
    // Where ForEachTable would begin its tables if every line that begins with a header line
    // began one: the start of the text and every such line after a line feed. (A header line
    // inside a quoted cell is found too, though ForEachTable reads it as text.)
    std::vector<std::size_t> TableStarts() const;
    // The one table ForEachTable reads when it reaches `start`, and where it would go on
    // reading: the next table's start or the end of the text.
    CSVTable ParseTableAt(std::size_t start, std::size_t& next);
    // ForEachTable from `start` on.
    void ForEachTableFrom(std::size_t start, const std::function<void(CSVTable&)>& onTable);
    // The room of a table read and let go is kept for the next one.
    void Recycle(CSVTable& table) { spareCells = table.TakeUnsharedCells(); }
    // The texts of the cells that are not views into the text (quoted cells with doubled
    // quotes), which views taken from the tables may look into.
    const std::shared_ptr<CellStore>& Store() const { return store; }
    int CurrentWidth() const { return currentWidth; }

private:
    // Reading starts over at the beginning of `text`.
    ParsingProcess& Begin(std::string_view text);
    // The header lines collected for the table being read.
    struct HeaderValuesSource {
        // The title line is read into the header at once.
        bool hasTitle = false;
        // The names line, when the table has one; its room is kept from table to table.
        bool hasNames = false;
        std::vector<Cell> names;
        std::optional<std::vector<Cell>> groupsArr;
        std::optional<std::vector<std::vector<Cell>>> mapping;
        TableLayout info;
        int width = 0;
    };

    // Where cutting stands: the text, the place and the separators of the block around it.
    // The line loops keep it in a local, where the stores of the cells they cut cannot make
    // the compiler read it back from the members after every cell.
    struct Cursor {
        std::string_view text;
        std::size_t at;
        std::size_t maskBase;
        std::uint64_t mask;
    };
    Cursor TakeCursor() const { return {input, pointer, maskBase, separatorMask}; }
    void PutCursor(const Cursor& cursor) {
        pointer = cursor.at;
        maskBase = cursor.maskBase;
        separatorMask = cursor.mask;
    }
    // The place of the first ',', LF or CR in [from, end of text), or the end of the text.
    static std::size_t FindSeparator(Cursor& cursor, std::size_t from);
    // Reads the cell at the cursor into `cell`; true when it ends its line.
    bool NextCell(Cursor& cursor, bool keepText, Cell& cell);
    // The rare cell in quotes at p, kept out of the way of the common one: where reading goes
    // on after it, and whether it ends its line.
    struct QuotedCellEnd {
        std::size_t next;
        bool endsLine;
    };
    QuotedCellEnd NextQuotedCell(std::size_t p, bool keepText, Cell& cell);
    bool HeaderStartsAt(std::size_t position) const;
    int CountWidth();
    // The line of the table's block at `first` becomes a row, or leaves the block.
    void InsertLine(std::size_t first, int index);
    // Files a header line and answers false, or answers whether a data line is kept.
    bool KeepsLine(std::span<const Cell> cells, int index);
    void CloseRange();
    void Build();

    bool parsingMultiTable = false;
    std::optional<std::vector<std::string>> regionsToParse;
    TableLayout currentLayout;
    bool layoutParsed = false;
    std::shared_ptr<CellStore> store;
    std::string_view input;
    HeaderValuesSource currentSource;
    std::optional<CSVTable> currentContainer;
    std::size_t pointer = 0;
    // The separators of the 64 bytes from maskBase, one bit each (see FindSeparator).
    static constexpr std::size_t kNoMask = ~std::size_t{0} - 64;
    std::size_t maskBase = kNoMask;
    std::uint64_t separatorMask = 0;
    std::optional<ScriptedCell> currentCustomRegion;
    int currentRegionStart = 0;
    SkipInfo skipInfo;
    int currentWidth = 0;
    // The cells of the last table handed over when its reader kept nothing of them: the next
    // table is read into their room.
    std::shared_ptr<TableCells> spareCells;
    std::size_t lastTableCells = 0;
    std::size_t lastTableRows = 0;
    // The last header line read, and its layout.
    std::string_view lastHeaderText;
    TableLayout lastHeaderLayout;
};

}  // namespace CSVParser::Internal
