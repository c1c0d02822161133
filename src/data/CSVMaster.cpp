/*
 * Builds a lookup from key to text out of two columns of a table, skipping regions and empty lines
 * while parsing.
 */
#include "data/CSVMaster.h"

#include "core/TextUtility.h"
#include "platform/engine/Log.h"

namespace CSVParser {

std::unordered_map<std::string, std::string> CSVMaster::ParseLocalization(std::string csv, int keyCol, int localeCol, bool lowercase) {
    return ParseLocalization(std::move(csv), keyCol, localeCol, TableLayout::WithColumnNames(), lowercase);
}

std::unordered_map<std::string, std::string> CSVMaster::ParseLocalization(std::string csv, int keyCol, int localeCol, TableLayout layout,
                                                                          bool /*lowercase: keys are always stored in lower case*/) {
    const CSVTable table = ParseCSV(std::move(csv), layout, SkipInfo::NoRegionsOrEmpty());
    std::unordered_map<std::string, std::string> texts;
    for (const auto& row : table.Rows()) {
        const Cell key = row[keyCol];
        if (!key || key->empty()) continue;
        std::string lower(*key);
        // Only ASCII letters change; the bytes of other UTF-8 characters stay as they are.
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Compared after lowering, so "Play" and "PLAY" are the same key and the first row wins.
        if (texts.contains(lower)) {
            engine::Debug::Log(TextUtility::Concat({"Localization contains key ", *key}));
            continue;
        }
        // A missing cell is stored as empty text, so its key still exists. The text is copied
        // because the cells look into the table, which ends with this call.
        texts.emplace(std::move(lower), std::string(row[localeCol].value_or(std::string_view())));
    }
    return texts;
}

}  // namespace CSVParser
