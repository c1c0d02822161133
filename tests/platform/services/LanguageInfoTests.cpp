/*
 * Checks how language wishes are read from the process locale and matched against the languages an
 * application offers. The fixture replaces the environment with a map and sets an optional
 * override, so results do not depend on the machine. The tables then compare first the ordered
 * wish list and afterwards the code chosen from it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/LanguageInfo.h"

namespace language_info_tests_file {

using services::LanguageInfo;

// A process locale made of the given variables; the option is cleared afterwards.
class LocaleTest : public ::testing::Test {
protected:
    void UseLocale(std::map<std::string, std::string> env, std::string option = {}) {
        // The reader owns its copy of the map, so it stays valid after this call returns. nullopt
        // means the variable is unset, which differs from set but empty.
        LanguageInfo::SetEnvironmentReader([env = std::move(env)](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
        LanguageInfo::SetOverride(std::move(option));
    }
    void TearDown() override {
        // Both settings are static, so without this they would carry over into the next test.
        LanguageInfo::SetEnvironmentReader(nullptr);
        LanguageInfo::SetOverride({});
    }
};

TEST_F(LocaleTest, WishesComeFromTheOptionThenLanguageThenTheFirstLocaleVariableSet) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string option;
        std::vector<std::string> wishes;
    };
    // Encodings and modifiers are cut off and "_" becomes "-": "it_IT@euro" gives "it-IT". "C" and
    // "POSIX" yield no wish, and a wish named twice is listed once, as "de" in the last row.
    const Case cases[] = {
        {{}, "", {}},
        {{{"LANG", "de_DE.UTF-8"}}, "", {"de-DE"}},
        {{{"LANG", "C"}, {"LC_ALL", "POSIX"}}, "", {}},
        // LC_ALL hides LC_MESSAGES and LANG; LANGUAGE lists several, before them.
        {{{"LANGUAGE", "fr_CA:fr:en"}, {"LC_ALL", "it_IT@euro"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, "", {"fr-CA", "fr", "en", "it-IT"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE"}}, "", {"pt-BR"}},
        {{{"LANG", "de_DE"}}, "ru", {"ru", "de-DE"}},
        // What is not a language is no wish.
        {{{"LANGUAGE", "::x:../etc"}, {"LANG", "en_US.UTF-8"}}, "", {"en-US"}},
        {{{"LANG", "de"}}, "de", {"de"}},
    };
    for (const auto& c : cases) {
        UseLocale(c.env, c.option);
        EXPECT_EQ(LanguageInfo::PreferredLanguages(), c.wishes) << (c.env.empty() ? "" : c.env.begin()->second);
    }
}

TEST_F(LocaleTest, ThePreferredLanguageIsAlwaysOneOfTheOfferedCodes) {
    struct Case {
        std::string lang;
        std::vector<std::string> codes;
        std::string preferred;
    };
    const std::vector<std::string> table = {"en", "de", "fr", "pt-BR"};
    // The order of the offered codes matters when neither a wish nor English matches. An empty
    // offer yields an empty string.
    const Case cases[] = {
        {"de_DE.UTF-8", table, "de"},   // by the language alone
        {"pt_BR", table, "pt-BR"},       // exact, whatever the separator
        {"pt_PT", table, "pt-BR"},       // the nearest there is
        {"ja_JP", table, "en"},          // nothing matches: English
        {"ja_JP", {"de", "fr"}, "de"},   // and without English, the first offered
        {"", table, "en"},
        {"de_DE", {}, ""},
    };
    for (const auto& c : cases) {
        UseLocale({{"LANG", c.lang}});
        EXPECT_EQ(LanguageInfo::GetPreferredLanguage(c.codes), c.preferred) << c.lang;
    }
    // "ja" is not in the table, so the next wish "fr" wins before LANG is considered. The main
    // language ignores the table and stays "ja".
    UseLocale({{"LANGUAGE", "ja:fr"}, {"LANG", "de_DE"}});
    EXPECT_EQ(LanguageInfo::GetPreferredLanguage(table), "fr");
    EXPECT_EQ(LanguageInfo::GetMainLanguage(), "ja");
    UseLocale({{"LANG", "de_DE"}}, "fr");
    EXPECT_EQ(LanguageInfo::GetPreferredLanguage(table), "fr");
    // With no wish at all the main language falls back to "en".
    UseLocale({});
    EXPECT_EQ(LanguageInfo::GetMainLanguage(), "en");
}

}  // namespace
