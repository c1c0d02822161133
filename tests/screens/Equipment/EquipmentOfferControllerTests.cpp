// The equipment offers' controller against small tables: offers unlock with the continent
// mines started (a locked one keeps the later ones locked), the card comes and goes with the
// shown part of its period, buying asks the store only online, and a granted purchase pays
// every reward, hides the card until the next period and shows what it gave.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "equipment/Items/EquipmentSuperManagersData.h"
#include "platform/engine/GameObject.h"
#include "screens/Equipment/EquipmentOffer.h"
#include "screens/Equipment/EquipmentOfferController.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "world/Rewards/ReagentsReward.h"

namespace equipment_offer_controller_tests_file {

using testing_support::EngineTest;

// Runs the offers' controller with hand-made services and a clock the test owns, then reads the
// cards, the recorded calls and the purchase record. SetUp builds two offers, hands the controller
// lambdas that read or write the fixture's members, and keeps its card group in FakeGroup. A test
// therefore changes a member such as m_Started or m_Online, calls UpdateSateOffer or clicks a
// card, and looks at what came back. All times are in seconds, and this constant is one day.
constexpr double kDay = 86400;

// Stands in for the shop's battle pass group: the controller puts its cards under m_Root, so a
// test can count them there.
class FakeGroup final : public IShopBattlePassGroup {
public:
    engine::GameObject* m_Root = engine::GameObject::Create("Group");
    int m_Layouts = 0;
    engine::GameObject* BattlePassGroup() override { return m_Root; }
    void UpdateLayout() override { ++m_Layouts; }
    bool IsShopShownOnTop() const override { return true; }
};

class EquipmentOfferControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto configs = std::make_shared<EquipmentOfferConfigs>();
        // The order of these two entries is part of the test: an offer is opened only if those
        // before it are open. The first needs more than 2 started mines and pays 5 and 7, the
        // second has a threshold of 0 and pays 9.
        configs->MapConfigs.emplace_back("craftsman_rare", Offer(IAppType::OfferCraftsmanRare, 2, {5, 7}));
        configs->MapConfigs.emplace_back("craftsman_zedo", Offer(IAppType::OfferCraftsmanZedo, 0, {9}));
        auto views = std::make_shared<EquipmentOfferViewConfigs>();
        for (const char* index : {"craftsman_rare", "craftsman_zedo"}) {
            EquipmentOfferViewConfig view;
            view.TitleText = std::string("title ") + index;
            view.OfferCraftsmanBuy = "once";
            // One side is turned into a std::string because comparing two const char pointers
            // would compare addresses, not text.
            view.EquipmentOffer = index == std::string("craftsman_rare") ? "EquipmentOfferRare" : "EquipmentOfferZedo";
            views->MapConfigs[index] = view;
        }
        // Constructing the group creates a game object, so it is held by pointer and made here,
        // after the base SetUp.
        m_Group = std::make_unique<FakeGroup>();
        EquipmentOfferController::Services s;
        // The lambdas capture the fixture and read its members at each call, so a later change to
        // the clock, the mine count or the connection needs no new Init.
        s.now = [this] { return m_Now; };
        s.countOpenLocation = [this] { return m_Started; };
        s.price = [](IAppType product) { return "$" + ToString(product); };
        // The store only notes the request. Nothing is granted until a test calls GrantOffer
        // itself.
        s.buy = [this](IAppType product) { m_Bought.push_back(product); };
        s.online = [this] { return m_Online; };
        s.showNoInternet = [this] { ++m_NoInternet; };
        s.collect = [this](const IReward& reward) {
            // The cast to a reference throws if the reward is of another kind, so a wrong reward
            // type cannot be counted by mistake.
            m_Collected.push_back(dynamic_cast<const ReagentsReward&>(reward).Count());
            return true;
        };
        s.view = [](const IReward& reward) -> std::optional<RewardView> {
            return RewardView("gem", dynamic_cast<const ReagentsReward&>(reward).Count(), "gems", "currency", "hard");
        };
        s.showOverview = [this](const OverviewSettingsPtr& settings) { m_Overview = settings; };
        s.showReward = [this](const OverviewSettingsPtr& settings) { m_Reward = settings; };
        s.group = [this] { return m_Group.get(); };
        m_Controller = engine::GameObject::Create("Offers")->AddComponent<EquipmentOfferController>();
        m_Controller->Init(configs, views, [this] { return &m_Data; }, s);
    }
    // Makes an offer that is shown for the first day of a three-day period and holds one reagent
    // reward for each amount, in the order given.
    static OfferConfigCollection Offer(IAppType product, int threshold, std::vector<int> gems) {
        OfferConfigCollection offer;
        offer.TypeOffer = product;
        offer.CountCompletedMineContinent = threshold;
        offer.TimeShowOffer = static_cast<float>(kDay);
        offer.TimeRestartOffer = static_cast<float>(3 * kDay);
        for (int amount : gems) offer.EquipmentRewardCollections.push_back({std::make_shared<ReagentsReward>("silver_wire", "Rarу", amount), RewardConfig(), ""});
        return offer;
    }
    // False both when the controller has no card for the index and when the card exists but is
    // switched off.
    bool Shown(const char* index) const {
        EquipmentOffer* card = m_Controller->Card(index);
        return card && card->GetGameObject()->ActiveSelf();
    }
    // Days pass on the game's clock and on the record's.
    void Days(double days) {
        // Time goes in whole hours and the rest is cut off: 1.05 days are 25.2 hours, so 25 are
        // stepped. The clock moves first, so the frames of that hour already see the new time.
        for (int i = 0; i < static_cast<int>(days * 24); ++i) {
            m_Now += 3600;
            Seconds(3600, 60);
        }
    }

    double m_Now = 2000 * kDay;
    int m_Started = 0;
    bool m_Online = true;
    int m_NoInternet = 0;
    std::vector<IAppType> m_Bought;
    std::vector<int> m_Collected;
    OverviewSettingsPtr m_Overview, m_Reward;
    EquipmentSuperManagersData m_Data;
    std::unique_ptr<FakeGroup> m_Group;
    EquipmentOfferController* m_Controller = nullptr;
};

