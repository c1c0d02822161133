#pragma once
// The device's system language, as a phone reports it: one of a fixed list of languages, or
// Unknown when the device does not determine one. Read from the player's first language wish.
#include <string_view>

namespace services {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
    Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
    Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

const char* ToString(SystemLanguage language);
// "de-AT" -> German, "zh-TW" -> ChineseTraditional; Unknown for what is not on the list.
SystemLanguage SystemLanguageFromCode(std::string_view code);
// The language of the player's first wish (see LanguageInfo), Unknown when there is none.
SystemLanguage CurrentSystemLanguage();

}  // namespace services
