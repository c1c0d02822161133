// The lift in a real window: the ground under the lift beside each shaft takes the texture of
// the location where the location's config asks for it.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "production/Lift/LiftBlockElement.h"
#include "production/Mines/MinesController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace lift_front_end_tests_file {

using game_screen_test::FrontEndTest;

class LiftFrontEndTest : public FrontEndTest {
protected:
    // The ground sprite under the lift at each shaft, "hidden" where none shows.
    std::vector<std::string> Grounds() {
        std::vector<std::string> grounds;
        MinesController* mines = MinesController::Instance();
        for (int i = 0; mines && i < mines->GetMinesCount(); ++i) {
            MineLine* mine = mines->GetMine(i);
            auto* block = mine && mine->view_rootLiftBlock ? mine->view_rootLiftBlock->GetComponentInChildren<LiftBlockElement>(true) : nullptr;
            if (!block || !block->m_Ground) grounds.push_back("none");
            else grounds.push_back(block->m_Ground->GetGameObject()->ActiveInHierarchy() ? block->m_Ground->sprite : "hidden");
        }
        return grounds;
    }
};

TEST_F(LiftFrontEndTest, TheGroundUnderTheLiftFollowsTheLocationsTexture) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1e12), Island::Island1);
    MinesController::Instance()->ListenSoftBuy();
    Run(1);
    // The first mine keeps the plain ground its config asks for.
    const std::vector<std::string> plain = Grounds();
    ASSERT_FALSE(plain.empty());
    for (const std::string& ground : plain) EXPECT_EQ(ground, "hidden");

    const LocationKey second{Island::Island1, Location::Location2};
    LocationsController* locations = LocationsController::Instance();
    locations->OpenLocation(second);
    locations->SetLocation(second);
    Run(3);
    ASSERT_EQ(locations->CurrentKey(), second);
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1e12), Island::Island1);
    MinesController::Instance()->ListenSoftBuy();
    Run(1);
    const std::vector<std::string> grounds = Grounds();
    ASSERT_FALSE(grounds.empty());
    for (const std::string& ground : grounds) EXPECT_EQ(ground, "block_lift_1_2");
    // Drawn as its picture, beside the shaft's floor, with nothing over it.
    WindowController::Instance()->CloseAll();
    Run(1);
    ASSERT_FALSE(WindowController::Instance()->HasActiveWindow());
    MineLine* first = MinesController::Instance()->GetMine(0);
    auto* block = first->view_rootLiftBlock->GetComponentInChildren<LiftBlockElement>(true);
    const Picture picture = ShotPicture("lift-block-ground.png", "LIFT_SHOTS");
    const SDL_Point at = WindowPoint(block->m_Ground->GetGameObject());
    const SDL_Rect box{at.x - 20, at.y - 4, 40, 8};
    // The earth's darker body under the stone band: no plain named box's grey.
    const int earthy = picture.Count(box, [](SDL_Color c) { return c.r > c.b + 10; });
    EXPECT_GT(earthy, box.w * box.h / 3) << earthy;
}

}  // namespace
