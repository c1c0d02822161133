// The shop's offers in a real window (SDL's offscreen driver): once the first mine has its
// sixth shaft, the first offer pops up on the quiet screen by itself; its buy button buys it
// in the sandbox store, and the reward window shows what was given. Pictures of the pop-up,
// the overview, the reward window and the HUD's offer banner are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "FakeBeans.h"
#include "FrontEndFixture.h"
#include "RegistrationWithout.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Application.h"
#include "production/Mines/MinesController.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "production/ILocationIncomeForTime.h"
#include "production/ProductionMaster.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "shop/Offers/ShopOfferController.h"
#include "shop/ShopController.h"
#include "world/Currency/HardCurrencyController.h"
#include "ui/Windows/WindowController.h"

namespace offers_front_end_tests_file {

using game_screen_test::FrontEndTest;

class FiveASecond final : public ILocationIncomeForTime {
public:
    Utility::Datas::BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        return Utility::Datas::BigIntegerWrapper(static_cast<long long>(5 * static_cast<double>(seconds)));
    }
    Utility::Datas::BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& key, const DateTime& start, float seconds) const override {
        return GetLocationIncomeForTime(key, start, seconds);
    }
};

class OffersFrontEndTest : public FrontEndTest {
protected:
    void TearDown() override {
        services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Grant);
        FrontEndTest::TearDown();
    }
    template <typename T>
    static T* Only() {
        auto all = engine::Engine::Get().FindObjectsOfType<T>(true);
        return all.size() == 1 ? all.front() : nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static engine::GameObject* Child(const engine::GameObject* root, const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            if (go->GetName() != name || !go->ActiveInHierarchy()) continue;
            for (const engine::GameObject* up = go; up; up = up->GetParent())
                if (up == root) return go;
        }
        return nullptr;
    }
    void Shot(const std::string& name) {
        const auto shot = m_DataDir / (name + ".png");
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        if (const char* keep = std::getenv("OFFERS_SHOT_DIR"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / (name + ".png"), std::filesystem::copy_options::overwrite_existing);
    }
    static long long Gems() { return std::stoll(HardCurrencyController::Instance()->CurrencyValue()->ToString()); }
    // The mine earns five a second in place of the production master's figure, from the game
    // scene's boot on.
    void EarnFiveASecond() {
        m_Without.emplace();
        m_Fakes.Add<ILocationIncomeForTime>(m_Income);
    }

    FiveASecond m_Income;
    std::optional<testing_support::RegistrationWithout<ProductionMaster, ILocationIncomeForTime>> m_Without;
    testing_support::FakeBeans m_Fakes;
};

