#include "data/ScriptedCell.h"

#include <algorithm>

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

ScriptedCell::ScriptedCell(std::string_view text) {
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos) {
        name = std::string(text);
        return;
    }
    const std::size_t close = text.rfind('}');
    if (close == std::string_view::npos || close < open) Malformed(text, "no closing brace");
    name = std::string(text.substr(0, open));
    std::string_view elements = text.substr(open + 1, close - open - 1);

    // The cell itself is the first block; "#" elements open the next ones.
    bool inCell = true;
    std::string blockName;
    Parameters current;
    // One allocation for the usual cell without blocks.
    current.reserve(static_cast<std::size_t>(std::count(elements.begin(), elements.end(), '|')) + 1);
    auto closeBlock = [&] {
        if (inCell) {
            parametres = std::move(current);
            inCell = false;
        } else {
            if (GetBlock(blockName)) Malformed(text, TextUtility::Concat({"block ", blockName, " is given twice"}));
            blocks.emplace_back(blockName, std::move(current));
        }
        current = {};
    };
    for (;;) {
        const std::size_t bar = elements.find('|');
        const std::string_view piece = elements.substr(0, bar);
        if (piece.empty()) Malformed(text, "empty element");
        if (piece.front() == '#') {
            closeBlock();
            blockName = std::string(piece);
        } else {
            const std::size_t colon = piece.find(':');
            if (colon == std::string_view::npos) Malformed(text, TextUtility::Concat({"element \"", piece, "\" has no value"}));
            const std::string_view key = piece.substr(0, colon);
            std::string_view value = piece.substr(colon + 1);
            value = value.substr(0, value.find(':'));  // further parts are not part of the value
            for (const auto& [k, v] : current)
                if (k == key) Malformed(text, TextUtility::Concat({"key ", key, " is given twice"}));
            current.emplace_back(std::string(key), std::string(value));
        }
        if (bar == std::string_view::npos) break;
        elements.remove_prefix(bar + 1);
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
