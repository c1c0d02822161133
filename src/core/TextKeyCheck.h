#pragma once
// Whether the localization table has a key, asked without the error an unknown key's lookup
// logs: for code that builds keys at run time and falls back to a more general one. The table
// plugs its check in at start (next to the text lookup of TextLocalizer); without it a key is
// known when its lookup gives a text other than "#key#".
#include <functional>
#include <string>

class TextKeyCheck {
public:
    using Function = std::function<bool(const std::string& key)>;
    static bool Has(const std::string& key);
    // An empty function unplugs the table.
    static void Set(Function has);
};
