#include "data/ParsingProcess.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/TextUtility.h"
#include "data/CSVConst.h"
#include "data/CSVException.h"

namespace CSVParser::Internal {

namespace {

// The bits of the bytes of [base, base + 64) that are ',', LF or CR, bit 0 for base; bytes past
// the end of the text are no separators.
std::uint64_t SeparatorBits(std::string_view text, std::size_t base) {
    const char* p = text.data() + base;
#if defined(__SSE2__)
    if (base + 64 <= text.size()) {
        const __m128i comma = _mm_set1_epi8(',');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        std::uint64_t bits = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
            bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hit))) << (16 * k);
        }
        return bits;
    }
#endif
    const std::size_t count = std::min<std::size_t>(64, text.size() - base);
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (p[k] == ',' || p[k] == '\n' || p[k] == '\r') bits |= std::uint64_t{1} << k;
    return bits;
}

std::string_view StripLeadingQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    return s;
}

// A line cut into named runs over [s..e]: a non-empty cell closes the open run and opens a
// new one; columns before the first name belong to none.
std::vector<TableColumnGroupInfo> CutIntoGroups(const std::vector<Cell>& cells, int s, int e) {
    std::vector<TableColumnGroupInfo> groups;
    bool open = false;
    TableColumnGroupInfo current;
    for (int c = s; c <= e && c < static_cast<int>(cells.size()); ++c) {
        const Cell& cell = cells[static_cast<std::size_t>(c)];
        if (!cell || cell->empty()) continue;
        if (open) {
            current.size.end = c - 1;
            groups.push_back(std::move(current));
        }
        open = true;
        current = TableColumnGroupInfo{std::string(*cell), Size(c, c)};
    }
    if (open) {
        current.size.end = e;
        groups.push_back(std::move(current));
    }
    return groups;
}

template <typename Map>
void AddUnique(Map& map, std::string name, MappingItem item) {
    for (const auto& [key, value] : map)
        if (key == name) throw CSVException(TextUtility::Concat({"The mapping names ", name, " twice on one level"}));
    map.emplace_back(std::move(name), std::move(item));
}

MappingItem MakeItem(const TableColumnGroupInfo& group, std::size_t depth, const std::vector<std::vector<TableColumnGroupInfo>>& levels) {
    MappingItem item{group, static_cast<int>(depth), {}};
    if (depth + 1 < levels.size()) {
        for (const auto& child : levels[depth + 1]) {
            if (child.Start() < group.Start()) continue;
            if (child.Start() > group.End()) break;
            AddUnique(item.nestedItems, child.title, MakeItem(child, depth + 1, levels));
        }
    }
    return item;
}

}  // namespace

ParsingProcess& ParsingProcess::SetCSV(std::string text) {
    store = std::make_shared<CellStore>();
    store->text = std::move(text);
    return Begin(store->text);
}

ParsingProcess& ParsingProcess::SetCSVInPlace(std::string_view text) {
    store = std::make_shared<CellStore>();
    return Begin(text);
}

ParsingProcess& ParsingProcess::Begin(std::string_view text) {
    input = text;
    maskBase = kNoMask;
    separatorMask = 0;
    lastHeaderText = {};
    spareCells.reset();
    // Tables exported from spreadsheets start with a UTF-8 byte-order mark, which is no text
    // of the first cell.
    pointer = input.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return *this;
}

ParsingProcess& ParsingProcess::SetRegionsToParse(const std::vector<std::string>& regions) {
    std::vector<std::string> names;
    names.reserve(regions.size());
    for (const auto& r : regions) {
        std::string_view bare = r;
        while (!bare.empty() && bare.front() == '#') bare.remove_prefix(1);
        names.push_back(TextUtility::Concat({CSVConst::RANGE_TAG, bare}));
    }
    regionsToParse = std::move(names);
    return *this;
}

