#pragma once
// The chests the shop sells and stores, from the data asset "Data/Shop/CheastConfigs".
#include <string>
#include <vector>

#include "progression/Cards/CheastConfig.h"

class CheastConfigs {
public:
    static constexpr const char* AssetName = "Data/Shop/CheastConfigs";

    // A broken chest is logged with its entry and left out; a broken file gives none.
    static std::vector<CheastConfig> Read(const std::string& text, const std::string& where);
    // The built-in asset; empty (logged) when it is missing.
    static std::vector<CheastConfig> LoadBuiltIn();
};
