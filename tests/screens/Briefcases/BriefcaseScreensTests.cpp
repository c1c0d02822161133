#include "FragmentStoreParts.h"
#include "SuperManagerScreensTestSupport.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseRandomizer.h"
#include "equipment/Briefcases/BriefcaseZedoRandomizer.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Briefcases/BriefcaseScreensPrefab.h"

namespace briefcase_screens_tests_file {

using namespace supermanager_screens_tests;
using testing_support::UiDriver;

// The Zedo briefcase draws only Zedo managers (manager 3 here) with 10 fragments; the Common
// one only Common managers with 4.
const char* kBriefcases = R"({"briefcasesInfo": [
  {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo", "id": "Common", "typeRandomizer": "simple",
   "chances": [{"rarity": "Common", "chance": 3}, {"rarity": "Zedo", "chance": 1}], "fragmentsCountChances": [{"count": 4, "chance": 1}]},
  {"$type": "SuperManagerFragments.Briefcases.BriefcaseSpecialInfo", "id": "Zedo", "typeRandomizer": "Zedo",
   "chances": [{"rarity": "Zedo", "chance": 1}], "fragmentsCountChances": [{"count": 10, "chance": 1}]}]})";

class BriefcaseScreensTest : public SuperManagerScreensTest, protected supermanagers_tests::FragmentStoreParts {
protected:
    void SetUp() override {
        SuperManagerScreensTest::SetUp();
        StartFragmentStore(BriefcaseConfig::FromJsonText(kBriefcases, nullptr));
        m_BriefcaseScreens = BriefcaseScreensPrefab::Build(m_Layer.root, m_Screens);
        m_Context->ConfigureObject(m_BriefcaseScreens);
        m_BriefcaseScreens->Initing();
        Frames();
    }

    // The real fragment store answers, not the fake the collection's tests give: the
    // container holds it, the tokens, the unlock rule and the briefcases from its start.
    void AddSceneParts() override { AddFragmentStore(m_Extra); }

    BriefcaseWindow& Window() { return *m_BriefcaseScreens->m_BriefcaseWindow.Get(); }
    BriefcaseView& View(const std::string& id) {
        for (const auto& view : Window().m_BriefcaseViews)
            if (view->m_BriefcaseId == id) return *view.Get();
        throw std::logic_error("no view " + id);
    }
    OpenBriefcaseAnimation& Opening() { return *m_BriefcaseScreens->m_OpenAnimation.Get(); }
    BriefcaseResultView& Results() { return *m_BriefcaseScreens->m_ResultWindow.Get(); }

    BriefcaseScreensController* m_BriefcaseScreens = nullptr;
};