ParsingProcess& ParsingProcess::SetRegionsToParse(bool allowInsertRanges, const std::vector<std::string>& regions) {
    skipInfo.AllowInsertRanges = allowInsertRanges;
    return SetRegionsToParse(regions);
}

// The separators are looked up in a mask of the 64-byte block around the cell, made once
// per block: a cell then ends without a branch that depends on its length.
[[gnu::always_inline]] inline std::size_t ParsingProcess::FindSeparator(Cursor& cursor, std::size_t from) {
    const std::size_t n = cursor.text.size();
    for (;;) {
        const std::size_t offset = from - cursor.maskBase;
        if (offset < 64) {
            const std::uint64_t rest = cursor.mask >> offset;
            if (rest != 0) return from + static_cast<std::size_t>(std::countr_zero(rest));
            from = cursor.maskBase + 64;
            if (from >= n) return n;
        }
        cursor.maskBase = from & ~std::size_t{63};
        cursor.mask = SeparatorBits(cursor.text, cursor.maskBase);
    }
}

inline bool ParsingProcess::NextCell(Cursor& cursor, bool keepText, Cell& cell) {
    const std::string_view text = cursor.text;
    const std::size_t n = text.size();
    const std::size_t p = cursor.at;
    const char c = text[p];
    // Separators, line ends and the quote all sort at or below ',': a cell of digits or
    // letters is told from them by one comparison.
    if (static_cast<unsigned char>(c) <= static_cast<unsigned char>(',')) {
        if (c == '\n') {
            cursor.at = p + 1;
            cell = std::string_view();
            return true;
        }
        if (c == '\r' && p + 1 < n && text[p + 1] == '\n') {
            cursor.at = p + 2;
            cell = std::string_view();
            return true;
        }
        if (c == ',') {
            cursor.at = p + 1;
            cell = std::string_view();
            return false;
        }
        if (c == '"') {
            const QuotedCellEnd end = NextQuotedCell(p, keepText, cell);
            cursor.at = end.next;
            return end.endsLine;
        }
    }
    // The first character is never a separator here: a lone CR starts a cell.
    const std::size_t j = FindSeparator(cursor, p + 1);
    cell = std::string_view(text.data() + p, j - p);
    if (j >= n) {
        cursor.at = n;
        return true;
    }
    if (text[j] == ',') {
        cursor.at = j + 1;
        return false;
    }
    cursor.at = text[j] == '\n' ? j + 1 : std::min(j + 2, n);
    return true;
}

ParsingProcess::QuotedCellEnd ParsingProcess::NextQuotedCell(std::size_t p, bool keepText, Cell& cell) {
    const std::size_t n = input.size();
    const std::size_t start = p + 1;
    std::size_t j = start;
    bool doubled = false;
    QuotedCellEnd end{n, true};
    std::string_view raw;
    for (;;) {
        if (j >= n) {
            raw = input.substr(start);
            break;
        }
        if (j == n - 1) {
            // The text's last character closes the cell, whatever it is.
            raw = input.substr(start, j - start);
            break;
        }
        if (input[j] == '"') {
            const char next = input[j + 1];
            if (next == '"') {
                doubled = true;
                j += 2;
                continue;
            }
            if (next == ',' || next == '\n' || next == '\r') {
                raw = input.substr(start, j - start);
                end.endsLine = next != ',';
                end.next = next == '\r' ? std::min(j + 3, n) : j + 2;
                break;
            }
            // A lone quote inside a quoted cell is kept as it is.
        }
        ++j;
    }
    cell = raw;
    if (doubled && keepText) {
        std::string& text = store->owned.emplace_back();
        text.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            text.push_back(raw[i]);
            if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
        }
        cell = std::string_view(text);
    }
    return end;
}

bool ParsingProcess::HeaderStartsAt(std::size_t position) const {
    if (position + 9 >= input.size()) return false;
    // Nearly every line starts with neither, and is told apart at once.
    if (input[position] != '"' && input[position] != CSVConst::AUTO_HEADER_TAG[0]) return false;
    return StripLeadingQuotes(input.substr(position, 9)).starts_with(CSVConst::AUTO_HEADER_TAG);
}

