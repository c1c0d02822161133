#pragma once
// Localized text by key for the core's own texts (durations, loading tips, sized texts) and
// for code tested without the table. The core cannot read the data layer's localization
// table, so the table plugs its lookup in here at start; without it a key reads as "#key#",
// as an unknown key does.
#include <functional>
#include <string>

class TextLocalizer {
public:
    using Function = std::function<std::string(const std::string& key)>;
    static std::string Localize(const std::string& key);
    // An empty function unplugs the table.
    static void Set(Function localize);
};