TEST_F(BriefcaseScreensTest, ABigOpeningRevealsItsResultsThenTheUnlockThenTheResultsAndTheManagerLandsInTheCollection) {
    auto record = std::make_unique<BriefcaseData>();
    record->SetCount("Zedo", 9);
    m_Briefcases->Load(std::move(record));
    m_Tokens->IncreaseFragments("Zedo", 100, "Shop");

    // The locked manager's upgrade window now offers the way to its fragments.
    m_Screens->ShowUpGradeManagerWindow(3);
    Settle();
    UpGradeManagerWindow& upgrade = Upgrade();
    ASSERT_TRUE(Shown(upgrade.m_FragmentButton));
    EXPECT_EQ(upgrade.m_FragmentButtonText->GetText(), "Unlock");
    ASSERT_TRUE(UiDriver::Click(upgrade.m_FragmentButton.Get()));
    Settle();
    ASSERT_TRUE(Visible(&Window()));
    BriefcaseView& zedo = View("Zedo");
    EXPECT_EQ(zedo.m_OpenFiveCaseButton->m_Text->GetText(), "100 (100)");
    EXPECT_EQ(zedo.m_OpenFiveCaseButton->m_Image->sprite, "button_green");
    EXPECT_EQ(UiDriver::TextOf(zedo.GetGameObject()->Find("Guarantee")), "1 more to a guaranteed Zedo with 30 fragments");

    ASSERT_TRUE(UiDriver::Click(zedo.m_OpenFiveCaseButton.Get()));
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Zedo"), 0);
    EXPECT_EQ(zedo.m_OpenFiveCaseButton->m_Text->GetText(), "100 (0)");
    EXPECT_EQ(zedo.m_OpenFiveCaseButton->m_Image->sprite, "button_grey");
    // 9 + 5 openings: the big one, and 4 counted towards the next.
    EXPECT_EQ(UiDriver::TextOf(zedo.GetGameObject()->Find("Guarantee")), "6 more to a guaranteed Zedo with 30 fragments");
    // Unlocked at once, presented only after the opening has been shown.
    EXPECT_TRUE(m_Supers->GetSuperManager(3)->IsBuy());
    EXPECT_EQ(m_Store->GetFragmentsCount(3), 40);
    ASSERT_TRUE(Visible(&Opening()));
    EXPECT_FALSE(Visible(&Unlock()));
    ASSERT_EQ(m_BriefcaseScreens->Results().size(), 5u);
    EXPECT_EQ(m_BriefcaseScreens->Results()[0].RewardView.Amount(), 30);
    Seconds(0.5);
    EXPECT_EQ(Opening().m_BriefcaseImage->sprite, "briefcase_Zedo_open");
    // The guaranteed one's special reveal (3.9 s) and four normal ones (0.9 s), each followed
    // by 0.5 s, after the 0.7 s opening: 10.7 s in all.
    Seconds(4);
    EXPECT_EQ(Opening().m_TMPText->GetText(), "x30");
    Seconds(1.5);
    EXPECT_EQ(Opening().m_TMPText->GetText(), "x10");
    Seconds(4.5);
    EXPECT_TRUE(Visible(&Opening()));
    EXPECT_FALSE(Visible(&Unlock()));
    Seconds(0.3);
    EXPECT_FALSE(Visible(&Opening()));
    ASSERT_TRUE(Visible(&Unlock()));
    EXPECT_FALSE(Visible(&Results()));
    EXPECT_EQ(Unlock().m_TextRarity->GetText(), "Epic");
    Seconds(4);
    ASSERT_TRUE(UiDriver::Click(Unlock().m_ButtonClose.Get()));
    Settle();
    EXPECT_FALSE(Visible(&Unlock()));
    ASSERT_TRUE(Visible(&Results()));
    // Five results of one manager: the first slot leads, the others' fragments fly to it.
    for (const auto& slot : Results().m_ResultObjectsList) EXPECT_TRUE(Shown(slot)) << "every slot shows a result";
    EXPECT_FALSE(Shown(Results().m_ResultObjectsListOne));
    EXPECT_EQ(Results().m_ResultObjectsList[0]->m_Text->GetText(), "x30");
    EXPECT_EQ(Results().m_ResultObjectsList[1]->m_Text->GetText(), "x10");
    Seconds(6);
    // The leading card grows to its size in the layout, a slot of five holding a smaller card
    // than full size, so that it keeps off its neighbours.
    const float leadSize = Results().m_ResultObjectsList[0]->CardScale();
    EXPECT_LT(leadSize, 1.f);
    EXPECT_FLOAT_EQ(Results().m_ResultObjectsList[0]->m_SuperManagerView->GetGameObject()->localScale.x, leadSize);
    EXPECT_FLOAT_EQ(Results().m_ResultObjectsList[1]->m_SuperManagerView->GetGameObject()->localScale.x, 0.f);
    EXPECT_FALSE(Results().Sequences().empty());
    ASSERT_TRUE(UiDriver::Click(Results().m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(&Results()));
    EXPECT_TRUE(Results().Sequences().empty());

    // Back in the super managers' window the newcomer is owned, its leftover fragments shown.
    m_Screens->ShowSuperManagersWindow();
    Settle();
    ASSERT_TRUE(Visible(&Collection()));
    EXPECT_TRUE(Shown(Card(1).m_LevelText));
    EXPECT_EQ(Card(1).m_SliderText->GetText(), "40/15");
}

TEST_F(BriefcaseScreensTest, OpenButtonsFollowTheTokensAndTheInfoPanelShowsTheChances) {
    m_Tokens->IncreaseFragments("Common", 19, "Shop");
    m_BriefcaseScreens->ShowWindow();
    Settle();
    BriefcaseView& common = View("Common");
    EXPECT_EQ(common.m_OpenOneCaseButton->m_Image->sprite, "button_grey");
    // Too few tokens: the tap opens nothing.
    ASSERT_TRUE(UiDriver::Click(common.m_OpenOneCaseButton.Get()));
    EXPECT_FALSE(Visible(&Opening()));
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Common"), 19);
    m_Tokens->IncreaseFragments("Common", 1, "Shop");
    EXPECT_EQ(common.m_OpenOneCaseButton->m_Image->sprite, "button_green");
    EXPECT_EQ(common.m_OpenOneCaseButton->m_Text->GetText(), "20 (20)");

    ASSERT_TRUE(UiDriver::Click(common.m_Button.Get()));
    Settle();
    BriefcaseInfoView& info = *common.m_BriefcaseInfoView.Get();
    ASSERT_TRUE(Shown(info.GetGameObject()));
    EXPECT_FLOAT_EQ(info.m_Back->color.a, 0.7f);
    EXPECT_EQ(info.m_ChancePopUp->m_Text->GetText(), "75.00% Common\n25.00% Zedo");
    EXPECT_EQ(info.m_OpenOneCaseButton->m_Text->GetText(), "20 (20)");
    // The panel's own button opens as well; a single result gets the single slot.
    ASSERT_TRUE(UiDriver::Click(info.m_OpenOneCaseButton.Get()));
    ASSERT_TRUE(Visible(&Opening()));
    EXPECT_EQ(m_Tokens->GetFragmentsCount("Common"), 0);
    Seconds(8);
    ASSERT_TRUE(Visible(&Results()));
    EXPECT_TRUE(Shown(Results().m_ResultObjectsListOne));
    EXPECT_FALSE(Shown(Results().m_ResultObjectsList[0]));
    // Once its fragment has settled, the single result writes its amount as each of several does,
    // and its card stands at the single slot's size.
    BriefcaseResultSuperManager& one = *Results().m_ResultObjectsListOne.Get();
    EXPECT_FLOAT_EQ(one.m_Fragment->GetGameObject()->localScale.x, 0.3f);
    ASSERT_TRUE(Shown(one.m_FragmentCounter.Get()));
    ASSERT_EQ(m_BriefcaseScreens->Results().size(), 1u);
    EXPECT_EQ(one.m_Text->GetText(), "x" + std::to_string(m_BriefcaseScreens->Results()[0].RewardView.Amount()));
    EXPECT_FLOAT_EQ(one.m_SuperManagerView->GetGameObject()->localScale.x, one.CardScale());
}

TEST_F(BriefcaseScreensTest, TheRevealTakesTheSpecialWayForTheRarestOnly) {
    struct Case {
        ManagerRarity rarity;
        int amount;
        bool special;
    };
    auto card = *m_Screens->BuildCard(3);
    for (const Case& c : std::vector<Case>{{ManagerRarity::Zedo, 29, false},
                                           {ManagerRarity::Zedo, 30, true},
                                           {ManagerRarity::Legendary, 1, true},
                                           {ManagerRarity::Common, 30, false},
                                           {ManagerRarity::Rarу, 40, false}}) {
        card.m_Rarity = c.rarity;
        EXPECT_EQ(OpenBriefcaseAnimation::IsSpecial({3, card, RewardView("sm_fragment", c.amount, "", "", "")}), c.special)
            << ToString(c.rarity) << " " << c.amount;
    }
    // Three normal reveals end 0.7 + 3 x (0.9 + 0.5) = 4.9 s after the start; a key without
    // sprites of its own takes the first pair.
    card.m_Rarity = ManagerRarity::Common;
    std::vector<ResultAnimationInfo> three(3, ResultAnimationInfo{3, card, RewardView("sm_fragment", 5, "", "", "")});
    int ended = 0;
    Opening().OnAnimationEnd = [&] { ++ended; };
    Opening().GetGameObject()->SetActive(true);
    Opening().PlayAnimation(three, "Unknown");
    EXPECT_EQ(Opening().AnimationInfo()->m_Key, "Common");
    Seconds(4.8);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Opening().m_TMPText->GetText(), "x5");
    Seconds(0.2);
    EXPECT_EQ(ended, 1);
    // An empty list: the opening only, then the end.
    Opening().PlayAnimation({}, "Zedo");
    Seconds(0.65);
    EXPECT_EQ(ended, 1);
    Seconds(0.1);
    EXPECT_EQ(ended, 2);
}

}  // namespace
