/*
 * Opens briefcases in a running equipment scene and follows what one opening moves: tokens paid
 * from one record, a counter raised in another, and fragments that go to the store or unlock a
 * manager. The tests give tokens first, call OpenBriefcase, then read LastOpening and the records.
 * An opening that is refused must leave tokens and counters as they were. The last two tests skip
 * the controller and call the randomizers directly, so neither tokens nor counters take part
 * there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "SaveRoundTrip.h"
#include "equipment/Briefcases/BriefcaseRandomizer.h"
#include "equipment/Briefcases/BriefcaseZedoRandomizer.h"
#include "platform/engine/GameObject.h"
#include "world/Rewards/GrantsJournal.h"

namespace briefcase_opening_tests_file {

using namespace equipment_tests;

class BriefcaseOpeningTest : public EquipmentScene {
protected:
    // Tokens are kept per briefcase id, so tokens given for Common cannot pay for a Zedo opening.
    // In these tests one opening costs 20 of them.
    void Give(const std::string& key, int tokens) { m_Tokens->IncreaseFragments(key, tokens, "None"); }
    // The configuration found is dereferenced unchecked, so the id must be one that the managers'
    // table holds.
    ManagerRarity RarityOf(int id) { return m_Supers->FindConfigById(id)->m_Rarity; }
    // The game closes and starts again from its saves.
    void RestartFromSaves() {
        // All four records are taken through their saved form before Start runs, while the
        // controllers still hold the state being carried over. The managers' record goes to Start
        // and the other three to StartEquipment.
        auto tokens = testing_support::RoundTrip(m_DataDir, *m_Tokens->GetSave());
        auto fragments = testing_support::RoundTrip(m_DataDir, *m_Store->GetSave());
        auto counts = testing_support::RoundTrip(m_DataDir, *m_Briefcases->GetSave());
        auto managers = testing_support::RoundTrip(m_DataDir, *m_Supers->GetSave());
        Start(std::move(managers));
        StartEquipment(std::move(tokens), std::move(fragments), std::move(counts));
    }
};

TEST_F(BriefcaseOpeningTest, TheCounterWrapsAtTenAndMarksTheOpeningThatReachesIt) {
    struct Case {
        int before, opened, after;
        bool big;
    };
    // The counter keeps the sum modulo ten, and the opening is big when the sum reaches ten: 7 + 5
    // = 12 leaves 2 and is big, 4 + 5 = 9 stays below and is not. The pair 5 + 5 covers landing
    // exactly on ten with several opened at once.
    for (const Case& c : std::vector<Case>{{9, 1, 0, true}, {7, 5, 2, true}, {4, 5, 9, false}, {0, 1, 1, false}, {5, 5, 0, true}}) {
        auto record = std::make_unique<BriefcaseData>();
        record->SetCount("Common", c.before);
        m_Briefcases->Load(std::move(record));
        // Exactly the price is given, so the zero balance checked at the end proves both the cost
        // of 20 each and that nothing is left over for the next case.
        Give("Common", c.opened * 20);
        ASSERT_TRUE(m_Briefcases->OpenBriefcase("Common", c.opened)) << c.before << "+" << c.opened;
        EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase("Common"), c.after) << c.before << "+" << c.opened;
        EXPECT_EQ(m_Briefcases->LastOpening().m_IsBig, c.big) << c.before << "+" << c.opened;
        EXPECT_EQ(m_Briefcases->LastOpening().m_Results.size(), static_cast<std::size_t>(c.opened));
        EXPECT_EQ(m_Tokens->GetFragmentsCount("Common"), 0);
    }
}

TEST_F(BriefcaseOpeningTest, TooFewTokensOpenNothing) {
    // Five openings cost 100, so 99 is one token short. The refusal has to cover the whole batch:
    // the four openings that 99 could pay for are not made either.
    Give("Zedo", 99);
    int opened = 0;
    auto listen = m_Briefcases->OnBriefcaseOpen.Subscribe([&](const std::string&, int) { ++opened; });
    EXPECT_FALSE(m_Briefcases->OpenBriefcase("Zedo", 5));
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Zedo"), 99);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Sent("OpenDiplomat"), 0);
    EXPECT_EQ(Sent("GetFragment"), 0);
    EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase("Zedo"), 0);
}

TEST_F(BriefcaseOpeningTest, APaidOpeningSpendsReportsAndGrantsEveryResult) {
    Give("Common", 100);
    int opened = 0;
    // The expectations inside the callback prove nothing if it is never called, which is why it
    // also counts its calls and the count is checked after the opening.
    auto listen = m_Briefcases->OnBriefcaseOpen.Subscribe([&](const std::string& id, int count) {
        EXPECT_EQ(id, "Common");
        EXPECT_EQ(count, 5);
        ++opened;
    });
    int saves = 0;
    auto saved = m_Briefcases->OnForceSave().Subscribe([&] { ++saves; });
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Common", 5));
    EXPECT_EQ(opened, 1);
    // Five briefcases opened in one call ask for a single forced save.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Common"), 0);
    EXPECT_EQ(LastEvent("OpenDiplomat")->parameters, nlohmann::json({{"Try", 5}, {"Source", "Common"}}));
    // The same manager can be drawn more than once in a batch, so the counts are summed per id
    // before they are compared with the store, which holds one total per manager.
    std::map<int, int> won;
    for (const auto& result : m_Briefcases->LastOpening().m_Results) {
        EXPECT_EQ(result.Source(), "Briefcase");
        EXPECT_TRUE(result.Count() == 3 || result.Count() == 5) << result.Count();
        EXPECT_NE(result.Id(), 9) << "a manager sold in offers is never drawn";
        won[result.Id()] += result.Count();
    }
    for (const auto& [id, count] : won) EXPECT_EQ(m_Store->GetFragmentsCount(id), count) << id;
    // The event is sent once per result, not once per manager, so repeated draws do not lower the
    // number.
    EXPECT_EQ(Sent("GetFragment"), 5);
}

TEST_F(BriefcaseOpeningTest, ABigZedoOpeningPutsAnUnlockingZedoFirstAndASimpleOneDoesNot) {
    auto record = std::make_unique<BriefcaseData>();
    // Both counters start at 9, so five openings of either briefcase pass ten and are big (9 + 5 =
    // 14, leaving 4). The difference in results then comes from the type of randomizer alone.
    record->SetCount("Zedo", 9);
    record->SetCount("Common", 9);
    m_Briefcases->Load(std::move(record));
    Give("Zedo", 100);
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Zedo", 5));
    const auto& results = m_Briefcases->LastOpening().m_Results;
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].Id(), 3);
    EXPECT_EQ(results[0].Count(), 30);
    // The other four are drawn from the briefcase's tables: Common managers with 2 fragments.
    for (std::size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(RarityOf(results[i].Id()), ManagerRarity::Common);
        EXPECT_EQ(results[i].Count(), 2);
    }
    EXPECT_TRUE(m_Supers->GetSuperManager(3)->IsBuy());
    // The 30 fragments are used up by unlocking manager 3, so the manager is bought and the store
    // shows none left.
    EXPECT_EQ(m_Store->GetFragmentsCount(3), 0);

    // The same opening of a "simple" briefcase: five drawn results, no 30.
    Give("Common", 100);
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Common", 5));
    EXPECT_TRUE(m_Briefcases->LastOpening().m_IsBig);
    EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase("Common"), 4);
    for (const auto& result : m_Briefcases->LastOpening().m_Results) EXPECT_NE(result.Count(), 30);
}

TEST_F(BriefcaseOpeningTest, EveryTenthZedoOpeningGuaranteesItsZedoAcrossARestart) {
    // 200 tokens pay for exactly ten openings at 20. Nine are made before the restart, which
    // leaves 20 tokens and a counter of 9, and both must come back from the saves for the tenth to
    // be possible and big.
    Give("Zedo", 200);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(m_Briefcases->OpenBriefcase("Zedo", 1));
        EXPECT_FALSE(m_Briefcases->LastOpening().m_IsBig) << i;
    }
    RestartFromSaves();
    EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase("Zedo"), 9);
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Zedo"), 20);
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Zedo", 1));
    ASSERT_EQ(m_Briefcases->LastOpening().m_Results.size(), 1u);
    EXPECT_EQ(m_Briefcases->LastOpening().m_Results[0].Id(), 3);
    EXPECT_EQ(m_Briefcases->LastOpening().m_Results[0].Count(), 30);
    EXPECT_TRUE(m_Supers->GetSuperManager(3)->IsBuy());
    EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase("Zedo"), 0);
}

// Each paid opening goes into the journal of grants under its briefcase and its number among
// all openings, which the save keeps: a refused opening enters nothing, and the numbers go on
// after a restart instead of naming an opening again.
TEST_F(BriefcaseOpeningTest, EachPaidOpeningIsJournaledUnderItsNumberWhichARestartKeeps) {
    // The journal is created once and read again after the restart, so its entries from both runs
    // stand in one list.
    auto* journal = engine::GameObject::Create("Journal")->AddComponent<GrantsJournal>();
    journal->PreInit();
    journal->Load(nullptr);
    Give("Common", 60);
    Give("Zedo", 20);
    // Two briefcases opened in one call take one number, which is why the Zedo opening that
    // follows is number 2 and not 3.
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Common", 2));
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Zedo", 1));
    // The 20 Zedo tokens are already spent. The 20 Common tokens still held do not help, and the
    // refusal uses up no number, so the next paid opening is 3.
    EXPECT_FALSE(m_Briefcases->OpenBriefcase("Zedo", 1));
    RestartFromSaves();
    ASSERT_TRUE(m_Briefcases->OpenBriefcase("Common", 1));
    std::vector<std::string> names;
    for (const auto& entry : journal->Entries()) names.push_back(entry.kind + " " + entry.key);
    EXPECT_EQ(names, (std::vector<std::string>{"briefcase Common opening 1", "briefcase Zedo opening 2", "briefcase Common opening 3"}));
}

TEST_F(BriefcaseOpeningTest, ADrawThatFindsNothingSpendsNoToken) {
    // Legendary managers are all sold in offers, so a briefcase that can draw only them fails.
    m_Briefcases->SetConfig(Briefcases(R"({"briefcasesInfo": [
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Common", "typeRandomizer": "simple",
         "chances": [{"rarity": "Legendary", "chance": 1}], "fragmentsCountChances": [{"count": 2, "chance": 1}]},
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Rary", "typeRandomizer": "simple",
         "chances": [{"rarity": "Common", "chance": 1}], "fragmentsCountChances": []}]})"));
    // The 40 Common tokens would pay for both openings, so its refusal comes from the draw. Common
    // finds no manager to draw, while the other briefcase has managers but an empty table of
    // fragment counts.
    Give("Common", 40);
    Give("Rary", 40);
    for (const char* id : {"Common", "Rary"}) {
        EXPECT_FALSE(m_Briefcases->OpenBriefcase(id, 2)) << id;
        EXPECT_EQ(m_Tokens->GetFragmentsCount(id), 40) << id;
        EXPECT_EQ(m_Briefcases->GetCountOpenBriefcase(id), 0) << id;
    }
    EXPECT_EQ(Sent("OpenDiplomat"), 0);
    EXPECT_TRUE(m_Store->Record().m_SuperManagerFragments.empty());
}

TEST_F(BriefcaseOpeningTest, DrawsFollowTheChanceTablesOverSeededOpenings) {
    // Chances are weights, not percentages: counts 1 and 4 weigh 3 and 1, which gives 0.75 and
    // 0.25. The rarity weighing 25 ends in the Cyrillic letter U+0443, as the enumerator does,
    // while the briefcase "Latin" spells it with a Latin y.
    auto config = Briefcases(R"({"briefcasesInfo": [
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Common", "typeRandomizer": "simple",
         "chances": [{"rarity": "Common", "chance": 70}, {"rarity": "Rarу", "chance": 25}, {"rarity": "Zedo", "chance": 5}],
         "fragmentsCountChances": [{"count": 1, "chance": 3}, {"count": 4, "chance": 1}]},
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Latin", "typeRandomizer": "simple",
         "chances": [{"rarity": "Rary", "chance": 1}], "fragmentsCountChances": [{"count": 1, "chance": 1}]}]})");
    const auto& managers = m_Supers->ManagersConfig()->Configs();
    BriefcaseRandomizer randomizer;
    const int draws = 20000;
    std::map<ManagerRarity, int> rarities;
    std::map<int, int> counts, commons;
    // 4000 seeds with five results each make the 20000 draws. Seeding the shared source before
    // each call makes the run repeatable, so the tolerances below cannot fail now and then by
    // chance.
    for (int seed = 1; seed <= draws / 5; ++seed) {
        RandomSource::Shared().Seed(static_cast<std::uint32_t>(seed));
        auto results = randomizer.GetResult(managers, *config->GetBriefcaseInfo("Common"), 5, false);
        ASSERT_TRUE(results);
        for (const auto& result : *results) {
            ++rarities[RarityOf(result.Id())];
            ++counts[result.Count()];
            if (RarityOf(result.Id()) == ManagerRarity::Common) ++commons[result.Id()];
        }
    }
    auto share = [draws](int n) { return static_cast<double>(n) / draws; };
    EXPECT_NEAR(share(rarities[ManagerRarity::Common]), 0.70, 0.015);
    EXPECT_NEAR(share(rarities[ManagerRarity::Rarу]), 0.25, 0.015);
    EXPECT_NEAR(share(rarities[ManagerRarity::Zedo]), 0.05, 0.01);
    EXPECT_NEAR(share(counts[1]), 0.75, 0.015);
    EXPECT_NEAR(share(counts[4]), 0.25, 0.015);
    // Managers 1 and 5 are both Common with equal weights.
    EXPECT_NEAR(static_cast<double>(commons[1]) / (commons[1] + commons[5]), 0.5, 0.02);

    // The Latin "Rary" names no rarity and draws Common.
    auto latin = randomizer.GetResult(managers, *config->GetBriefcaseInfo("Latin"), 3, false);
    ASSERT_TRUE(latin);
    for (const auto& result : *latin) EXPECT_EQ(RarityOf(result.Id()), ManagerRarity::Common);
}

TEST_F(BriefcaseOpeningTest, TheZedoRandomizerCountsItsGuaranteeAmongTheZedoDraws) {
    auto config = Briefcases(R"({"briefcasesInfo": [
        {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Zedo", "typeRandomizer": "Zedo",
         "chances": [{"rarity": "Zedo", "chance": 1}], "fragmentsCountChances": [{"count": 6, "chance": 1}]}]})");
    // Each table has one entry, so no seed is needed. Of three results asked for, the guarantee
    // takes the first place with 30 and the table fills the other two with 6; the guarantee is not
    // added as a fourth.
    BriefcaseZedoRandomizer zedo;
    auto results = zedo.GetResult(m_Supers->ManagersConfig()->Configs(), *config->GetBriefcaseInfo("Zedo"), 3, true);
    ASSERT_TRUE(results);
    std::vector<int> fragments;
    for (const auto& result : *results) fragments.push_back(result.Count());
    EXPECT_EQ(fragments, (std::vector<int>{30, 6, 6}));
    auto plain = zedo.GetResult(m_Supers->ManagersConfig()->Configs(), *config->GetBriefcaseInfo("Zedo"), 2, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)[0].Count(), 6);
}

}  // namespace
