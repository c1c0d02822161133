/*
 * Maps a system language to one fixed country code with a plain switch and keeps no state.
 * RegionController calls it when it has no region from geo-IP, and the code it returns is then
 * published like a detected one.
 */
#include "content/liveops/SystemLanguageToRegionConverter.h"

namespace Common::Analytics {

std::string SystemLanguageToRegionConverter::ConvertToRegionCode(services::SystemLanguage language) {
    using L = services::SystemLanguage;
    // There is no default case, so a compiler can warn when a language is added to the enum but
    // not here. A value that matches no case reaches the final return.
    switch (language) {
        case L::Afrikaans: return "ZA";
        case L::Arabic: return "SA";
        // Several languages may share a country: Basque, Catalan and Spanish all give "ES".
        case L::Basque: return "ES";
        case L::Belarusian: return "BY";
        case L::Bulgarian: return "BG";
        case L::Catalan: return "ES";
        case L::Chinese: return "CN";
        case L::Czech: return "CZ";
        case L::Danish: return "DK";
        case L::Dutch: return "NL";
        case L::English: return "US";
        case L::Estonian: return "EE";
        case L::Faroese: return "XX";
        case L::Finnish: return "FI";
        case L::French: return "FR";
        case L::German: return "DE";
        case L::Greek: return "GR";
        case L::Hebrew: return "IL";
        case L::Hungarian: return "HU";
        case L::Icelandic: return "IS";
        case L::Indonesian: return "ID";
        case L::Italian: return "IT";
        case L::Japanese: return "JP";
        case L::Korean: return "KR";
        case L::Latvian: return "LV";
        case L::Lithuanian: return "LT";
        case L::Norwegian: return "NO";
        case L::Polish: return "PL";
        case L::Portuguese: return "PT";
        case L::Romanian: return "RO";
        // The only language that gives "RU", the one code for which ZedoLiveOpsUrlProvider looks
        // at the regional server; Belarusian and Ukrainian lead to the default.
        case L::Russian: return "RU";
        case L::SerboCroatian: return "XX";
        case L::Slovak: return "SK";
        case L::Slovenian: return "SI";
        case L::Spanish: return "ES";
        case L::Swedish: return "SE";
        case L::Thai: return "TH";
        case L::Turkish: return "TR";
        case L::Ukrainian: return "UA";
        case L::Vietnamese: return "VN";
        // Simplified gives the same code as plain Chinese, while Traditional gives "TW".
        case L::ChineseSimplified: return "CN";
        case L::ChineseTraditional: return "TW";
        case L::Hindi: return "XX";
        case L::Unknown: break;
    }
    return "XX";
}

}  // namespace Common::Analytics
