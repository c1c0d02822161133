// The sandbox store's confirm sheet in a real window (SDL's offscreen driver): a purchase asks
// the player, and a real mouse click on the sheet's buy button gives the pack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FrontEndFixture.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/Desktop/SandboxStoreSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/StorePurchasesController.h"
#include "world/Currency/HardCurrencyController.h"

namespace store_sheet_front_end_tests_file {

using game_screen_test::FrontEndTest;
using services::PurchaseOutcome;
using services::SandboxStore;

class StoreSheetFrontEndTest : public FrontEndTest {
protected:
    // Runs even after a failed assertion, so Ask does not leak into later tests of the same
    // process.
    void TearDown() override {
        SandboxStore::SetDefaultAnswer(SandboxStore::Answer::Grant);
        FrontEndTest::TearDown();
    }
    // The picture goes to the test's data folder and, when COLLECT_SCREEN_SHOTS names a folder, is
    // copied there over any earlier one. That folder must exist, as this form of copy_file throws
    // on failure.
    void Shot(const char* name) {
        const auto shot = m_DataDir / name;
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        if (const char* keep = std::getenv("COLLECT_SCREEN_SHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(StoreSheetFrontEndTest, APurchaseAsksOnTheSheetAndAClickOnBuyGivesThePack) {
    // Has to come before the game is reached, so that the store starts out asking the player.
    SandboxStore::SetDefaultAnswer(SandboxStore::Answer::Ask);
    ASSERT_TRUE(ReachGame());
    // Kept as text and parsed again at the end with stoll, so the starting balance must fit a long
    // long.
    const auto start = HardCurrencyController::Instance()->CurrencyValue()->ToString();
    auto* purchases = engine::Engine::Get().FindObjectOfType<StorePurchasesController>();
    auto* sheet = engine::Engine::Get().FindObjectOfType<services::SandboxStoreSheet>();
    ASSERT_TRUE(purchases && sheet);
    std::vector<PurchaseOutcome> outcomes;
    purchases->Buy(IAppType::HardCurrencyPack2, [&](PurchaseOutcome o) { outcomes.push_back(o); });
    // Gives the sheet time to open; the purchase stays unanswered until the click below.
    Run(0.5);
    ASSERT_TRUE(sheet->IsShown());
    EXPECT_EQ(sheet->PriceText()->GetText(), "$9.99");
    Shot("store-sheet.png");
    Click(sheet->ConfirmButton()->GetGameObject());
    Run(0.5);
    // Comparing the whole list checks that one click brings exactly one answer.
    EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Granted});
    EXPECT_FALSE(sheet->IsShown());
    // The pack adds 1100, so a start of 200 would have to end at 1300.
    EXPECT_EQ(HardCurrencyController::Instance()->CurrencyValue()->ToString(),
              (Utility::Datas::BigIntegerWrapper(std::stoll(start)) + 1100).ToString());
}

}  // namespace
