/*
 * Drives a TimeService with a clock the test moves, and checks the play time it counts, the hours
 * it reports and the cool-downs it keeps. The fixture provides an analytics journal before a
 * service is made, so the reports can be read back by event name. Make hands over the creators
 * first, then the record, and calls Initing last. For a restart, the saved record of one service
 * goes through a save round trip into a second one while the clock moves on between them.
 */
#include <memory>
#include <optional>
#include <string>

#include "AdsTestSupport.h"
#include "SaveRoundTrip.h"
#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/InterstitialTimeCreator.h"
#include "ads/TimeService/SavedTimeCreator.h"
#include "ads/TimeService/TimeService.h"

namespace ads_tests {

namespace time_service_tests_file {

using namespace Core::Ads::TimeService;

class TimeServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Provided = Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics);
        creators.Init({&saved, &inMemory});
    }
    // The journal is withdrawn before the base class tears the engine down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        m_Provided = {};
        EngineTest::TearDown();
    }
    // A null record stands for a first start. The service takes over the record, so a test reads
    // it afterwards through Data().
    TimeService* Make(std::unique_ptr<Data> record) {
        auto* service = engine::GameObject::Create("TimeService")->AddComponent<TimeService>();
        service->SetCreators(&creators);
        service->Load(std::move(record));
        service->Initing();
        return service;
    }
    // Keeps the events in journal order and keeps repeats, so an hour reported twice would make
    // the list differ from the expected one.
    std::vector<int> ReportedHours() const {
        std::vector<int> hours;
        for (const auto& entry : analytics.Named("Playtime")) hours.push_back(entry.parameters["hour"].get<int>());
        return hours;
    }

    JournalAnalytics analytics;
    SavedTimeCreator saved;
    InterstitialTimeCreator inMemory;
    ContainerTimeDataCreators creators;
    engine::Subscription m_Provided;
};

TEST_F(TimeServiceTest, PlaytimeCountsSecondsOnTheClockAndReportsEachNewHourOnce) {
    TimeService* service = Make(nullptr);
    EXPECT_EQ(service->Data().Playtime, "00:00:00");
    Seconds(3599, 0.5);
    EXPECT_TRUE(ReportedHours().empty());
    EXPECT_EQ(service->PlaytimeInSeconds(), 3599);
    Seconds(1, 0.5);
    EXPECT_EQ(ReportedHours(), std::vector<int>{1});
    EXPECT_EQ(service->Data().m_TotalHour, 1);
    EXPECT_EQ(service->Data().Playtime, "01:00:00");
    // 3600 + 3599 = 7199 seconds, one short of the second hour, so the list must still hold a
    // single entry.
    Seconds(3599, 1.0);
    EXPECT_EQ(ReportedHours(), std::vector<int>{1});
}

TEST_F(TimeServiceTest, MinutesAddedByTheDeveloperAidGiveOneReportOfTheNewHour) {
    auto record = std::make_unique<TimeData>();
    record->Playtime = "00:59:00";
    TimeService* service = Make(std::move(record));
    // 59 + 150 = 209 minutes, or 03:29:00, and the Tick adds the last second. Hours 1 and 2 are
    // jumped over and bring no reports of their own.
    service->AddMinutesInPlaytime(150);
    service->Tick();
    EXPECT_EQ(ReportedHours(), std::vector<int>{3});
    EXPECT_EQ(service->Data().Playtime, "03:29:01");
}

TEST_F(TimeServiceTest, AnUnreadablePlaytimeStartsAgainAtZero) {
    auto record = std::make_unique<TimeData>();
    record->Playtime = "yesterday";
    TimeService* service = Make(std::move(record));
    EXPECT_EQ(service->PlaytimeInSeconds(), 0);
    EXPECT_EQ(service->Data().Playtime, "00:00:00");
}

TEST(TimeSpanTextTest, IsHoursMinutesAndSecondsWithTheDaysInFront) {
    // 93784 is 86400 + 7200 + 180 + 4, hence one day and 02:03:04. The day part is left out when
    // it is zero and isn't padded.
    const std::pair<long long, const char*> cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {93784, "1.02:03:04"}, {86400 * 12 + 1, "12.00:00:01"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeService::FormatTimeSpan(seconds), text);
        EXPECT_EQ(TimeService::ParseTimeSpan(text), seconds) << text;
    }
    // Refused are a missing field, an hour of 24, a minute of 60, trailing text and a minus sign.
    // The empty result keeps these apart from a valid zero.
    for (const char* broken : {"", "12:00", "24:00:00", "01:60:00", "1.02:03:04x", "-1.00:00:00", "abc"})
        EXPECT_EQ(TimeService::ParseTimeSpan(broken), std::nullopt) << broken;
}

TEST_F(TimeServiceTest, SavedCoolDownsOutliveARestartAndInMemoryOnesDoNot) {
    TimeService* service = Make(nullptr);
    // Nothing was ever shown: showing is possible.
    EXPECT_TRUE(service->CheckPossibilityShowing("rewards"));
    EXPECT_EQ(service->GetTime("rewards"), nullptr);
    service->EditOrCreateTime(TimeType::SavedTime, "SkinOffer", 600);
    service->EditOrCreateTime(TimeType::InterstitialTime, "interstitial", 90);
    EXPECT_FALSE(service->CheckPossibilityShowing("SkinOffer"));
    EXPECT_FALSE(service->CheckPossibilityShowing("interstitial"));
    // A missing cool-down is made first, and then it runs.
    EXPECT_FALSE(service->CheckPossibilityShowingOrCreateTime("rewards", TimeType::InterstitialTime, 30));
    // 100 seconds outlast the 90 of the interstitial but not the 600 of the offer.
    m_Clock->Advance(100);
    EXPECT_TRUE(service->CheckPossibilityShowing("interstitial"));
    // Restarting one keeps its place and takes the new length.
    service->EditOrCreateTime(TimeType::SavedTime, "SkinOffer", 300);
    auto stored = testing_support::RoundTrip(m_DataDir, *service->GetSave());

    // The saved cool-down runs on between the two services: 300 - 120 leaves 180 seconds.
    m_Clock->Advance(120);
    TimeService* again = Make(std::move(stored));
    ASSERT_NE(again->GetTime("SkinOffer"), nullptr);
    EXPECT_NEAR(again->GetTime("SkinOffer")->TimeLeft(), 180, 1);
    EXPECT_FALSE(again->CheckPossibilityShowing("SkinOffer"));
    EXPECT_TRUE(again->CheckPossibilityShowing("interstitial"));
    // Showing is possible both after a cool-down has run out and when there is none, so the null
    // here proves that the record itself is gone.
    EXPECT_EQ(again->GetTime("interstitial"), nullptr);
    EXPECT_EQ(again->Data().m_SimpleTimes.size(), 1u);
    m_Clock->Advance(181);
    EXPECT_TRUE(again->CheckPossibilityShowing("SkinOffer"));
}

}  // namespace
}  // namespace ads_tests
