/*
 * Tests how BriefcaseConfig is read from JSON: which "$type" names create a record, how rarities
 * and chances are converted, and how a briefcase is found by id. Most tests build a small document
 * and pass it to FromJsonText, which returns null and fills the error text when it refuses. The
 * last one reads the config shipped with the game, so a change to that data can fail it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseConfigParser.h"
#include "platform/engine/Resources.h"

namespace briefcase_config_tests_file {

// The type is pasted into the JSON without escaping, so it must not contain quotes or backslashes.
// One rarity is given as text and the other as a number, so that both forms are read.
std::string OneInfo(const std::string& type) {
    return R"({"briefcasesInfo": [{"$type": ")" + type + R"(", "id": "Rary", "typeRandomizer": "simple",
        "chances": [{"rarity": "Zedo", "chance": 3}, {"rarity": 1, "chance": 2}], "fragmentsCountChances": [{"count": 4, "chance": 0.5}]}]})";
}

TEST(BriefcaseConfigTest, OnlyTheTwoBriefcaseKindsAreMadeWhateverTheQualifier) {
    struct Case {
        std::string type;
        bool accepted;
        bool special;
    };
    // Whatever follows the comma is ignored, with or without a space, but the name before it must
    // match in full: BriefcaseInfoX is refused though it begins with an accepted name.
    const std::vector<Case> cases{
        {"SuperManagerFragments.Briefcases.BriefcaseInfo", true, false},
        {"SuperManagerFragments.Briefcases.BriefcaseInfo, Game", true, false},
        {"SuperManagerFragments.Briefcases.BriefcaseSpecialInfo,Game", true, true},
        {"SuperManagerFragments.Briefcases.BriefcaseInfoX", false, false},
        {"Rewards.CurrencyReward, Game", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto config = BriefcaseConfig::FromJsonText(OneInfo(c.type), &error);
        // This must be an ASSERT, as the lines below use config on the strength of c.accepted.
        ASSERT_EQ(config != nullptr, c.accepted) << c.type;
        if (!config) {
            EXPECT_NE(error.find("names no briefcase record kind"), std::string::npos) << error;
            continue;
        }
        const IBriefcaseInfo* info = config->GetBriefcaseInfo("Rary");
        ASSERT_TRUE(info);
        // Both kinds come back as IBriefcaseInfo, so the cast is what tells which class was
        // created.
        EXPECT_EQ(dynamic_cast<const BriefcaseSpecialInfo*>(info) != nullptr, c.special) << c.type;
        ASSERT_EQ(info->Chances().size(), 2u);
        EXPECT_EQ(info->Chances()[0].Rarity(), ManagerRarity::Zedo);
        // The number 1 stands for the member whose last letter is the Cyrillic "у"; typing it with
        // a Latin "y" names something else and won't compile.
        EXPECT_EQ(info->Chances()[1].Rarity(), ManagerRarity::Rarу);
        EXPECT_EQ(info->Chances()[0].Weight(), 3.f);
        ASSERT_EQ(info->FragmentsCountChance().size(), 1u);
        EXPECT_EQ(info->FragmentsCountChance()[0].m_Count, 4);
        EXPECT_FLOAT_EQ(info->FragmentsCountChance()[0].Weight(), 0.5f);
    }
}

TEST(BriefcaseConfigTest, BrokenDocumentsAreRefusedWithTheirReason) {
    // The texts fail at different depths: no JSON at all, an array as the root, a number in place
    // of the list, a record with no "$type", and an id of the wrong type.
    for (const char* text : {"", "[]", R"({"briefcasesInfo": 3})", R"({"briefcasesInfo": [{"id": "Common"}]})",
                             R"({"briefcasesInfo": [{"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": 5}]})"}) {
        std::string error;
        EXPECT_FALSE(BriefcaseConfig::FromJsonText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    BriefcaseConfigParser parser;
    // The parser reports the refusal through Success in its result instead of a null pointer.
    EXPECT_FALSE(parser.TryParse(OneInfo("Evil.Payload")).Success);
}

TEST(BriefcaseConfigTest, RarityTextsMustNameAMemberExactly) {
    struct Case {
        const char* text;
        ManagerRarity rarity;
    };
    // The bytes D1 83 are the UTF-8 form of the Cyrillic "у", so the all-Latin "Rary" matches no
    // member and becomes Common. A number in text form works while it is in range: "3" is
    // Legendary, but "4" is Common.
    for (const Case& c : std::vector<Case>{{"Common", ManagerRarity::Common},
                                           {"Rar\xD1\x83", ManagerRarity::Rarу},
                                           {"Zedo", ManagerRarity::Zedo},
                                           {"Legendary", ManagerRarity::Legendary},
                                           {"3", ManagerRarity::Legendary},
                                           {"Rary", ManagerRarity::Common},
                                           {"zedo", ManagerRarity::Common},
                                           {"4", ManagerRarity::Common}})
        EXPECT_EQ((BriefcaseChanceInfo{c.text, 1}.Rarity()), c.rarity) << c.text;
}

TEST(BriefcaseConfigTest, AnIdTheConfigLacksFallsBackToTheFirstAndAnIdListedTwiceKeepsTheFirst) {
    auto config = BriefcaseConfig::FromJsonText(R"({"briefcasesInfo": [
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Common", "typeRandomizer": "simple"},
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Zedo", "typeRandomizer": "Zedo"},
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Zedo", "typeRandomizer": "simple"}]})",
                                                nullptr);
    ASSERT_TRUE(config);
    // The two Zedo records differ only in typeRandomizer, so "Zedo" here proves that the first was
    // kept; the second would give "simple".
    EXPECT_EQ(config->GetBriefcaseInfo("Zedo")->TypeRandomizer(), "Zedo");
    // An unknown id returns the first record, not null, so a misspelt id goes unnoticed by the
    // caller.
    EXPECT_EQ(config->GetBriefcaseInfo("Rary")->Id(), "Common");
}

TEST(BriefcaseConfigTest, TheShippedConfigHasTheThreeBriefcases) {
    auto text = engine::Resources::LoadText("Configs/common/balance/BriefcaseConfig");
    ASSERT_TRUE(text);
    std::string error;
    auto config = BriefcaseConfig::FromJsonText(*text, &error);
    ASSERT_TRUE(config) << error;
    std::vector<std::string> ids;
    for (const auto& info : config->Infos()) ids.push_back(info->Id() + "/" + info->TypeRandomizer());
    // Order counts as well as content: the first entry is the one that unknown ids fall back to,
    // so moving Common from the front would change what they get.
    EXPECT_EQ(ids, (std::vector<std::string>{"Common/simple", "Rary/simple", "Zedo/Zedo"}));
}

}  // namespace
