#pragma once
// Localized text by key for the core's widgets. The localization table plugs itself in when
// it is ready; until then a key reads as "#key#", as an unknown key does.
#include <functional>
#include <string>

class TextLocalizer {
public:
    using Function = std::function<std::string(const std::string& key)>;
    static std::string Localize(const std::string& key);
    // An empty function unplugs the table.
    static void Set(Function localize);
};
