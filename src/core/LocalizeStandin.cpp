/*
 * Localize asks the one registered lookup, or the built-in English table while none is set, and
 * wraps a key without text in "#" signs.
 */
#include "core/LocalizeStandin.h"

namespace {
LocalizeStandin::Lookup& CurrentLookup() {
    static LocalizeStandin::Lookup lookup;
    return lookup;
}
}  // namespace

std::optional<std::string> LocalizeStandin::EnglishDefault(std::string_view key) {
    if (key == "Time_d") return "{0}d";
    if (key == "Time_h") return "{0}h";
    if (key == "Time_m") return "{0}m";
    if (key == "Time_s") return "{0}s";
    return std::nullopt;
}

std::string LocalizeStandin::Localize(std::string_view key) {
    auto& lookup = CurrentLookup();
    // A registered lookup replaces the English table entirely: when it returns nothing, the
    // defaults are not tried.
    std::optional<std::string> text = lookup ? lookup(key) : EnglishDefault(key);
    if (text) return *text;
    std::string missing;
    missing.reserve(key.size() + 2);
    missing.append("#").append(key).append("#");
    return missing;
}

void LocalizeStandin::SetLookup(Lookup lookup) { CurrentLookup() = std::move(lookup); }
