#pragma once
// Stands in for the localization table of the data layer until that table registers its own
// lookup here. Until then a key reads its English default, or "#key#" when it has none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LocalizeStandin {
public:
    // The text of a key, or nothing when the table has no such key.
    using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

    // The text of `key`; an unknown key gives the key between two "#" signs.
    static std::string Localize(std::string_view key);
    // Replaces the lookup; an empty one brings back the English defaults.
    static void SetLookup(Lookup lookup);
    static std::optional<std::string> EnglishDefault(std::string_view key);
};
