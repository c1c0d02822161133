/*
 * Does the work of the localization table that needs no template: finding its CSV text, parsing it
 * and searching it. The text becomes either a dictionary by key and language or a grid by language
 * and row. ParseToDictionary settles the order of the languages, and the same list passed to
 * ParseGrid gives the grid its first index. These functions keep no state; LocalizationBase holds
 * the results and catches the parsing exceptions.
 */
#include "data/Localization/LocalizationBase.h"

#include <algorithm>
#include <cctype>

#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/HollinException.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/IDataLoadRequester.h"
#include "data/Localization/Matrix.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Localization::Detail {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never scanned again. `from`
    // must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters because std::tolower is undefined for negative char values. Going byte by
    // byte keeps the length, so a length measured in the lowered copy holds for the original too.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

IDataLoadRequester* FindDataLoadRequester(std::string& error) {
    if (!Hollin::ApplicationContext::GetContext()) {
        error = "no container to ask for the bundle requester";
        return nullptr;
    }
    if (IDataLoadRequester* requester = Hollin::Beans::Find<IDataLoadRequester>()) return requester;
    error = "no bundle requester in the container";
    return nullptr;
}

// Nothing comes back both for a bundle that is not loaded and for an asset it lacks;
// LoadLocalizationFile treats the two alike and tries again.
std::optional<std::string> ReadFromBundle(IDataLoadRequester& requester, const std::string& bundlePath, const std::string& assetName) {
    auto loader = requester.GetLoadedData(bundlePath);
    if (!loader) return std::nullopt;
    return loader->LoadText(assetName);
}

std::optional<std::string> ReadBuiltInCopy(const std::string& bundlePath, const std::string& assetName) {
    // For the table itself this asks for "Configs/common/localization/Localization".
    return engine::Resources::LoadText("Configs/" + bundlePath + "/" + assetName);
}

std::string Unescape(std::string_view cell) {
    std::string out(cell);
    // Quotes are taken in pairs from the left, so four in a row become two, not one.
    ReplaceAll(out, "\"\"", "\"");
    ReplaceAll(out, "\\n", "\n");
    return out;
}

// `languages` may be left partly filled when this throws, which is why TryParse passes a local
// vector and takes it over on success.
ParsedTable ParseToDictionary(const std::string& text, std::vector<std::string>& languages) {
    using CSVParser::CSVException;
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    const auto& header = table.HeaderValues();
    if (!header.Columns) throw CSVException("the table has no line of column names");
    bool hasId = false;
    languages.clear();
    for (const auto& column : *header.Columns) {
        if (column.title == "ID") {
            hasId = true;
        } else if (!column.title.empty()) {
            if (std::find(languages.begin(), languages.end(), column.title) != languages.end())
                engine::Debug::LogError("Localization >>> the language " + column.title + " has two columns; the first is read");
            else
                languages.push_back(column.title);
        }
    }
    if (!hasId) throw CSVException("the table has no \"ID\" column");
    if (languages.empty()) throw CSVException("the table has no language column");
    // {"de", "en", "fr"} becomes {"en", "de", "fr"}. The front entry is what GetDeviceLang falls
    // back on and what Keys() reads as grid row 0; a table without "en" has its first language
    // there.
    std::stable_partition(languages.begin(), languages.end(), [](const std::string& code) { return code == "en"; });

    const int idColumn = table.GetColumnIndex("ID");
    // Looked up after the reordering, so that columns[i] belongs to languages[i].
    std::vector<int> columns;
    for (const auto& language : languages) columns.push_back(table.GetColumnIndex(language));

    ParsedTable parsed;
    for (const auto& row : table.Rows()) {
        std::string key = CSVParser::ParseValue::String(row[idColumn]);
        // Blank lines between groups of keys are not rows.
        if (key.empty()) continue;
        // The first row with a key wins; later ones are logged and dropped.
        if (parsed.contains(key)) {
            engine::Debug::LogError("Localization >>> id " + key + " is already contains in dictionary");
            continue;
        }
        auto& texts = parsed[key];
        for (std::size_t i = 0; i < languages.size(); ++i) {
            CSVParser::Cell cell = row[columns[i]];
            // An empty cell still gets an entry, so a known key without a translation shows as
            // empty text and not as "#key#".
            texts.emplace(languages[i], cell && !cell->empty() ? Unescape(*cell) : std::string());
        }
    }
    return parsed;
}

Array2D<std::string> ParseGrid(const std::string& text, const std::vector<std::string>& languages) {
    CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
    // Sized languages by data rows, so Columns() below is the number of table rows. No row is
    // skipped here: those with a blank or repeated ID, which the dictionary leaves out, keep their
    // index.
    Array2D<std::string> grid(languages.size(), languages.empty() ? 0 : static_cast<std::size_t>(table.RowsCount()));
    for (std::size_t language = 0; language < languages.size(); ++language) {
        const int column = table.GetColumnIndex(languages[language]);
        for (std::size_t row = 0; row < grid.Columns(); ++row) {
            CSVParser::Cell cell = table.Rows()[row][column];
            grid(language, row) = cell ? Unescape(*cell) : std::string();
        }
    }
    return grid;
}

WordComparier::WordComparier(std::string_view word) : m_Word(Lower(word)) {}

// For the word "art" in "Smart cart" the first hold is at 2 and the run starts at 0. The hold at 7
// lies behind a space and is out of reach, so the run is "smart" and the result 5.
std::optional<std::size_t> WordComparier::MatchLength(std::string_view text) const {
    const std::string lower = Lower(text);
    const std::size_t first = lower.find(m_Word);
    if (first == std::string::npos) return std::nullopt;
    std::size_t start = first;
    while (start > 0 && IsWordChar(lower[start - 1])) --start;
    // The leading run is greedy: the last hold it can reach decides where the match ends.
    std::size_t hold = first;
    for (std::size_t next = lower.find(m_Word, hold + 1); next != std::string::npos; next = lower.find(m_Word, next + 1)) {
        bool reachable = true;
        for (std::size_t i = start; i < next && reachable; ++i) reachable = IsWordChar(lower[i]);
        if (!reachable) break;
        hold = next;
    }
    std::size_t end = hold + m_Word.size();
    while (end < lower.size() && IsWordChar(lower[end])) ++end;
    return end - start;
}

// For "art", the cell "art" (3) comes before "cart" (4), and both come before "map", which lacks
// the word.
int WordComparier::Compare(const WordInfo& a, const WordInfo& b) const {
    const auto lengthA = MatchLength(a.Word), lengthB = MatchLength(b.Word);
    if (!lengthA && !lengthB) return 0;
    if (!lengthA) return 1;
    if (!lengthB) return -1;
    return *lengthA < *lengthB ? -1 : (*lengthA > *lengthB ? 1 : 0);
}

int SearchIndexOf(const Array2D<std::string>& grid, std::string_view word) {
    auto cells = Matrix::ToList<std::string, WordInfo>(grid, [](int x, int y, const std::string& source) { return WordInfo{x, y, source}; });
    // 0 is also a valid row, so the result alone does not tell a hit in the first row from an
    // empty grid.
    if (cells.empty()) return 0;
    WordComparier comparier(word);
    // The first of the best, as a stable sort would put it.
    auto best = std::min_element(cells.begin(), cells.end(),
                                 [&](const WordInfo& a, const WordInfo& b) { return comparier.Compare(a, b) < 0; });
    // When no cell holds the word, they all compare equal and min_element gives the first cell.
    return best->X;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

}  // namespace Localization::Detail