TEST_F(OffersFrontEndTest, TheFirstOfferPopsUpOnAQuietScreenAndIsBoughtWithItsButton) {
    ASSERT_TRUE(ReachGame());
    auto* smart = Only<SmartOfferWindow>();
    ASSERT_NE(smart, nullptr);
    MinesController& mines = *engine::Engine::Get().FindObjectOfType<MinesController>();
    // Below the sixth shaft of the first mine nothing pops up.
    while (mines.GetCountOpenShaftInMine({Island::Island1, Location::Location1}) < 5) mines.AddMine();
    Run(1);
    EXPECT_FALSE(Shown(smart));
    mines.AddMine();
    Run(1);
    // The sixth shaft may bring a window of its own (the rate-us question): the offer never
    // opens over it, and comes up once every window is closed.
    if (WindowController::Instance()->HasActiveWindow()) {
        EXPECT_FALSE(Shown(smart));
        WindowController::Instance()->CloseAll();
        Run(1);
    }
    ASSERT_TRUE(Shown(smart)) << "the sixth shaft starts the offers";
    ShopController& shop = *ShopController::Instance();
    EXPECT_EQ(smart->Settings()->TitleText(), "Double income");
    EXPECT_EQ(ShopOfferController::Instance()->Stack()->Queued(), 2u) << "the passive and the all-income doublers wait their turn";
    Shot("offer-smart");

    // The HUD carousel shows the best offer on sale.
    auto* slider = Only<ButtonSlider>();
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->Current(), nullptr);
    EXPECT_EQ(slider->Current()->Key, "Delivery1") << "the delivery starts with the sixth shaft and ranks above the doublers";
    EXPECT_TRUE(slider->Current()->RefTimer.has_value()) << "its three days run on the banner";

    const long long gems = Gems();
    engine::GameObject* buy = Child(smart->GetGameObject(), "BuyButton");
    ASSERT_NE(buy, nullptr);
    Click(buy);
    Run(1);
    EXPECT_EQ(shop.GetPackData(ShopPackType::x2Active)->buy_count, 1);
    EXPECT_TRUE(shop.x2ActiveFlag());
    EXPECT_EQ(Gems(), gems + 300) << "the pack's gems are given once";
    auto* reward = Only<RewardOfferWindow>();
    ASSERT_TRUE(Shown(reward));
    EXPECT_FALSE(Shown(smart));
    EXPECT_EQ(reward->m_Description->GetText(), "Double income");
    EXPECT_EQ(reward->m_Art->sprite, "shop_pack_x2_active");
    Shot("offer-reward");

    // Buying emptied the queue: closing the reward window opens no further pop-up.
    Click(Child(reward->GetGameObject(), "CollectButton"));
    Run(2);
    EXPECT_FALSE(Shown(reward));
    EXPECT_FALSE(Shown(smart));
    EXPECT_EQ(ShopOfferController::Instance()->Stack()->Queued(), 0u);
    ASSERT_NE(slider->Current(), nullptr);
    EXPECT_EQ(slider->Current()->Key, "Delivery1");
    Shot("offer-hud-banner");

    // A tap on the banner opens the shop at its offers; the card's info button the overview.
    Click(slider->GetGameObject());
    Run(1);
    engine::GameObject* card = nullptr;
    for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
        if (rect->GetGameObject()->GetName() == "ShopPack_x2Passive" && rect->GetGameObject()->ActiveInHierarchy()) card = rect->GetGameObject();
    ASSERT_NE(card, nullptr) << "the shop opened at its offers";
    Click(Child(card, "InfoButton"));
    Run(1);
    auto* overview = Only<OverviewInappWindow>();
    ASSERT_TRUE(Shown(overview));
    EXPECT_EQ(overview->Settings()->TitleText(), "Double idle income");
    Shot("offer-overview");
}

TEST_F(OffersFrontEndTest, TheOfflineIncomeCarriesThePassiveDoublersBannerUntilItIsBought) {
    EarnFiveASecond();
    ASSERT_TRUE(ReachGame());
    const auto comeBack = [this] {
        engine::Application::SetFocus(false);
        Frame();
        m_Clock->Advance(3600);
        engine::Application::SetFocus(true);
        Run(1);
    };
    comeBack();
    auto* window = Only<CollectMoneyWindow>();
    ASSERT_TRUE(Shown(window));
    OfferBannerExtension* banner = window->m_OfferBannerExtension.Get();
    ASSERT_TRUE(Shown(banner)) << "the passive doubler is on sale";
    EXPECT_EQ(banner->m_CountCoin->GetText(), window->center_value_lbl->GetText());
    EXPECT_NE(banner->m_Description->GetText().find("idle income"), std::string::npos);
    Shot("offer-collect-banner");
    // Its info button opens the doubler's pop-up over the window.
    Click(Child(banner->GetGameObject(), "InfoButton"));
    Run(1);
    auto* smart = Only<SmartOfferWindow>();
    ASSERT_TRUE(Shown(smart));
    EXPECT_EQ(smart->Settings()->TitleText(), "Double idle income");
    Click(Child(smart->GetGameObject(), "BuyButton"));
    Run(1);
    EXPECT_TRUE(ShopController::Instance()->x2PassiveFlag());
    WindowController::Instance()->CloseAll();
    Run(2);
    // Bought: the next greeting has no banner.
    comeBack();
    ASSERT_TRUE(Shown(window));
    EXPECT_FALSE(Shown(banner));
}

}  // namespace
