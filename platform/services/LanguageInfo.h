#pragma once
// The player's preferred language, as a phone's settings would give it: the `--language`
// option of mine, then the process locale (LANGUAGE, then the first of LC_ALL, LC_MESSAGES,
// LANG that is set).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class LanguageInfo {
public:
    // Reads one environment variable; tests replace it.
    using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

    // The most preferred of `codes` ("en", "de", "pt-BR"): the first wish that matches a code
    // exactly, else by its language alone ("de_AT" takes "de"); with no match "en" when
    // offered, else the first code. Empty only for an empty list.
    static std::string GetPreferredLanguage(const std::vector<std::string>& codes);
    // The first wish ("de-AT"), or "en" when there is none.
    static std::string GetMainLanguage();
    // The wishes in order, normalised to "xx" or "xx-YY"; "C" and "POSIX" are not wishes.
    static std::vector<std::string> PreferredLanguages();

    // The `--language` option; empty clears it.
    static void SetOverride(std::string code);
    // nullptr puts std::getenv back.
    static void SetEnvironmentReader(EnvironmentReader reader);

    // "de_DE.UTF-8@euro" -> "de-DE"; empty for "C", "POSIX" and what is not a language tag.
    static std::string Normalize(std::string_view locale);
};

}  // namespace services
