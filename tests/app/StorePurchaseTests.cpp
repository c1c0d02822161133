/*
 * Plays the running game through the store: each test notes the starting hard currency, buys packs
 * through StorePurchasesController and compares the balance afterwards. One test restarts the
 * engine over the same data folder, so what it checks after a restart has come through the files
 * there. The other answers the store's sheet with taps. The store's default answer is static, so a
 * test that changes it has to put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "Scenes.h"
#include "core/BigIntegerWrapper.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Scene.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/Desktop/SandboxStoreSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/Cohort/CohortController.h"
#include "shop/StorePurchasesController.h"
#include "world/Currency/HardCurrencyController.h"

namespace store_purchase_tests_file {

class StorePurchaseGameTest : public testing_support::EngineTest {
protected:
    // A failed assertion here ends only this helper; the calling test carries on.
    void StartTheGame() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        Seconds(20);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kGameScene);
    }
    // The game closed without a word: whatever is on disk is what comes back.
    void KillAndStartAgain() {
        // Work the data worker already has in hand is finished before the reset, so the restart
        // does not race with it.
        if (auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>()) data->WaitForWorker();
        // Objects found before the reset belong to the old run, so look controllers up again
        // afterwards.
        engine::Engine::Get().Reset(m_Clock);
        StartTheGame();
    }
    static std::string Hard() { return HardCurrencyController::Instance()->CurrencyValue()->ToString(); }
    std::filesystem::path Ledger() const { return m_DataDir / services::SandboxStore::LedgerFileName; }
};

TEST_F(StorePurchaseGameTest, APurchaseIsGivenAndSavedAndOneCutOffByAKillIsGivenOnceAtTheNextStart) {
    StartTheGame();
    // A copy, so the starting amount stays put while the balance moves and the engine restarts.
    const Utility::Datas::BigIntegerWrapper start(*HardCurrencyController::Instance()->CurrencyValue());
    auto* purchases = engine::Engine::Get().FindObjectOfType<StorePurchasesController>();
    ASSERT_TRUE(purchases);
    EXPECT_EQ(purchases->GetPrice(IAppType::HardCurrencyPack1), "$4.99");

    // Starts as Failed, so a callback that never runs cannot pass for a grant.
    services::PurchaseOutcome outcome = services::PurchaseOutcome::Failed;
    purchases->Buy(IAppType::HardCurrencyPack1, [&](services::PurchaseOutcome o) { outcome = o; });
    Frames(2);
    EXPECT_EQ(outcome, services::PurchaseOutcome::Granted);
    EXPECT_EQ(Hard(), (start + 500).ToString());
    // Given before it was finished, and on disk before that.
    KillAndStartAgain();
    EXPECT_EQ(Hard(), (start + 500).ToString());

    // The store had granted a purchase when the game was killed, before it was given.
    ASSERT_TRUE(engine::WriteFileAtomically(
        Ledger(), R"({"next": 5, "pending": [{"transaction": "sandbox-4", "product": "com.idlemine.game.hard_currency_pack2"}]})"));
    KillAndStartAgain();
    // 500 from the first pack plus 1100 from the pending one; 500 would mean it was lost.
    EXPECT_EQ(Hard(), (start + 1600).ToString());
    auto* cohorts = engine::Engine::Get().FindObjectOfType<Сohort::CohortController>();
    ASSERT_TRUE(cohorts);
    // The recovered purchase counts as spending too: 4.99 + 9.99 = 14.98, compared with a
    // tolerance because the sum is floating point.
    EXPECT_NEAR(cohorts->Data().TotalCurrency(), 4.99 + 9.99, 1e-4);
    EXPECT_EQ(cohorts->GetCohort(), 2);
    KillAndStartAgain();
    // Giving the pending pack again at this start would show as 2700.
    EXPECT_EQ(Hard(), (start + 1600).ToString());
    EXPECT_EQ(engine::Engine::Get().FindObjectOfType<Сohort::CohortController>()->GetCohort(), 2);
}

TEST_F(StorePurchaseGameTest, InAWindowThePlayerConfirmsOrCancelsOnTheStoresSheet) {
    services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Ask);
    StartTheGame();
    // The store of the running game goes on asking, so the default can go back at once, before an
    // assertion could end the test early.
    services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Grant);
    const Utility::Datas::BigIntegerWrapper start(*HardCurrencyController::Instance()->CurrencyValue());
    auto* purchases = engine::Engine::Get().FindObjectOfType<StorePurchasesController>();
    auto* sheet = engine::Engine::Get().FindObjectOfType<services::SandboxStoreSheet>();
    ASSERT_TRUE(purchases && sheet);
    EXPECT_FALSE(sheet->IsShown());

    // A list rather than one value, so a purchase answered twice is noticed.
    std::vector<services::PurchaseOutcome> outcomes;
    const auto buy = [&] {
        purchases->Buy(IAppType::HardCurrencyPack0, [&](services::PurchaseOutcome o) { outcomes.push_back(o); });
        Frames(2);
    };
    buy();
    ASSERT_TRUE(sheet->IsShown());
    EXPECT_EQ(sheet->PriceText()->GetText(), "$0.99");
    EXPECT_EQ(sheet->ProductText()->GetText(), "com.idlemine.game.hard_currency_pack0");
    EXPECT_TRUE(outcomes.empty()) << "no answer before the player's";
    // The sheet takes every tap: the counter under it is not reached.
    ASSERT_TRUE(testing_support::UiDriver::Click(sheet->CancelButton()));
    Frames(2);
    EXPECT_FALSE(sheet->IsShown());
    EXPECT_EQ(outcomes, std::vector<services::PurchaseOutcome>{services::PurchaseOutcome::Cancelled});
    EXPECT_EQ(Hard(), start.ToString());

    buy();
    ASSERT_TRUE(testing_support::UiDriver::Click(sheet->ConfirmButton()));
    Frames(2);
    EXPECT_EQ(outcomes.back(), services::PurchaseOutcome::Granted);
    // Only the confirmed purchase adds its 80; the cancelled one left the balance as it was.
    EXPECT_EQ(Hard(), (start + 80).ToString());
    EXPECT_FALSE(sheet->IsShown());
}

}  // namespace
