#pragma once
// A cell of the form name{key:value|key:value|#Block|key:value}: the name, the cell's own
// parameters, and named blocks ("#" names) with parameters of their own. Header lines,
// title lines and some rule cells are written this way.
#include <string>
#include <string_view>
#include <vector>

#include "data/ScriptedBlock.h"

namespace CSVParser {

class ScriptedCell : public ScriptedBlock {
public:
    ScriptedCell() = default;
    // Throws CSVException for "{" without a closing "}", an empty element, an element without
    // ":", a key repeated in one block and a block name used twice.
    explicit ScriptedCell(std::string_view text);
    // The cell becomes the one `text` holds, reusing its room; throws as the constructor does,
    // leaving the cell unspecified.
    void Read(std::string_view text);

    int BlocksCount() const { return static_cast<int>(blocks.size()); }
    bool HasBlocks() const { return !blocks.empty(); }
    bool HasOwnValues() const { return !parametres.empty(); }
    std::vector<std::string> BlockKeys() const;
    // The block of that name (with its "#"), or nothing.
    const ScriptedBlock* GetBlock(std::string_view blockName) const;
    // In text order.
    const std::vector<ScriptedBlock>& GetAllBlocks() const { return blocks; }

private:
    std::vector<ScriptedBlock> blocks;
};

}  // namespace CSVParser
