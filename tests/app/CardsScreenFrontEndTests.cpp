// The cards window in a real window (SDL's offscreen driver): opened by a real mouse click
// on the HUD's cards button, frames drawn, and a picture of the window kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontEndFixture.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsWindow.h"

namespace cards_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;

class CardsScreenFrontEndTest : public FrontEndTest {};

TEST_F(CardsScreenFrontEndTest, TheHudButtonOpensTheCardsOfTheShafts) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    // A second owned card, so the picture shows both kinds of slot.
    CardsController& cards = *CardsController::Instance();
    cards.AddCardProgress(*cards.GetDescription(1), 3);
    engine::GameObject* button = nullptr;
    for (auto* image : engine::Engine::Get().FindObjectsOfType<ui::Image>())
        if (image->GetGameObject()->GetName() == "CardsButton") button = image->GetGameObject();
    ASSERT_NE(button, nullptr);
    Click(button);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<CardsWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    CardsWindow& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window.GetSelectGroup(), ProductionGroup::Mine);
    EXPECT_EQ(window.title->GetText(), "Miner cards");

    const auto shot = m_DataDir / "cards-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("CARDS_WINDOW_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
