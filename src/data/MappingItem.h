#pragma once
// A node of a table's mapping tree: a group of a mapping line and the groups of the next
// mapping line that start inside it.
#include <string>

#include "core/TextUtility.h"
#include <string_view>
#include <utility>
#include <vector>

#include "data/TableColumnGroupInfo.h"

namespace CSVParser {

struct MappingItem {
    TableColumnGroupInfo groupInfo;
    int nestingIndex = 0;
    // By name, in line order; names are unique within one item.
    std::vector<std::pair<std::string, MappingItem>> nestedItems;

    const std::string& Name() const { return groupInfo.title; }
    int Column() const { return groupInfo.Start(); }
    const MappingItem* FindNested(std::string_view name) const {
        for (const auto& [key, item] : nestedItems)
            if (key == name) return &item;
        return nullptr;
    }
    // "title (start:end) [Nesting: n] [Childs: c]".
    std::string ToString() const {
        return TextUtility::Concat({groupInfo.ToString(), " [Nesting: ", std::to_string(nestingIndex), "] [Childs: ",
                                    std::to_string(nestedItems.size()), "]"});
    }
    bool operator==(const MappingItem&) const = default;
};

}  // namespace CSVParser
