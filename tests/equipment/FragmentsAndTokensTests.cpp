/*
 * Checks how super manager fragments, kept by numeric id, and briefcase tokens, kept by text key,
 * are granted, spent, saved and loaded again. Most checks call the stores directly, and the last
 * group sends rewards through the collectors container and looks for the result in the same
 * stores. Event listeners and the recorded analytics show the order of effects as well as the
 * totals. Tests on fragments have to mind that 30 of them unlock a manager that is not owned and
 * are spent on it, so those that only count stay below that or use ids outside the scene's
 * managers.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "EquipmentTestSupport.h"
#include "SaveRoundTrip.h"
#include "equipment/Rewards/BriefcaseFragmentsCollector.h"
#include "equipment/Rewards/FragmentsBriefcaseRewardViewConfigurator.h"
#include "equipment/Rewards/SuperManagerFragmentRewardViewConfigurator.h"
#include "equipment/Rewards/SuperManagerFragmentsCollector.h"
#include "supermanagers/SuperManagerConstant.h"
#include "world/Rewards/Configurators/FragmentsBriefcaseRewardConfigurator.h"
#include "world/Rewards/RewardCollectorsContainer.h"

namespace fragments_and_tokens_tests_file {

using namespace equipment_tests;

class FragmentsTest : public EquipmentScene {};

TEST_F(FragmentsTest, AGrantRaisesTheTotalThenReportsItAndTheListFormAddsEverythingFirst) {
    std::vector<std::string> calls;
    // Each entry notes how many reports had been sent when the event came, which makes the order
    // of event and report visible.
    auto listen = m_Store->OnAddSuperManagerFragments.Subscribe([&](int id, int total) {
        calls.push_back("event " + std::to_string(id) + "=" + std::to_string(total) + " after " + std::to_string(Sent("GetFragment")) + " reports");
    });
    m_Store->IncreaseFragments(5, 10, "Briefcase");
    // The single form raises its event first and reports afterwards, hence 0 reports at this
    // point.
    ASSERT_EQ(calls, std::vector<std::string>{"event 5=10 after 0 reports"});
    const auto* sent = LastEvent("GetFragment");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters, nlohmann::json({{"Amount", 10}, {"Source", "Briefcase"}, {"SuperId", 5}}));

    calls.clear();
    // Manager 5 starts from 10 and gets 2 and 3, so both of its events say 15 and neither says 12.
    // One report is left from the grant above, so the three events see 2, 3 and 4.
    m_Store->IncreaseFragments(std::vector<SuperManagerFragmentReward>{{5, 2, "Briefcase"}, {1, 4, "Briefcase"}, {5, 3, "Briefcase"}});
    // Every total is read after the whole batch was added; each report comes before its event.
    EXPECT_EQ(calls, (std::vector<std::string>{"event 5=15 after 2 reports", "event 1=4 after 3 reports", "event 5=15 after 4 reports"}));

    calls.clear();
    // A single reward object follows the order of the single form again: its event still sees 4
    // reports, and the fifth comes after it.
    m_Store->IncreaseFragments(SuperManagerFragmentReward{1, 1, "Briefcase"});
    EXPECT_EQ(calls, std::vector<std::string>{"event 1=5 after 4 reports"});
}

TEST_F(FragmentsTest, SpendingTakesOnlyWhatIsHeldAndAnEntryWithoutFragmentsStillCounts) {
    // Spending 0 fails while the id has no entry at all. The grant of 0 below creates the entry,
    // and from then on the same request succeeds.
    EXPECT_FALSE(m_Store->CheckTryDecrease(7, 0));
    EXPECT_FALSE(m_Store->TryDecreaseFragments(7, 0));
    m_Store->IncreaseFragments(7, 0, "None");
    EXPECT_TRUE(m_Store->CheckTryDecrease(7, 0));
    m_Store->IncreaseFragments(7, 20, "None");
    struct Case {
        int spend;
        bool spent;
        int left;
    };
    // The cases share one balance and depend on their order: 21 of 20 is refused and takes
    // nothing, 15 leaves 5, 5 leaves 0, and then even 1 is refused.
    for (const Case& c : std::vector<Case>{{21, false, 20}, {15, true, 5}, {5, true, 0}, {1, false, 0}}) {
        // The check comes before the spending and must leave the balance alone, or the spending
        // after it would give another result.
        EXPECT_EQ(m_Store->CheckTryDecrease(7, c.spend), c.spent) << c.spend;
        EXPECT_EQ(m_Store->TrySpendFragments(7, c.spend), c.spent) << c.spend;
        EXPECT_EQ(m_Store->GetFragments(7), c.left) << c.spend;
    }
}

TEST_F(FragmentsTest, ThirtyFragmentsOfAManagerNotOwnedUnlockItAndAreSpentOnIt) {
    // 29 unlock nothing.
    m_Store->IncreaseFragments(1, 29, "Briefcase");
    EXPECT_FALSE(m_Supers->GetSuperManager(1)->IsBuy());
    EXPECT_EQ(m_Store->GetFragmentsCount(1), 29);
    // The 30th does, and leaves nothing.
    m_Store->IncreaseFragments(1, 1, "Briefcase");
    EXPECT_TRUE(m_Supers->GetSuperManager(1)->IsBuy());
    EXPECT_EQ(m_Store->GetFragmentsCount(1), 0);
    // An owned manager keeps all of them for its stars.
    m_Store->IncreaseFragments(1, 200, "Briefcase");
    // The price is taken only for the unlock itself, so an owned manager with far more than 30
    // loses none.
    EXPECT_EQ(m_Store->GetFragmentsCount(1), 200);
    // One batch from 0 to 35 unlocks once and leaves 5.
    m_Store->IncreaseFragments(std::vector<SuperManagerFragmentReward>{{2, 20, "Briefcase"}, {2, 15, "Briefcase"}});
    // Both rewards of the batch raise an event, yet the price is paid once: 20 + 15 - 30 = 5.
    EXPECT_TRUE(m_Supers->GetSuperManager(2)->IsBuy());
    EXPECT_EQ(m_Store->GetFragmentsCount(2), 5);
    // Managers 1 and 2 are the two owned by now.
    EXPECT_EQ(m_Supers->GetCountBaySuperManager(), 2);
    // An id the table does not know keeps its fragments.
    m_Store->IncreaseFragments(77, 40, "None");
    EXPECT_EQ(m_Store->GetFragmentsCount(77), 40);
}

TEST_F(FragmentsTest, AStarIsBoughtWithTheStoresFragments) {
    // The manager has to be owned first, otherwise fragments reaching 30 would go to its unlock
    // instead of the star.
    ASSERT_TRUE(m_Supers->AddManager(3));
    // One fragment above the price of the first star, so the star leaves exactly 1 and the next
    // one cannot be paid.
    m_Store->IncreaseFragments(3, SuperManagerConstant::FragmentsForNextStar(0) + 1, "None");
    EXPECT_TRUE(m_Supers->TryAddStar(3));
    EXPECT_EQ(Record(3)->Stars(), 1);
    EXPECT_EQ(m_Store->GetFragmentsCount(3), 1);
    EXPECT_FALSE(m_Supers->TryAddStar(3));
}

TEST_F(FragmentsTest, TheStoreComesBackFromItsSaveInOrderAndADuplicateKeepsItsFirstEntry) {
    m_Store->IncreaseFragments(5, 10, "None");
    m_Store->IncreaseFragments(2, 3, "None");
    m_Store->IncreaseFragments(5, 1, "None");
    // The save goes through a real write and read, so field names and order are tested along with
    // the counts.
    auto back = testing_support::RoundTrip(m_DataDir, *m_Store->GetSave());
    ASSERT_TRUE(back);
    m_Store->Load(std::move(back));
    const auto& entries = m_Store->Record().m_SuperManagerFragments;
    ASSERT_EQ(entries.size(), 2u);
    // The later grant of 1 went into the existing entry of id 5, which therefore keeps its first
    // place with 10 + 1 = 11.
    EXPECT_EQ(std::tie(entries[0].m_Id, entries[0].m_Count), std::make_tuple(5, 11));
    EXPECT_EQ(std::tie(entries[1].m_Id, entries[1].m_Count), std::make_tuple(2, 3));

    // A save that lists an id twice: the first entry is the one that counts and changes.
    auto record = std::make_unique<SuperManagerFragmentData>();
    record->ReadFields(nlohmann::json::parse(R"({"m_SuperManagerFragments": [{"m_Id": 4, "m_Count": 6}, {"m_Id": 4, "m_Count": 50}]})"));
    m_Store->Load(std::move(record));
    EXPECT_EQ(m_Store->GetFragmentsCount(4), 6);
    // The grant goes to the first entry with the id, 6 + 1 = 7. The second keeps its 50 and is not
    // merged in.
    m_Store->IncreaseFragments(4, 1, "None");
    EXPECT_EQ(m_Store->Record().m_SuperManagerFragments[0].m_Count, 7);
    EXPECT_EQ(m_Store->Record().m_SuperManagerFragments[1].m_Count, 50);

    // Loading no save empties the store instead of keeping the entries loaded before.
    m_Store->Load(nullptr);
    EXPECT_TRUE(m_Store->Record().m_SuperManagerFragments.empty());
}

class TokensTest : public EquipmentScene {};

TEST_F(TokensTest, SpendingRaisesTheTotalEveryTimeAndKeysAreExactTexts) {
    m_Tokens->IncreaseFragments("Zedo", 19, "Shop");
    m_Tokens->IncreaseFragments("Rary", 5, "Shop");
    std::vector<std::pair<std::string, int>> raised;
    // Subscribed after the first two grants, so these do not appear in the list of raised events.
    auto listen = m_Tokens->OnChangeFragmentsCount.Subscribe([&](const std::string& key, int total) { raised.emplace_back(key, total); });
    EXPECT_FALSE(m_Tokens->TryDecreaseFragments("Zedo", 20));
    m_Tokens->IncreaseFragments("Zedo", 1, "Shop");
    EXPECT_TRUE(m_Tokens->TryDecreaseFragments("Zedo", 20));
    EXPECT_FALSE(m_Tokens->TryDecreaseFragments("Rare", 1));
    // Refused spending raises the event too, with the total unchanged: 19 after the refused 20,
    // and 0 for "Rare", which has no tokens. Listeners cannot take an event as proof that
    // something was spent.
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"Zedo", 19}, {"Zedo", 20}, {"Zedo", 0}, {"Rare", 0}}));
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Rary"), 5);
    EXPECT_EQ(m_Tokens->GetFragmentsCount("rary"), 0);
}

TEST_F(TokensTest, TheThreeKeysAreSavedInTheOrderTheyFirstArrived) {
    m_Tokens->AddTestFragments();
    m_Tokens->IncreaseFragments("Rary", 7, "Shop");
    std::vector<std::string> sources;
    // The parameter named "Rary" carries the key of the granted token, whichever key that is.
    for (const auto& sent : m_Analytics.sent)
        if (sent.name == "GetToken") sources.push_back(sent.parameters["Rary"].get<std::string>() + "/" + sent.parameters["Source"].get<std::string>());
    EXPECT_EQ(sources, (std::vector<std::string>{"Zedo/None", "Rary/None", "Common/None", "Rary/Shop"}));

    auto back = testing_support::RoundTrip(m_DataDir, *m_Tokens->GetSave());
    ASSERT_TRUE(back);
    m_Tokens->Load(std::move(back));
    const auto& entries = m_Tokens->Record().m_FragmentsBriefcases;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(std::tie(entries[0].m_Id, entries[0].m_Count), std::make_tuple(std::string("Zedo"), 100));
    // 100 from the test grant and 7 from the shop; a later grant does not move the key from its
    // place.
    EXPECT_EQ(std::tie(entries[1].m_Id, entries[1].m_Count), std::make_tuple(std::string("Rary"), 107));
    EXPECT_EQ(std::tie(entries[2].m_Id, entries[2].m_Count), std::make_tuple(std::string("Common"), 100));
}

// The rewards of config tables reach the stores through the scene's collectors.
class RewardsTest : public EquipmentScene {
protected:
    // The order matters: the base SetUp prepares the stores, the container and the two collectors
    // join m_Extra before the scene is started again, the equipment part follows that start, and
    // Init comes when everything it may need is there.
    void SetUp() override {
        EquipmentScene::SetUp();
        auto* object = engine::GameObject::Create("Rewards");
        m_Container = object->AddComponent<RewardCollectorsContainer>();
        object->AddComponent<SuperManagerFragmentsCollector>();
        object->AddComponent<BriefcaseFragmentsCollector>();
        m_Fragments = object->AddComponent<SuperManagerFragmentRewardViewConfigurator>();
        m_TokenViews = object->AddComponent<FragmentsBriefcaseRewardViewConfigurator>();
        m_Extra.insert(m_Extra.end(), {m_Container, object->GetComponent<SuperManagerFragmentsCollector>(),
                                       object->GetComponent<BriefcaseFragmentsCollector>()});
        Start(nullptr);
        StartEquipment(nullptr, nullptr, nullptr);
        m_Container->Init();
    }
    RewardCollectorsContainer* m_Container = nullptr;
    SuperManagerFragmentRewardViewConfigurator* m_Fragments = nullptr;
    FragmentsBriefcaseRewardViewConfigurator* m_TokenViews = nullptr;
};

TEST_F(RewardsTest, FragmentAndTokenRewardsAreGrantedAndABadOneIsRefused) {
    EXPECT_TRUE(m_Container->CollectReward(SuperManagerFragmentReward(3, 12, "Island2")));
    EXPECT_TRUE(m_Container->CollectReward(FragmentsBriefcaseReward("Zedo", 5, "Island2")));
    EXPECT_EQ(m_Store->GetFragmentsCount(3), 12);
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Zedo"), 5);
    EXPECT_EQ(LastEvent("GetToken")->parameters["Source"], "Island2");
    // Negative amounts are refused with false, and the totals below show that neither store was
    // touched.
    EXPECT_FALSE(m_Container->CollectReward(SuperManagerFragmentReward(3, -4, "Island2")));
    EXPECT_FALSE(m_Container->CollectReward(FragmentsBriefcaseReward("Zedo", -1, "Island2")));
    EXPECT_EQ(m_Store->GetFragmentsCount(3), 12);
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Zedo"), 5);
}

// A token reward of a table whose amount does not read is granted as none: the store is
// told of it and the analytics line says Amount 0; a readable one grants what it says.
TEST_F(RewardsTest, ATokenRewardWhoseAmountDoesNotReadGrantsNoneButIsStillReported) {
    FragmentsBriefcaseRewardConfigurator configurator;
    struct Case {
        std::string amount;
        int granted;
    };
    // "-3" becomes a reward of 0 in the configurator and is accepted, while a reward object built
    // with a negative amount is refused by the container.
    for (const Case& c : {Case{"abc", 0}, Case{"-3", 0}, Case{"", 0}, Case{"5", 5}}) {
        SCOPED_TRACE(c.amount);
        const RewardConfig config("FragmentsBriefcase", "Shop", "Zedo", c.amount);
        auto reward = configurator.ConfigureReward(&config);
        ASSERT_NE(reward, nullptr);
        // The balance carries over from case to case, so each one is compared with what was held
        // before it.
        const int before = m_Tokens->GetFragmentsCount("Zedo");
        std::vector<std::pair<std::string, int>> raised;
        auto listen = m_Tokens->OnChangeFragmentsCount.Subscribe([&](const std::string& key, int total) { raised.emplace_back(key, total); });
        EXPECT_TRUE(m_Container->CollectReward(reward.get()));
        // A grant of 0 still raises exactly one event, with the unchanged total.
        EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"Zedo", before + c.granted}}));
        ASSERT_TRUE(LastEvent("GetToken"));
        EXPECT_EQ(LastEvent("GetToken")->parameters["Amount"], c.granted);
    }
}

TEST_F(RewardsTest, TokenViewsNameTheirKeysDescription) {
    struct Case {
        const char* key;
        const char* description;
    };
    // Keys are matched as exact texts: "Rary" has a description, while "Rare" falls to the
    // fallback key.
    for (const Case& c : std::vector<Case>{{"Common", "token_common"}, {"Rary", "token_rare"}, {"Zedo", "token_zedo"}, {"Rare", "KEYNOTFOUND"}})
        EXPECT_EQ(FragmentsBriefcaseRewardViewConfigurator::DescriptionKey(c.key), c.description) << c.key;
    auto view = m_TokenViews->Configure(FragmentsBriefcaseReward("Rary", 4, "Shop"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Amount(), 4);
    EXPECT_EQ(view->RewardSubType(), "Rary");
    auto fragments = m_Fragments->Configure(SuperManagerFragmentReward(3, 9, "Briefcase"));
    ASSERT_TRUE(fragments);
    EXPECT_EQ(fragments->Amount(), 9);
    // The view takes its subtype as text, so the numeric manager id 3 arrives as "3".
    EXPECT_EQ(fragments->RewardSubType(), "3");
    EXPECT_EQ(fragments->RewardType(), "SuperManagerFragment");
}

}  // namespace
