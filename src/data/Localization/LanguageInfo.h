#pragma once
// Ranks the languages a table offers by the player's preference, asking the platform's
// language helper.
#include <string>
#include <vector>

namespace Localization {

class LanguageInfo {
public:
    // Fewer than two codes come back as they are, without asking the platform.
    static std::vector<std::string> GetPreferredLanguages(const std::vector<std::string>& availableLanguages);
    // The same number of codes, most preferred first; the platform is asked once per place
    // but the last, each time without the codes already placed.
    static std::vector<std::string> RankPreferredLanguages(std::vector<std::string> availableLanguages);
    static std::string GetPreferredLanguage(const std::vector<std::string>& availableLanguages);
};

}  // namespace Localization