int ParsingProcess::CountWidth() {
    Cursor cursor = TakeCursor();
    int count = 0;
    while (cursor.at < input.size()) {
        Cell ignored;
        const bool ends = NextCell(cursor, false, ignored);
        if (++count > CSVConst::MAX_WIDTH)
            throw CSVException(TextUtility::Concat({"The first line of the table has more than ", std::to_string(CSVConst::MAX_WIDTH), " cells"}));
        if (ends) break;
    }
    // The line is read again as the table's first: only the separators' block is kept.
    cursor.at = pointer;
    PutCursor(cursor);
    if (!input.empty() && input.back() == ',') ++count;
    return count;
}

CSVTable ParsingProcess::ParseTable() {
    if (input.empty()) throw CSVException("The table text is empty");
    if (!layoutParsed && HeaderStartsAt(pointer)) {
        const std::size_t stop = input.find(CSVConst::STOP_TAG, pointer);
        if (stop == std::string_view::npos) throw CSVException("The header line has no closing !##");
        // The tables of one text mostly repeat one header line: it is read once.
        const std::string_view headerText = input.substr(pointer, stop - pointer);
        if (headerText != lastHeaderText) {
            lastHeaderLayout = TableLayout::FromScriptedCell(ScriptedCell(headerText));
            lastHeaderText = headerText;
        }
        currentLayout = lastHeaderLayout;
        layoutParsed = true;
    }
    if (!layoutParsed) currentLayout = TableLayout();

    currentWidth = CountWidth();
    currentSource.hasTitle = false;
    currentSource.hasNames = false;
    currentSource.groupsArr.reset();
    currentSource.mapping.reset();
    currentSource.info = currentLayout;
    currentSource.width = currentWidth;
    if (currentLayout.HasMapping()) currentSource.mapping.emplace();
    if (spareCells)
        currentContainer.emplace(std::move(spareCells));
    else
        currentContainer.emplace(store);
    spareCells.reset();
    currentCustomRegion.reset();
    currentRegionStart = 0;

    const auto width = static_cast<std::size_t>(currentWidth);
    const std::size_t n = input.size();
    std::vector<Cell>& block = currentContainer->CellBlock();
    if (!parsingMultiTable) {
        // A lone table runs to the end of the text: its lines are counted once, so that its
        // cells are laid out once rather than copied over and over as the block grows.
        // (A text that would need more room than a few million cells is left to grow as it is
        // read: rows left out by a skip rule or a range choice take none.)
        constexpr std::size_t kMostReserved = std::size_t{1} << 22;
        const auto lines = static_cast<std::size_t>(std::count(input.begin() + static_cast<std::ptrdiff_t>(pointer), input.end(), '\n')) + 1;
        if (lines * width <= kMostReserved) {
            block.reserve(lines * width);
            currentContainer->ReserveRows(lines);
        }
    } else {
        // The tables of one text are much alike: room for as many cells and rows as the last one.
        block.reserve(lastTableCells);
        currentContainer->ReserveRows(lastTableRows);
    }
    // From this line on (counted from 1) every line is a data row kept as it is, with no header
    // line, range choice or skip rule to ask; 0 when there is no such line.
    int plainFrom = 0;
    if (!regionsToParse && !skipInfo.SkipCheck) {
        const TableLayout& layout = currentLayout;
        plainFrom = std::max({1, layout.startRow, layout.titleRow + 1, layout.groupsRow + 1, layout.columnRow + 1,
                              layout.HasMapping() ? layout.mappingEndRow + 1 : 0});
    }
    auto insertLine = [&](std::size_t first, int line) {
        if (plainFrom > 0 && line + 1 >= plainFrom)
            currentContainer->AddRowAt(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(currentWidth));
        else
            InsertLine(first, line);
    };
    int index = 0;
    for (;;) {
        // Each line is read straight into the table's block and taken back out again when it
        // is no data row.
        const std::size_t first = block.size();
        block.resize(first + width);
        Cell* line = block.data() + first;
        std::size_t count = 0;
        bool lineEnded = false;
        Cursor cursor = TakeCursor();
        while (cursor.at < n) {
            if (count >= width)
                throw CSVException(TextUtility::Concat({"Line ", std::to_string(index + 1), " of the table has more cells than its width ",
                                                        std::to_string(width)}));
            if (NextCell(cursor, true, line[count++])) {
                lineEnded = true;
                break;
            }
        }
        PutCursor(cursor);
        if (!lineEnded) {
            // The text ran out inside a line: only a final "," leaves one unfinished, and a
            // lone table keeps it with an empty last cell.
            if (!parsingMultiTable && input.back() == ',' && width > 0) {
                line[width - 1] = std::string_view();
                insertLine(first, index);
            } else {
                block.resize(first);
            }
            break;
        }
        insertLine(first, index);
        ++index;
        if (parsingMultiTable && HeaderStartsAt(pointer)) break;
        if (skipInfo.BreackFactor < 1) break;
    }
    lastTableCells = block.size();
    lastTableRows = static_cast<std::size_t>(currentContainer->RowsCount());
    // A range still open when its table ends holds the rows up to the end.
    CloseRange();
    Build();
    CSVTable table = std::move(*currentContainer);
    currentContainer.reset();
    return table;
}