TEST_F(EquipmentOfferControllerTest, AnOfferUnlocksWithTheMineAfterItsThresholdAndALockedOneKeepsTheLaterOnesLocked) {
    // Counts up to and including the threshold of 2 keep the first offer locked. 3 is the first
    // count above it.
    for (int started : {0, 1, 2}) {
        m_Started = started;
        m_Controller->UpdateSateOffer();
        // The second offer asks for no mine at all, yet waits behind the first.
        EXPECT_FALSE(Shown("craftsman_rare")) << started;
        EXPECT_FALSE(Shown("craftsman_zedo")) << started;
    }
    m_Started = 3;
    m_Controller->UpdateSateOffer();
    EXPECT_TRUE(Shown("craftsman_rare"));
    EXPECT_TRUE(Shown("craftsman_zedo"));
    EXPECT_TRUE(m_Controller->ClickActiveOffer());
    // Both cards hang under the group's root, one for each open offer.
    EXPECT_EQ(m_Group->m_Root->GetChildCount(), 2u);
    EquipmentOffer* card = m_Controller->Card("craftsman_rare");
    EXPECT_EQ(card->m_PriceText->GetText(), "$OfferCraftsmanRare");
    EXPECT_FALSE(card->m_TimeText->GetText().empty());
}

TEST_F(EquipmentOfferControllerTest, TheCardShowsTheFirstDayOfEachPeriodAndComesBackAtTheNext) {
    m_Started = 3;
    m_Controller->UpdateSateOffer();
    ASSERT_TRUE(Shown("craftsman_rare"));
    // 25 hours, one past the shown day, so the card is gone altogether and not just switched off.
    Days(1.05);
    EXPECT_EQ(m_Controller->Card("craftsman_rare"), nullptr);
    // 45 hours more make 70, still inside the first period of 72.
    Days(1.9);
    EXPECT_EQ(m_Controller->Card("craftsman_rare"), nullptr);
    // 2.4 hours are cut to 2, which brings the total to exactly 72 hours, the start of the second
    // period.
    Days(0.1);
    EXPECT_TRUE(Shown("craftsman_rare"));
}

