/*
 * Checks when the player is asked for a rating and what the answers lead to. The fixture builds
 * the three windows, starts a settings controller and a rating controller in a container, and the
 * tests feed in shaft numbers, either directly or through the mines' event. They then click
 * buttons, let the scene settle, and compare the controller's record, the reported analytics and
 * the opened addresses. Ordinary requests come after the early one has been answered, for a listed
 * location, once enough hours have passed on the test clock.
 */
#include <gtest/gtest.h>

#include "FakeBeans.h"
#include "QuietNeighbours.h"
#include "ServicesTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "services/RateUs/RateUsController.h"
#include "services/Settings/SettingsController.h"

namespace rate_us_controller_tests_file {

using namespace Scripts::MISC::Utility::RateUs;
using testing_support::UiDriver;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};


class RateUsTest : public services_test::ServicesTest {
protected:
    // The order matters: the windows are built before StartUp, and the fake mines are offered
    // before the container is created, so the controllers find both in place when they start.
    void SetUp() override {
        ServicesTest::SetUp();
        m_Rate = BuildRateUsWindow(Root())->GetComponent<RateUsWindow>();
        m_Start = BuildStartRateUsWindow(Root())->GetComponent<StartRateUsWindow>();
        m_Low = BuildLowGradeRateUsWindow(Root())->GetComponent<LowGradeRateUsWindow>();
        StartUp();
        auto* settings = engine::GameObject::Create("SettingsController")->AddComponent<SettingsController>();
        settings->soundConfig = ShortSounds();
        settings->Load(nullptr);
        settings->PreInit();
        m_Controller = engine::GameObject::Create("RateUsController")->AddComponent<RateUsController>();
        // The game scene's boot: the low grade's support mail goes through the settings, a
        // bought shaft comes from the mines.
        m_Fakes.Add<IMinesState>(m_Shafts);
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({settings, m_Controller});
        // Null means there is no saved record, so a test begins with nothing graded, refused or
        // listed.
        m_Controller->Load(nullptr);
        m_Controller->Initing();
    }
    // The early request shown and answered "no", so that ordinary requests may follow.
    void PassTheEarlyRequest() {
        // Shaft number 3 brings up the early window. The "no" also leaves one "later" report in
        // the analytics, which a test that goes on must count. A failed ASSERT leaves this helper
        // but not the test that called it.
        m_Controller->CheckShowRateUsWindow(3);
        Settle();
        ASSERT_TRUE(Visible(m_Start));
        ASSERT_TRUE(UiDriver::Click(m_Start->m_NoButton.Get()));
        Settle();
    }