std::vector<CSVTable> ParsingProcess::ParseMultiTable() {
    std::vector<CSVTable> tables;
    ForEachTable([&tables](CSVTable& table) { tables.push_back(std::move(table)); });
    return tables;
}

void ParsingProcess::ForEachTable(const std::function<void(CSVTable&)>& onTable) {
    if (input.empty()) throw CSVException("The table text is empty");
    parsingMultiTable = true;
    while (pointer < input.size()) {
        CSVTable table = ParseTable();
        layoutParsed = false;
        onTable(table);
        spareCells = table.TakeUnsharedCells();
    }
    spareCells.reset();
}

std::vector<std::size_t> ParsingProcess::TableStarts() const {
    std::vector<std::size_t> starts;
    if (pointer >= input.size()) return starts;
    starts.push_back(pointer);
    for (std::size_t at = input.find('\n', pointer); at != std::string_view::npos; at = input.find('\n', at + 1))
        if (HeaderStartsAt(at + 1)) starts.push_back(at + 1);
    return starts;
}

CSVTable ParsingProcess::ParseTableAt(std::size_t start, std::size_t& next) {
    if (input.empty()) throw CSVException("The table text is empty");
    parsingMultiTable = true;
    layoutParsed = false;
    pointer = start;
    CSVTable table = ParseTable();
    next = pointer;
    return table;
}

void ParsingProcess::ForEachTableFrom(std::size_t start, const std::function<void(CSVTable&)>& onTable) {
    pointer = start;
    layoutParsed = false;
    ForEachTable(onTable);
}

void ParsingProcess::InsertLine(std::size_t first, int index) {
    std::vector<Cell>& block = currentContainer->CellBlock();
    const std::span<const Cell> cells(block.data() + first, static_cast<std::size_t>(currentWidth));
    if (KeepsLine(cells, index))
        currentContainer->AddRowAt(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(currentWidth));
    else
        block.resize(first);
}

