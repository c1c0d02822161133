/*
 * Builds a full ranking out of a platform helper that names one language at a time. Each answer is
 * placed and removed from the candidates before the next question, and the last candidate takes
 * the last place unasked.
 */
#include "data/Localization/LanguageInfo.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/services/LanguageInfo.h"

namespace Localization {

std::vector<std::string> LanguageInfo::GetPreferredLanguages(const std::vector<std::string>& availableLanguages) {
    if (availableLanguages.size() < 2) return availableLanguages;
    return RankPreferredLanguages(availableLanguages);
}

std::vector<std::string> LanguageInfo::RankPreferredLanguages(std::vector<std::string> availableLanguages) {
    const std::size_t n = availableLanguages.size();
    if (n <= 1) engine::Debug::LogError("LanguageInfo >>> There is only one localization");
    // Without this return, n - 1 would wrap around and front() would read an empty vector.
    if (n == 0) return {};
    std::vector<std::string> ranked(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // For {"en", "de", "fr"} and the answer "de", the next question offers {"en", "fr"}; after
        // the answer "en", "fr" is left for the last place.
        std::string answer = GetPreferredLanguage(availableLanguages);
        ranked[i] = answer;
        auto it = std::find(availableLanguages.begin(), availableLanguages.end(), answer);
        // An answer outside the list keeps its place in the ranking, and no candidate is removed
        // for it.
        if (it == availableLanguages.end())
            engine::Debug::LogError("LanguageInfo >>> the collection availableLanguages is missing an element " + answer);
        else
            availableLanguages.erase(it);
    }
    ranked[n - 1] = availableLanguages.front();
    return ranked;
}

std::string LanguageInfo::GetPreferredLanguage(const std::vector<std::string>& availableLanguages) {
    std::string preferred = services::LanguageInfo::GetPreferredLanguage(availableLanguages);
    engine::Debug::Log("ANDROID Main language >>> " + services::LanguageInfo::GetMainLanguage());
    engine::Debug::Log("ANDROID Localization >>> " + preferred);
    return preferred;
}

}  // namespace Localization