TEST_F(EquipmentOfferControllerTest, BuyingAsksTheStoreOnlyOnlineAndTheGrantPaysOnceAndHidesTheCardUntilTheNextPeriod) {
    m_Started = 3;
    m_Controller->UpdateSateOffer();
    EquipmentOffer* card = m_Controller->Card("craftsman_rare");
    ASSERT_TRUE(card);
    m_Online = false;
    // Offline, the click ends in the no-internet notice and no request reaches the store. The same
    // card is clicked again once the connection is back.
    card->m_BuyButton->onClick.Invoke();
    EXPECT_EQ(m_NoInternet, 1);
    EXPECT_TRUE(m_Bought.empty());
    m_Online = true;
    card->m_BuyButton->onClick.Invoke();
    ASSERT_EQ(m_Bought, std::vector<IAppType>{IAppType::OfferCraftsmanRare});

    // Plays the store's answer by hand. The rewards are paid in the order of the config and the
    // purchase is written to the record.
    m_Controller->GrantOffer("craftsman_rare");
    EXPECT_EQ(m_Collected, (std::vector<int>{5, 7}));
    EXPECT_EQ(m_Data.GetCurrentCountBuy("craftsman_rare"), 1);
    Frames(1);
    EXPECT_EQ(m_Controller->Card("craftsman_rare"), nullptr);
    // The purchase hides the bought offer alone and does not lock the one after it.
    EXPECT_TRUE(Shown("craftsman_zedo"));
    ASSERT_TRUE(m_Reward);
    EXPECT_EQ(m_Reward->TitleText(), "title craftsman_rare");
    // Still the first day: it stays away until the next period begins.
    Days(1);
    EXPECT_EQ(m_Controller->Card("craftsman_rare"), nullptr);
    // 49 hours on top of the 24 make 73, one hour into the next period, where the purchase count
    // starts again from 0.
    Days(2.05);
    EXPECT_TRUE(Shown("craftsman_rare"));
    EXPECT_EQ(m_Data.GetCurrentCountBuy("craftsman_rare"), 0);
}

TEST_F(EquipmentOfferControllerTest, TheOverviewShowsTheFirstRewardAsItsMainBlockAndTheRestBelow) {
    m_Started = 3;
    m_Controller->UpdateSateOffer();
    m_Controller->Card("craftsman_rare")->m_InfoButton->onClick.Invoke();
    ASSERT_TRUE(m_Overview);
    ASSERT_TRUE(m_Overview->MainDescription());
    // The first of the two rewards, 5 and 7, goes into the main block, and the remaining one is
    // the single entry of the list below.
    EXPECT_EQ(m_Overview->MainDescription()->m_AmountText, "x5");
    EXPECT_EQ(m_Overview->MainDescription()->m_LogoPrefab, "gem");
    ASSERT_TRUE(m_Overview->SubMainDescriptions());
    ASSERT_EQ(m_Overview->SubMainDescriptions()->size(), 1u);
    EXPECT_EQ((*m_Overview->SubMainDescriptions())[0].m_AmountText, "x7");
    EXPECT_EQ(m_Overview->CraftsmanBuy(), "once");
    EXPECT_EQ(m_Overview->PriceText(), "$OfferCraftsmanRare");
    ASSERT_TRUE(m_Overview->Timer());
    // No time has been stepped since the offer opened, so the timer still holds the whole shown
    // day, give or take 5 seconds.
    EXPECT_NEAR(*m_Overview->Timer(), kDay, 5);
}

}  // namespace equipment_offer_controller_tests_file