bool ParsingProcess::KeepsLine(std::span<const Cell> cells, int index) {
    const int n = index + 1;
    const TableLayout& layout = currentLayout;
    if (layout.groupsRow == n) {
        currentSource.groupsArr.emplace(cells.begin(), cells.end());
        return false;
    }
    if (layout.columnRow == n) {
        currentSource.names.assign(cells.begin(), cells.end());
        currentSource.hasNames = true;
        return false;
    }
    if (layout.HasMapping() && n >= layout.mappingStartRow && n <= layout.mappingEndRow) {
        currentSource.mapping->emplace_back(cells.begin(), cells.end());
        return false;
    }
    if (layout.titleRow == n) {
        // Read straight into the header, into the room of the title of the table read before
        // when the header is the one that table left.
        const std::string_view text = cells.empty() ? std::string_view() : cells[0].value_or(std::string_view());
        std::optional<ScriptedCell>& title = currentContainer->MutableHeader().Title;
        if (title)
            title->Read(text);
        else
            title.emplace(text);
        currentSource.hasTitle = true;
        return false;
    }
    if (n < layout.startRow) return false;
    if (regionsToParse) {
        const std::string_view first = StripLeadingQuotes(cells.empty() ? std::string_view() : cells[0].value_or(std::string_view()));
        if (first.starts_with(CSVConst::RANGE_TAG)) {
            ScriptedCell title(first);
            bool wanted = false;
            for (const auto& name : *regionsToParse) wanted = wanted || name == title.Name();
            if (!wanted) return false;
            CloseRange();
            currentCustomRegion = std::move(title);
            currentRegionStart = currentContainer->RowsCount();
            if (!skipInfo.AllowInsertRanges) return false;
        } else if (!currentCustomRegion) {
            return false;
        }
    }
    if (skipInfo.SkipCheck && skipInfo.SkipCheck(cells)) {
        --skipInfo.BreackFactor;
        return false;
    }
    return true;
}

void ParsingProcess::CloseRange() {
    if (!currentCustomRegion) return;
    currentContainer->AddRange(std::move(*currentCustomRegion), currentRegionStart, currentContainer->RowsCount() - 1);
    currentCustomRegion.reset();
}

void ParsingProcess::Build() {
    TableHeaderValues& header = currentContainer->MutableHeader();
    const int width = currentSource.width;
    header.Width = width;
    header.Info = currentSource.info;
    if (!currentSource.hasTitle) header.Title.reset();
    if (currentSource.hasNames) {
        const std::vector<Cell>& names = currentSource.names;
        // A header taken over from the table before mostly names the same columns already.
        auto sameNames = [&names](const std::vector<TableColumnInfo>& columns) {
            return std::equal(columns.begin(), columns.end(), names.begin(), names.end(),
                              [](const TableColumnInfo& column, const Cell& cell) { return column.title == cell.value_or(std::string_view()); });
        };
        if (!header.Columns || !sameNames(*header.Columns)) {
            std::vector<TableColumnInfo> columns;
            columns.reserve(names.size());
            for (std::size_t c = 0; c < names.size(); ++c) columns.push_back({std::string(names[c].value_or(std::string_view())), static_cast<int>(c)});
            header.Columns = std::move(columns);
        }
    } else {
        header.Columns.reset();
    }
    header.Groups.reset();
    header.Mapping.reset();
    if (currentSource.groupsArr) header.Groups = CutIntoGroups(*currentSource.groupsArr, 0, width - 1);
    if (currentSource.mapping) {
        const auto& lines = *currentSource.mapping;
        std::vector<std::vector<TableColumnGroupInfo>> levels;
        if (!lines.empty()) levels.push_back(CutIntoGroups(lines[0], 0, width - 1));
        for (std::size_t k = 1; k < lines.size(); ++k) {
            std::vector<TableColumnGroupInfo> level;
            for (const auto& parent : levels[k - 1])
                for (auto& g : CutIntoGroups(lines[k], parent.Start(), parent.End())) level.push_back(std::move(g));
            levels.push_back(std::move(level));
        }
        TableHeaderValues::MappingTree tree;
        if (!levels.empty())
            for (const auto& group : levels[0]) AddUnique(tree, group.title, MakeItem(group, 0, levels));
        header.Mapping = std::move(tree);
    }
}

}  // namespace CSVParser::Internal