    // Declared first and so destroyed last: m_Fakes and m_Context, which work with this object,
    // are gone before it.
    testing_support::NoShafts m_Shafts;
    testing_support::FakeBeans m_Fakes;
    RateUsWindow* m_Rate = nullptr;
    StartRateUsWindow* m_Start = nullptr;
    LowGradeRateUsWindow* m_Low = nullptr;
    RateUsController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST(RateUsGift, TheNumberOfFlyingDollarsStaysFiniteForEveryGift) {
    // The rows fit min(reward, maxDollars) - 1, held at zero. A reward of 200 with a limit of 20
    // gives 19, a reward of 5 gives 4, and rewards of 1, 0 and -5 or a limit of 0 give none.
    const struct {
        int reward, maxDollars, dollars;
    } cases[] = {{200, 20, 19}, {20, 20, 19}, {19, 20, 18}, {5, 20, 4}, {1, 20, 0}, {0, 20, 0}, {-5, 20, 0}, {10, 0, 0}};
    for (auto& c : cases) EXPECT_EQ(StartRateUsWindow::DollarCount(c.reward, c.maxDollars), c.dollars) << c.reward << "/" << c.maxDollars;
}

TEST_F(RateUsTest, AGiftBelowTwentyFliesAndIsPaidOnce) {
    int paid = 0;
    // The gift is 5 with a limit of 20 and a delay of one second, so 5 - 1 = 4 dollars fly. They
    // are absent at 0.9 s, present at 1.1 s and gone by 3.1 s, when the payment callback must have
    // run exactly once.
    m_Start->Initialized([] {}, [](int, const std::string&, Window*) {}, "tutor", RateUsRewardConfig{[&] { ++paid; }, 5, 20, 1.0f});
    m_Start->Show();
    Seconds(0.9);
    EXPECT_EQ(m_Start->FlyingDollars(), 0) << "the dollars wait a second";
    Seconds(0.2);
    EXPECT_EQ(m_Start->FlyingDollars(), 4);
    Seconds(2);
    EXPECT_EQ(m_Start->FlyingDollars(), 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m_Start->m_CountText->GetText(), "+5");
}

TEST_F(RateUsTest, TheFourthShaftOfTheFirstLocationMakesTheEarlyRequestWithoutAGiftByDefault) {
    // Shaft numbers count from zero: 0 and 2 are the first and third shafts and stay silent, while
    // 3 is the fourth.
    m_Controller->CheckShowRateUsWindow(0);
    m_Controller->CheckShowRateUsWindow(2);
    Settle();
    EXPECT_FALSE(Visible(m_Start));
    m_Controller->CheckShowRateUsWindow(3);
    Settle();
    EXPECT_TRUE(Visible(m_Start));
    EXPECT_FALSE(m_Start->m_PanelCash->ActiveSelf());
    EXPECT_TRUE(m_Controller->Record().m_IsShowStartRateUsWindow);
    EXPECT_FALSE(m_Controller->IsReward());
    EXPECT_EQ(m_Controller->CountHardReward(), 200);

    // "No": a later with no star, rating 0.
    ASSERT_TRUE(UiDriver::Click(m_Start->m_NoButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(m_Start));
    const auto events = m_Analytics.Named("rate_us");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (nlohmann::json{{"result", "later"}, {"rating", 0}, {"number", 1}, {"reason", "tutor"}}));
}

TEST_F(RateUsTest, TheMinesBoughtShaftsAskForTheEarlyRequest) {
    // Nothing calls CheckShowRateUsWindow here, so the window can appear only if the controller
    // listens to the mines' event.
    m_Shafts.added.Invoke(2);
    Settle();
    EXPECT_FALSE(Visible(m_Start));
    m_Shafts.added.Invoke(3);
    Settle();
    EXPECT_TRUE(Visible(m_Start));
}

TEST_F(RateUsTest, ABoughtLocationIsAskedAboutOnlyOnceEightHoursHavePassed) {
    PassTheEarlyRequest();
    // The second call names the same location with another reason. The entry stays as it was: the
    // report at the end of this test carries the first reason, new_mine.
    m_Controller->AddLocation(kFirst, RateUsConstants::ReasonNewMine);
    m_Controller->AddLocation(kFirst, RateUsConstants::ReasonPrestige);
    ASSERT_EQ(m_Controller->Record().m_LocationsUpgrade.size(), 1u) << "a location is listed once";

    m_Clock->Advance(7 * 3600.0);
    m_Controller->CheckShowRateUsWindow(1);
    Settle();
    EXPECT_FALSE(Visible(m_Rate));
    EXPECT_EQ(m_Controller->Record().m_LocationsUpgrade.size(), 1u) << "still listed";

    // 7 + 1.5 makes 8.5 hours, just past the limit. The failed try at 7 hours must not have used
    // up the entry, or nothing would be left to ask about now.
    m_Clock->Advance(1.5 * 3600.0);
    m_Controller->CheckShowRateUsWindow(2);
    Settle();
    ASSERT_TRUE(Visible(m_Rate));
    EXPECT_TRUE(m_Controller->Record().m_LocationsUpgrade.empty());
    EXPECT_FALSE(m_Rate->m_GradeButton->interactable) << "no star chosen yet";

    // Two stars: the support mail is offered, and continuing opens it.
    ASSERT_TRUE(UiDriver::Click(m_Rate->m_Stars[1].m_StarButton.Get()));
    EXPECT_TRUE(m_Rate->m_GradeButton->interactable);
    EXPECT_TRUE(m_Rate->m_Stars[1].m_StarImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(m_Rate->m_Stars[2].m_StarImage->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(m_Rate->m_GradeButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(m_Rate));
    ASSERT_TRUE(Visible(m_Low));
    EXPECT_FALSE(m_Controller->Record().m_IsGrade);
    ASSERT_TRUE(UiDriver::Click(m_Low->m_OkButton.Get()));
    ASSERT_EQ(m_Opener.opened.size(), 1u);
    EXPECT_TRUE(m_Opener.opened[0].starts_with("mailto:help@mine.example?"));
    const auto events = m_Analytics.Named("rate_us");
    // The first event is the "later" from the early request. The grade repeats number 1, so the
    // number counts refusals and a grade does not raise it.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].parameters, (nlohmann::json{{"result", "grade"}, {"rating", 2}, {"number", 1}, {"reason", "new_mine"}}));
}

TEST_F(RateUsTest, AGoodGradeOpensTheStorePageAndEndsTheRequests) {
    PassTheEarlyRequest();
    m_Clock->Advance(9 * 3600.0);
    m_Controller->AddLocation(kFirst, RateUsConstants::ReasonPrestige);
    m_Controller->CheckShowRateUsWindow(4);
    Settle();
    ASSERT_TRUE(Visible(m_Rate));
    // Index 3 is the fourth star, which is enough for the store page instead of the support mail.
    ASSERT_TRUE(UiDriver::Click(m_Rate->m_Stars[3].m_StarButton.Get()));
    ASSERT_TRUE(UiDriver::Click(m_Rate->m_GradeButton.Get()));
    Settle();
    EXPECT_EQ(m_Opener.opened, (std::vector<std::string>{"https://mine.example/store"}));
    EXPECT_TRUE(m_Controller->Record().m_IsGrade);
    EXPECT_FALSE(Visible(m_Low));

    m_Controller->AddLocation(kFirst, RateUsConstants::ReasonNewMine);
    EXPECT_TRUE(m_Controller->Record().m_LocationsUpgrade.empty()) << "nothing is listed once graded";
    m_Controller->CheckShowRateUsWindow(3);
    Settle();
    EXPECT_FALSE(Visible(m_Start));
}

TEST_F(RateUsTest, YesInTheEarlyRequestGradesWithoutAReport) {
    m_Controller->CheckShowRateUsWindow(3);
    Settle();
    ASSERT_TRUE(UiDriver::Click(m_Start->m_YesButton.Get()));
    Settle();
    EXPECT_TRUE(m_Controller->Record().m_IsGrade);
    EXPECT_EQ(m_Opener.opened, (std::vector<std::string>{"https://mine.example/store"}));
    EXPECT_TRUE(m_Analytics.Named("rate_us").empty());
}

TEST_F(RateUsTest, AfterThreeLatersNoRequestComesAgain) {
    // The clock is not moved between rounds, so the early request returns without a waiting time
    // until the third refusal. The fourth try must stay silent.
    for (int answer = 0; answer < 3; ++answer) {
        m_Controller->CheckShowRateUsWindow(3);
        Settle();
        ASSERT_TRUE(Visible(m_Start)) << answer;
        ASSERT_TRUE(UiDriver::Click(m_Start->m_NoButton.Get()));
        Settle();
    }
    EXPECT_EQ(m_Controller->Record().m_CloseRateUsWindow, 3);
    m_Controller->CheckShowRateUsWindow(3);
    Settle();
    EXPECT_FALSE(Visible(m_Start));
    EXPECT_EQ(m_Analytics.Named("rate_us").back().parameters["number"], 3);
}

}  // namespace
