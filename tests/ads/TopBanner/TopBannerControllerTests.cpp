/*
 * Checks when the top banner may show, given the play time, the open shafts, the in-app purchases
 * and the no-ads purchase, and how a shown banner moves the panel above it. The fixture joins real
 * play-time, no-ads and safe-area components with small fakes for the mines, the prestige and the
 * configs. A test sets these inputs, lets Make build a banner from a record, and asks it to show
 * or hide through SetBunner. The outcome is read from the banner, from the ad network and from the
 * safe area, which have to agree.
 */
#include <memory>

#include "AdsTestSupport.h"
#include "SaveRoundTrip.h"
#include "FakeBeans.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/ScreenArea/SafeArea.h"
#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/InterstitialTimeCreator.h"
#include "ads/TimeService/SavedTimeCreator.h"
#include "ads/TimeService/TimeService.h"
#include "ads/TopBanner/TopBannerController.h"
#include "platform/ui/RectTransform.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"

namespace ads_tests {

namespace top_banner_controller_tests_file {

using namespace BannerController;
using namespace Core::Ads::TimeService;

// Both counts answer from the one shafts field, whatever the location, and the lookups of scene
// objects give null.
class ShaftCount final : public IMinesState {
public:
    int MinesCount() const override { return shafts; }
    engine::Event<int>& OnMineAdded() override { return m_Added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey&) const override { return shafts; }
    void KillAnimations() override {}
    // Six is above the five shafts that the default config asks for. The field is public so that a
    // test can change it from case to case.
    int shafts = 6;

private:
    // OnMineAdded returns a reference, so the event needs a place to live. The fake itself never
    // raises it.
    engine::Event<int> m_Added;
};

// A player without prestige.
class NoPrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return 0; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return std::nullopt; }
};

// The interstitials' configs, which the banner never reads.
class NoConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info&) override { return {}; }
};

class TopBannerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        creators.Init({&saved, &inMemory});
        times = engine::GameObject::Create("TimeService")->AddComponent<TimeService>();
        times->SetCreators(&creators);
        times->Load(nullptr);
        times->Initing();
        // Two hours are 7200 seconds, twice the 3600 of the default config, so play time holds the
        // banner back only where a test loads a new record.
        times->AddMinutesInPlaytime(120);
        noAds = engine::GameObject::Create("NoAds")->AddComponent<NoAdsDataController>();
        noAds->Load(nullptr);
        noAds->PreInit();
        // The banner's neighbours in the scene: the play time, the interstitials it hides for,
        // the prestige and the shafts of the first location.
        Hollin::Register<TopBannerController, TimeService, ContainerTimeDataCreators, InterstitialController>();
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
        auto* interstitial = engine::GameObject::Create("Interstitial")->AddComponent<InterstitialController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({times, interstitial});
        auto* panel = engine::GameObject::Create("Panel");
        // Anchors from (0, 0) to (1, 1) stretch the panel over its parent, so its lower anchor
        // starts at 0 and a rise above that can only be the banner's indent.
        panel->AddComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        area = panel->AddComponent<ScreenArea::SafeArea>();
        // A fixed height, whatever the argument, keeps the indent independent of the banner size
        // on a real device.
        area->m_BannerHeight = [](int) { return 170.0f; };
    }
    // A banner whose config passes can already be showing when Make returns, without a call of
    // SetBunner. The safe area and the purchase count are therefore wired up before Load and
    // Initing.
    TopBannerController* Make(std::unique_ptr<Data> record) {
        auto* banner = engine::GameObject::Create("TopBanner")->AddComponent<TopBannerController>();
        m_Context->ConfigureObject(banner);
        banner->m_SafeArea.emplace_back(area);
        // The count is read from the fixture at each call, not copied, so a later change of
        // purchases reaches banners already made.
        banner->m_TotalInApps = [this] { return purchases; };
        banner->Load(std::move(record));
        banner->Initing();
        return banner;
    }
    // A record that holds thresholds from the server.
    std::unique_ptr<Data> Saved(int shafts, int seconds, bool purchasesDisable) {
        auto record = std::make_unique<TopBannerData>();
        // The thresholds go in through UpdateParameters, the same call that brings this start's
        // value in the table of cases below.
        record->UpdateParameters(TopBannerConfig(shafts, seconds, purchasesDisable));
        return record;
    }

    SavedTimeCreator saved;
    InterstitialTimeCreator inMemory;
    ContainerTimeDataCreators creators;
    TimeService* times = nullptr;
    NoAdsDataController* noAds = nullptr;
    ShaftCount mines;
    NoPrestige prestige;
    NoConfigs configs;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ScreenArea::SafeArea* area = nullptr;
    int purchases = 0;
};

TEST_F(TopBannerTest, ANewPlayerWithoutAnyLiveOpsValueNeverSeesTheBanner) {
    TopBannerController* banner = Make(nullptr);
    // The player's two hours and six shafts would pass the default thresholds, so it is the absent
    // config alone that keeps the banner away.
    banner->SetBunner(true);
    EXPECT_FALSE(banner->Data().Config().has_value());
    EXPECT_FALSE(network->BannerShown());
    EXPECT_FALSE(area->IsShowBanner());
}

