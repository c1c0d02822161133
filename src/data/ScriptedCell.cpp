#include "data/ScriptedCell.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/TextUtility.h"
#include "data/CSVException.h"

namespace CSVParser {

namespace {
[[noreturn]] void Malformed(std::string_view text, std::string_view why) {
    throw CSVException(TextUtility::Concat({"Scripted cell \"", text, "\": ", why}));
}
}  // namespace

std::vector<std::string> ScriptedBlock::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(parametres.size());
    for (const auto& [k, v] : parametres) keys.push_back(k);
    return keys;
}

ScriptedCell::ScriptedCell(std::string_view text) { Read(text); }

void ScriptedCell::Read(std::string_view text) {
    parametres.clear();
    blocks.clear();
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos) {
        name.assign(text);
        return;
    }
    const std::size_t close = text.rfind('}');
    if (close == std::string_view::npos || close < open) Malformed(text, "no closing brace");
    name.assign(text.substr(0, open));
    std::string_view elements = text.substr(open + 1, close - open - 1);

    // The cell itself is the first block, read straight into its own parameters; "#" elements
    // open the next ones.
    bool inCell = true;
    std::string blockName;
    Parameters blockParameters;
    Parameters* current = &parametres;
    // One allocation for the usual cell without blocks (none when the cell read before had room).
    current->reserve(static_cast<std::size_t>(std::count(elements.begin(), elements.end(), '|')) + 1);
    auto closeBlock = [&] {
        if (inCell) {
            inCell = false;
        } else {
            if (GetBlock(blockName)) Malformed(text, TextUtility::Concat({"block ", blockName, " is given twice"}));
            blocks.emplace_back(blockName, std::move(blockParameters));
            blockParameters = {};
        }
        current = &blockParameters;
    };
    // One walk over the elements: each ends at its "|", and its first two ":" are noted on the
    // way (a title cell has a handful of short elements, for which a search call apiece costs
    // more than the walk).
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        std::size_t colon = std::string_view::npos;
        std::size_t nextColon = std::string_view::npos;
        for (; end < elements.size() && elements[end] != '|'; ++end) {
            if (elements[end] != ':') continue;
            if (colon == std::string_view::npos)
                colon = end;
            else if (nextColon == std::string_view::npos)
                nextColon = end;
        }
        const std::string_view piece = elements.substr(start, end - start);
        if (piece.empty()) Malformed(text, "empty element");
        if (piece.front() == '#') {
            closeBlock();
            blockName = std::string(piece);
        } else {
            if (colon == std::string_view::npos) Malformed(text, TextUtility::Concat({"element \"", piece, "\" has no value"}));
            const std::string_view key = elements.substr(start, colon - start);
            // Further parts are not part of the value.
            const std::size_t valueEnd = nextColon == std::string_view::npos ? end : nextColon;
            const std::string_view value = elements.substr(colon + 1, valueEnd - colon - 1);
            for (const auto& [k, v] : *current)
                if (k == key) Malformed(text, TextUtility::Concat({"key ", key, " is given twice"}));
            current->emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(value));
        }
        if (end == elements.size()) break;
        start = end + 1;
    }
    closeBlock();
}

std::vector<std::string> ScriptedCell::BlockKeys() const {
    std::vector<std::string> keys;
    keys.reserve(blocks.size());
    for (const auto& b : blocks) keys.push_back(b.Name());
    return keys;
}

const ScriptedBlock* ScriptedCell::GetBlock(std::string_view blockName) const {
    for (const auto& b : blocks)
        if (b.Name() == blockName) return &b;
    return nullptr;
}

}  // namespace CSVParser
