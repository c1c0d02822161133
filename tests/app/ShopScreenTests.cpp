// The shop window in the whole game, headless: every kind of card sells and gives what it
// sells through taps, and a pack whose purchase is with the store cannot be bought twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "GameScreenFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/ShopController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Hud/HudWindows.h"
#include "world/Currency/HardCurrencyController.h"

namespace shop_screen_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

class ShopScreenTest : public testing_support::EngineTest {
protected:
    void StartTheGame() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        Seconds(20);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kGameScene);
        // The chests go on sale once their lesson is over: the shop is tested in a game
        // whose tutorial is behind it.
        Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()->SkipTutorial();
        Seconds(1);
    }
    static bool Inside(const engine::GameObject* go, const engine::GameObject* root) {
        for (; go; go = go->GetParent())
            if (go == root) return true;
        return false;
    }
    // The shown object of that name, within `root` when one is given.
    static engine::GameObject* Named(const std::string& name, const engine::GameObject* root = nullptr) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            if (go->GetName() == name && go->ActiveInHierarchy() && (!root || Inside(go, root))) return go;
        }
        return nullptr;
    }
    static long long Gems() { return std::stoll(HardCurrencyController::Instance()->CurrencyValue()->ToString()); }
    static int Boosters(int id) {
        auto description = BoosterController::Instance()->GetDescription(id);
        return description ? description->Count() : -1;
    }
};

struct CardKind {
    const char* name;
    ShopTab tab;
    const char* card;
    // What the card is to give, read before and after the tap.
    std::function<long long()> measure;
    long long gain;
    long long price;
};

TEST_F(ShopScreenTest, EveryKindOfCardSellsAndGivesWhatItSells) {
    StartTheGame();
    ASSERT_NO_FATAL_FAILURE(game_screen_test::StaffCurrentMine());
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(5000));
    ShopController& shop = *ShopController::Instance();
    // The shop's own look-ups of the cards of the day.
    int boostId = -1, instantId = -1;
    long long boostPrice = 0, instantPrice = 0;
    for (auto* card : engine::Engine::Get().FindObjectsOfType<ShopCardBoost>(true)) {
        if (!card->Reward) continue;
        if (card->GetGameObject()->GetName() == "ShopCardBoost_0") boostId = card->Reward->id, boostPrice = static_cast<long long>(card->Reward->price);
        if (card->GetGameObject()->GetName() == "ShopCardInst_0") instantId = card->Reward->id, instantPrice = static_cast<long long>(card->Reward->price);
    }
    ASSERT_GE(boostId, 0);
    ASSERT_GE(instantId, 0);
    const CardKind kinds[] = {
        {"a store pack", ShopTab::Offers, "ShopPack_x2Active", [&] { return static_cast<long long>(shop.GetPackData(ShopPackType::x2Active)->buy_count); }, 1, 0},
        {"a gem pack", ShopTab::Dollars, "ShopCardHardCur_HardCurrencyPack0", [] { return Gems(); }, 80, 0},
        {"a booster", ShopTab::Boosts, "ShopCardBoost_0", [&] { return static_cast<long long>(Boosters(boostId)); }, 1, boostPrice},
        {"instant cash", ShopTab::Instances, "ShopCardInst_0", [&] { return static_cast<long long>(Boosters(instantId)); }, 1, instantPrice},
        {"a chest", ShopTab::Cheasts, "CheastCard_2", [&] { return static_cast<long long>(engine::Engine::Get().FindObjectsOfType<OpenCheastWindow>().size()); }, 1, 400},
    };
    for (const CardKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(HudWindows::ShopAt(kind.tab));
        Seconds(1);
        engine::GameObject* card = Named(kind.card);
        ASSERT_NE(card, nullptr);
        const long long before = kind.measure();
        const long long gemsBefore = Gems();
        ASSERT_TRUE(UiDriver::Click(Named("BuyButton", card)));
        Seconds(1);
        EXPECT_EQ(kind.measure(), before + kind.gain);
        if (kind.price) {
            EXPECT_EQ(Gems(), gemsBefore - kind.price);
        }
        // A bought booster's pop-up: keep it for later.
        if (auto* popap = engine::Engine::Get().FindObjectOfType<GetShopBoostPopap>(); popap && popap->IsOpen()) {
            ASSERT_TRUE(UiDriver::Click(popap->m_LaterButton.Get()));
            Seconds(1);
        }
        if (auto* open = engine::Engine::Get().FindObjectOfType<OpenCheastWindow>()) {
            Seconds(8);
            open->Close();
            Seconds(1);
        }
    }
}

TEST_F(ShopScreenTest, APackWithTheStoreTakesNoSecondClickUntilTheStoreAnswers) {
    StartTheGame();
    ShopController& shop = *ShopController::Instance();
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Offers));
    Seconds(1);
    engine::GameObject* buy = Named("BuyButton", Named("ShopPack_x2Passive"));
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(UiDriver::Click(buy));
    // The same frame: the store has not answered, and the card waits for it.
    EXPECT_FALSE(buy->GetComponent<ui::Button>()->interactable);
    UiDriver::Click(buy);
    Seconds(1);
    EXPECT_FALSE(m_Log.Contains("a purchase is already under way"));
    EXPECT_TRUE(buy->GetComponent<ui::Button>()->interactable);
    EXPECT_EQ(shop.GetPackData(ShopPackType::x2Passive)->buy_count, 1);
    EXPECT_TRUE(shop.x2PassiveFlag());
}

}  // namespace
