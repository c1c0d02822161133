// The expeditions window in a real window: the offers' list under the landscape, a real tap on
// an offer's start button, and the picture of the running expedition with the landscape grown
// over the list.
#include <SDL.h>
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace expedition_front_end_tests_file {

using game_screen_test::FrontEndTest;

class ExpeditionFrontEndTest : public FrontEndTest {
protected:
    static bool Inside(SDL_Rect inner, SDL_Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
    }
    static int Near(const Picture& picture, SDL_Rect box, SDL_Color color) {
        return picture.Count(box, [&](SDL_Color p) { return std::abs(p.r - color.r) <= 8 && std::abs(p.g - color.g) <= 8 && std::abs(p.b - color.b) <= 8; });
    }
    static constexpr SDL_Color kSky{140, 200, 235, 255};
};

TEST_F(ExpeditionFrontEndTest, TheOffersFitTheListAndAStartedOneLeavesTheWindowToTheLandscapeAndThePlane) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    Run(1);
    auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
    while (canvas->GetParent()) canvas = canvas->GetParent();
    Click(canvas->Find("ExpeditionButton"));
    Run(1);
    auto* window = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    const std::vector<ExpeditionObject*> offers = window->Cards();
    ASSERT_EQ(offers.size(), 3u);

    const Picture offered = ShotPicture("expedition_offers.png", "KEEP_SHOTS");
    const SDL_Rect list = WindowBox(window->mainPart->GetGameObject());
    const SDL_Rect frameAtOffers = WindowBox(window->topPart->GetGameObject());
    const SDL_Rect screen{0, 0, kWidth, kHeight};
    EXPECT_TRUE(Inside(list, screen));
    for (ExpeditionObject* card : offers) {
        // Every offer is whole on the list, its start button with it: none hides below the fold.
        EXPECT_TRUE(Inside(WindowBox(card->GetGameObject()), list));
        EXPECT_TRUE(Inside(WindowBox(card->activeExpedition->GetGameObject()), list));
    }
    EXPECT_GT(Near(offered, frameAtOffers, kSky), frameAtOffers.w * frameAtOffers.h / 4) << "the sky over the hills";

    // A real tap on the last offer's start button.
    Click(offers[2]->activeExpedition->GetGameObject());
    Run(ExpeditionWindow::kSplitSeconds + 0.5);
    ASSERT_TRUE(ExpeditionController::Instance()->HasExpedition());
    ASSERT_EQ(window->Cards().size(), 1u);
    ExpeditionObject* running = window->RunningCard();
    ASSERT_TRUE(running);

    const Picture flying = ShotPicture("expedition_running.png", "KEEP_SHOTS");
    const SDL_Rect frame = WindowBox(window->topPart->GetGameObject());
    const SDL_Rect shrunk = WindowBox(window->mainPart->GetGameObject());
    EXPECT_GT(frame.h, 2 * frameAtOffers.h) << "the landscape grew over the list";
    EXPECT_EQ(frame.y, frameAtOffers.y) << "from the title down";
    EXPECT_TRUE(Inside(WindowBox(running->GetGameObject()), shrunk)) << "the running card is whole under it";
    EXPECT_TRUE(Inside(WindowBox(running->timerTextActivate->GetGameObject()), shrunk));
    ASSERT_TRUE(window->plane->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Inside(WindowBox(window->plane->GetGameObject()), frame)) << "the plane flies in the landscape's sky";
    // The sky fills the grown frame above the hills; nothing of the list shows through.
    const SDL_Rect sky{frame.x, frame.y, frame.w, frame.h / 2};
    EXPECT_GT(Near(flying, sky, kSky), sky.w * sky.h / 2);
}

}  // namespace expedition_front_end_tests_file