TEST_F(TopBannerTest, ASavedConfigWithoutAValueThisStartFallsBackToFiveShaftsAndAnHour) {
    auto record = Saved(1, 60, false);
    static_cast<TopBannerData*>(record.get())->SetDefaultParameters();
    // This reference points into the record, so its values are checked before Make takes the
    // record over.
    const auto& config = static_cast<TopBannerData*>(record.get())->Config();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->m_MinMineShaft, 5);
    EXPECT_EQ(config->m_MinSecondsInGame, 3600);
    EXPECT_TRUE(config->m_AnyInAppDisableInterstitial);
    TopBannerController* banner = Make(std::move(record));
    // 7200 seconds against 3600, six shafts against five and no purchase: the banner shows from
    // the start, with no request from the test.
    EXPECT_TRUE(banner->IsShown());
    EXPECT_TRUE(network->BannerShown());
    // The record keeps what the server said across a save.
    auto reloaded = testing_support::RoundTrip(m_DataDir, *banner->GetSave());
    // The cast gives null if the round trip brings back another type, so the assertion below
    // covers both the type and the config.
    auto* typed = dynamic_cast<TopBannerData*>(reloaded.get());
    ASSERT_TRUE(typed && typed->Config());
    EXPECT_EQ(typed->Config()->m_MinSecondsInGame, 3600);
}

TEST_F(TopBannerTest, TheBannerShowsOnlyWhenEveryTestPasses) {
    struct Case {
        const char* name;
        int playedMinutes;
        int shafts;
        int purchases;
        bool purchasesDisable;
        bool noAds;
        bool shown;
    };
    // The first row passes everything, and the later ones depart from it in one or two inputs. The
    // two purchase rows differ only in purchasesDisable, while the no-ads rows show that no-ads
    // blocks the banner with either setting of it.
    const Case cases[] = {
        {"every test passes", 120, 6, 0, true, false, true},
        {"played too little", 30, 6, 0, true, false, false},
        {"too few shafts", 120, 3, 0, true, false, false},
        {"a purchase, purchases disable", 120, 6, 1, true, false, false},
        {"a purchase, purchases do not disable", 120, 6, 1, false, false, true},
        {"no-ads bought, purchases do not disable", 120, 6, 0, false, true, false},
        {"no-ads given as a reward, purchases disable", 120, 6, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's play time, from a new record.
        times->Load(nullptr);
        times->Initing();
        // Minutes add up, so without the new record the case of 30 minutes would still hold the
        // 120 from SetUp and pass the test of play time.
        times->AddMinutesInPlaytime(c.playedMinutes);
        mines.shafts = c.shafts;
        purchases = c.purchases;
        // A new record also clears the purchase of the case before, which would otherwise block
        // the banner in this one.
        noAds->Load(nullptr);
        if (c.noAds) noAds->SetWasBought();
        TopBannerController* banner = Make(Saved(5, 3600, c.purchasesDisable));
        // This start's live-ops value.
        banner->Data().UpdateParameters(TopBannerConfig(5, 3600, c.purchasesDisable));
        banner->SetBunner(true);
        // The decision and the resulting state are checked apart, since SetBunner(true) is only a
        // request.
        EXPECT_EQ(banner->GetCanShow(), c.shown);
        EXPECT_EQ(banner->IsShown(), c.shown);
        // The cases share one network and one safe area, so a banner left showing would carry over
        // into the next case.
        banner->SetBunner(false);
    }
}

TEST_F(TopBannerTest, ShowingTheBannerIndentsThePanelsAndBuyingNoAdsRemovesItForGood) {
    TopBannerController* banner = Make(Saved(5, 3600, true));
    // The panel's anchors are read after frames have run, here and after each later change.
    Frames();
    EXPECT_TRUE(area->IsShowBanner());
    EXPECT_GT(area->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchorMin().y, 0);
    banner->SetBunner(false);
    Frames();
    EXPECT_FALSE(network->BannerShown());
    EXPECT_FLOAT_EQ(area->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchorMin().y, 0);
    banner->SetBunner(true);
    EXPECT_TRUE(network->BannerShown());
    // After the purchase the same request that showed the banner takes it away: SetBunner(true)
    // goes through the tests again and finds no-ads.
    noAds->SetWasBought();
    banner->SetBunner(true);
    Frames();
    EXPECT_FALSE(network->BannerShown());
    // One of the two being false is enough: no banner may remain that is both loaded and ready to
    // show.
    EXPECT_FALSE(ads->IsLoadedBanner() && network->IsReady(services::AdUnit::Banner));
    EXPECT_FALSE(area->IsShowBanner());
    EXPECT_FLOAT_EQ(area->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchorMin().y, 0);
}

TEST(TopBannerConfigTest, ReadsTheLiveOpsValueAndRefusesWrongTypes) {
    std::string error;
    auto config = TopBannerConfig::Read(nlohmann::json::parse(R"({"minMineShaft": 7, "minSecondsInGame": 900, "anyInAppDisableInterstitial": false})"), error);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->m_MinMineShaft, 7);
    EXPECT_EQ(config->m_MinSecondsInGame, 900);
    EXPECT_FALSE(config->m_AnyInAppDisableInterstitial);
    // One value of the wrong type refuses the config and fills in the error text.
    EXPECT_FALSE(TopBannerConfig::Read(nlohmann::json::parse(R"({"minMineShaft": "many"})"), error));
    EXPECT_FALSE(error.empty());
    // An empty array is well-formed JSON, but it isn't an object with named values, so it is
    // refused too.
    EXPECT_FALSE(TopBannerConfig::Read(nlohmann::json::parse("[]"), error));
}

}  // namespace
}  // namespace ads_tests
