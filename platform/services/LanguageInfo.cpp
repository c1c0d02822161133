/*
 * Turns an optional override and the locale variables into an ordered list of language tags, and
 * picks from it the best of the codes a caller offers. Each lookup builds the list afresh, so a
 * changed override or reader counts from the next call. Override and reader live in one state
 * shared by the whole process.
 */
#include "platform/services/LanguageInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace services {

namespace {

struct State {
    std::string override;
    LanguageInfo::EnvironmentReader reader;
};

State& GetState() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static State state;
    return state;
}

std::optional<std::string> ReadEnvironment(const char* name) {
    auto& reader = GetState().reader;
    // A replaced reader's answer is passed on as it is, so it must return nullopt itself for a
    // variable that counts as unset.
    if (reader) return reader(name);
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Primary(std::string_view tag) {
    auto dash = tag.find('-');
    return Lower(tag.substr(0, dash));
}

void AddWish(std::vector<std::string>& wishes, std::string_view locale) {
    std::string tag = LanguageInfo::Normalize(locale);
    // A repeated wish keeps its first, more preferred place.
    if (!tag.empty() && std::find(wishes.begin(), wishes.end(), tag) == wishes.end()) wishes.push_back(std::move(tag));
}

}  // namespace

std::string LanguageInfo::Normalize(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string out;
    for (char c : locale) {
        if (c == '_') c = '-';
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return {};
        out.push_back(c);
    }
    // A language tag begins with its language: two or three letters.
    auto primary = out.substr(0, out.find('-'));
    // "english" fails here, as its first part has seven letters.
    if (primary.size() < 2 || primary.size() > 3 || out.size() > 35 ||
        !std::all_of(primary.begin(), primary.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return {};
    return out;
}

std::vector<std::string> LanguageInfo::PreferredLanguages() {
    std::vector<std::string> wishes;
    AddWish(wishes, GetState().override);
    // LANGUAGE adds wishes but does not end the search: "de_AT:en" with LANG "de_AT.UTF-8" gives
    // "de-AT", "en".
    if (auto list = ReadEnvironment("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            auto colon = rest.find(':');
            AddWish(wishes, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = ReadEnvironment(name)) {
            AddWish(wishes, *value);
            // The first variable that is set decides, even if it yields no wish: LC_ALL "C" hides
            // LANG "de_DE".
            break;
        }
    }
    return wishes;
}

std::string LanguageInfo::GetPreferredLanguage(const std::vector<std::string>& codes) {
    if (codes.empty()) return {};
    for (const std::string& wish : PreferredLanguages()) {
        // Both passes run for one wish before the next is tried. Wishes "de-AT", "en" with codes
        // "en", "de" give "de", although "en" would match exactly. The code is returned in the
        // caller's spelling.
        for (const std::string& code : codes)
            if (Lower(Normalize(code)) == Lower(wish)) return code;
        for (const std::string& code : codes)
            if (!code.empty() && Primary(Normalize(code)) == Primary(wish)) return code;
    }
    auto en = std::find(codes.begin(), codes.end(), "en");
    return en != codes.end() ? *en : codes.front();
}

std::string LanguageInfo::GetMainLanguage() {
    auto wishes = PreferredLanguages();
    return wishes.empty() ? std::string("en") : wishes.front();
}

void LanguageInfo::SetOverride(std::string code) { GetState().override = std::move(code); }

void LanguageInfo::SetEnvironmentReader(EnvironmentReader reader) { GetState().reader = std::move(reader); }

}  // namespace services
