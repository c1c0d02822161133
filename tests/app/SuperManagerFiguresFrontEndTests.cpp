// A golem super manager seated on the warehouse holds its crystal in its own colour, in a real
// window (SDL's offscreen driver), checked on the picture. SUPER_FIGURE_SHOTS keeps the shots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "screens/SuperManagers/SuperManagerCharacterEffects.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/SuperManagersController.h"

namespace super_manager_figures_front_end_tests_file {

using game_screen_test::FrontEndTest;

class SuperManagerFiguresFrontEndTest : public FrontEndTest {
protected:
    int Pixels(const std::string& shot, const engine::GameObject* object, SDL_Color color, int half, int tolerance) {
        return PixelsNear(shot, "SUPER_FIGURE_SHOTS", object, color, half, tolerance);
    }
    // Owned and its reveal closed.
    std::shared_ptr<SuperManagerData> Own(int id) {
        OpenContentGates();
        auto* supers = SuperManagersController::Instance();
        auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
        EXPECT_TRUE(supers && provider);
        if (!supers || !provider) return nullptr;
        auto table = provider->TryGetConfig<SuperManagersConfig>();
        auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
        EXPECT_TRUE(table.Success && passive.Success);
        if (!supers->IsEnableModule()) supers->Init(true, table.Value, passive.Value);
        EXPECT_TRUE(supers->AddManager(id));
        Run(4);
        for (auto* screens : engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true))
            if (auto* reveal = screens->m_UnlockSuperManagerAnimation.Get(); reveal && reveal->GetGameObject()->ActiveInHierarchy()) {
                Click(reveal->m_ButtonClose->GetGameObject());
                Run(0.5);
            }
        return supers->GetSuperManager(id) ? supers->GetSuperManager(id)->Data() : nullptr;
    }
};

TEST_F(SuperManagerFiguresFrontEndTest, TheRedGolemOnTheWarehouseHoldsItsRedCrystal) {
    ASSERT_TRUE(ReachGame());
    // Manager 12 of the shipped table is the red elemental of the warehouse.
    auto record = Own(12);
    ASSERT_TRUE(record);
    auto* managers = ManagerController::Instance();
    ASSERT_TRUE(managers);
    managers->HireManager(record, LineKey::Trade());
    Run(0.5);
    IManagerSeat* view = managers->GetManager(LineKey::Trade());
    ASSERT_TRUE(view);
    auto* seatView = dynamic_cast<ManagerSeat*>(view);
    Manager* seat = seatView ? seatView->View() : nullptr;
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->Data() == record) << (seat->Data() ? seat->Data()->Line().ToString() : "empty seat");
    ASSERT_TRUE(seat->Character());
    auto* crystal = seat->Character()->GetGameObject()->GetComponent<SuperManagerGolemCrystalAnimation>();
    ASSERT_TRUE(crystal) << "the golem's figure carries its crystal";
    EXPECT_EQ(crystal->m_Crystal->color, crystal->m_Red);
    ASSERT_TRUE(crystal->m_Crystal->GetGameObject()->ActiveInHierarchy());
    // Red pixels of the tinted crystal around its place on the figure.
    EXPECT_GT(Pixels("red-golem-crystal.png", crystal->m_Crystal->GetGameObject(), {236, 59, 47, 255}, 20, 40), 20);

    // Alone at work its ability leaves the crystal in its own colour.
    managers->ActivateManager(record, LineKey::Trade());
    Run(3);
    EXPECT_EQ(crystal->m_Crystal->color, crystal->m_Red);
    EXPECT_GT(Pixels("red-golem-crystal-at-work.png", crystal->m_Crystal->GetGameObject(), {236, 59, 47, 255}, 20, 40), 20);
}

TEST_F(SuperManagerFiguresFrontEndTest, TheScientistHoldsItsPlasmaBallUntilItsAbilityShootsItAtTheWarehouse) {
    ASSERT_TRUE(ReachGame());
    // Manager 11 of the shipped table takes the lift's ore to the warehouse with its shots.
    auto record = Own(11);
    ASSERT_TRUE(record);
    auto* managers = ManagerController::Instance();
    ASSERT_TRUE(managers);
    managers->HireManager(record, LineKey::Trade());
    Run(0.5);
    auto* seat = dynamic_cast<ManagerSeat*>(managers->GetManager(LineKey::Trade()));
    ASSERT_TRUE(seat && seat->View() && seat->View()->Character());
    engine::GameObject* figure = seat->View()->Character()->GetGameObject();
    auto* orb = figure->GetComponent<UniqueAnimationManagerScientist>();
    auto* shot = figure->GetComponent<SuperManagerScientistAttackAnimation>();
    ASSERT_TRUE(orb && shot) << "the scientist's figure carries its ball and its shot";
    ASSERT_TRUE(orb->m_StaticOrb->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(shot->m_Projectile->ActiveSelf());
    EXPECT_GT(Pixels("scientist-holds-its-ball.png", orb->m_StaticOrb->GetGameObject(), {90, 200, 255, 255}, 16, 40), 15);

    // At work the held ball goes, and the shots fly from there while the lift has ore.
    LiftController::Instance()->SetContainerAmount(Utility::Datas::BigIntegerWrapper(500));
    managers->ActivateManager(record, LineKey::Trade());
    Run(0.5);
    EXPECT_FALSE(orb->m_StaticOrb->GetGameObject()->ActiveSelf());
    bool flying = false;
    for (int i = 0; i < 60 * 4 && !flying; ++i) {
        Frame(false);
        flying = shot->m_Projectile->ActiveSelf();
    }
    ASSERT_TRUE(flying) << "a shot within the first interval";
    // Past the top of its arc, under the HUD, on its way down to the box.
    Run(0.55);
    EXPECT_GT(Pixels("scientist-shoots.png", shot->m_Projectile.Get(), {90, 200, 255, 255}, 16, 40), 15);
}

}  // namespace super_manager_figures_front_end_tests_file
