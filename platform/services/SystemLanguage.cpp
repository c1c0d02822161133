/*
 * Maps language codes to the SystemLanguage list and its values to names. A code is normalized and
 * lower-cased, then cut at the first hyphen; the part before it is looked up in kCodes. Chinese
 * with a region or script is decided before the table, because there the rest of the tag matters.
 * CurrentSystemLanguage feeds the player's first wish through the same path.
 */
#include "platform/services/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/services/LanguageInfo.h"

namespace services {

namespace {
// One row of the lookup table: a lower-case primary code and the language it stands for.
struct Entry {
    const char* code;
    SystemLanguage language;
};
// Several codes may lead to one language, as "he" and "iw" do for Hebrew, or "no", "nb" and "nn"
// for Norwegian. Codes must be lower case, since the lookup compares them with a lower-cased tag.
// The two regional Chinese values have no row; SystemLanguageFromCode picks them itself.
constexpr Entry kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // Taking the character as unsigned char matters: std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

// The names are string literals, so the pointer stays valid for the whole run and must not be
// freed. A language added to the enum needs its own case here, or it is reported as "Unknown".
const char* ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans: return "Afrikaans";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Basque: return "Basque";
        case SystemLanguage::Belarusian: return "Belarusian";
        case SystemLanguage::Bulgarian: return "Bulgarian";
        case SystemLanguage::Catalan: return "Catalan";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::Czech: return "Czech";
        case SystemLanguage::Danish: return "Danish";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Estonian: return "Estonian";
        case SystemLanguage::Faroese: return "Faroese";
        case SystemLanguage::Finnish: return "Finnish";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Greek: return "Greek";
        case SystemLanguage::Hebrew: return "Hebrew";
        case SystemLanguage::Hungarian: return "Hungarian";
        case SystemLanguage::Icelandic: return "Icelandic";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Latvian: return "Latvian";
        case SystemLanguage::Lithuanian: return "Lithuanian";
        case SystemLanguage::Norwegian: return "Norwegian";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Romanian: return "Romanian";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::SerboCroatian: return "SerboCroatian";
        case SystemLanguage::Slovak: return "Slovak";
        case SystemLanguage::Slovenian: return "Slovenian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Swedish: return "Swedish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Ukrainian: return "Ukrainian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Hindi: return "Hindi";
        // Breaks out to the shared return below, which also serves a value outside the enum.
        case SystemLanguage::Unknown: break;
    }
    return "Unknown";
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    const std::string tag = LowerCase(LanguageInfo::Normalize(code));
    if (tag.empty()) return SystemLanguage::Unknown;
    // Without a hyphen find gives npos and substr keeps the whole tag: "de" stays "de", and
    // "de-at" becomes "de".
    const std::string primary = tag.substr(0, tag.find('-'));
    // A bare "zh" skips this branch and finds the plain Chinese row in the table. Anything longer
    // has its hyphen at index 2, because primary ended there, so substr(3) starts right after it
    // and cannot run past the end.
    if (primary == "zh" && tag.size() > 2) {
        const std::string region = tag.substr(3);
        // "zh-tw" leaves "tw" and gives ChineseTraditional, while "zh-cn" leaves "cn" and falls
        // through to ChineseSimplified.
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // A linear scan over the short table; primary is a std::string, so this compares the
    // characters and not the pointers.
    for (const Entry& entry : kCodes)
        if (primary == entry.code) return entry.language;
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    const auto wishes = LanguageInfo::PreferredLanguages();
    // Only the first wish counts: if it is not on the list the answer is Unknown, and later wishes
    // are not tried.
    return wishes.empty() ? SystemLanguage::Unknown : SystemLanguageFromCode(wishes.front());
}

}  // namespace services
