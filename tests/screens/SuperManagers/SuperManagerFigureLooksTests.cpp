// Which super managers' figures carry which effects, and the switches of the dragon's hand and
// the scientist's ball.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/Characters/Character.h"
#include "screens/SuperManagers/SuperManagerCharacterEffects.h"
#include "screens/SuperManagers/SuperManagerFigureLooks.h"
#include "supermanagers/SuperManager.h"

namespace super_manager_figure_looks_tests_file {

// Dresses real figures through SuperManagerFigureLooks and inspects the components that end up on
// them. The tests differ just in the effect names they pass to Dressed; no window or scene of
// managers is involved.
class SuperManagerFigureLooksTest : public testing_support::EngineTest {
protected:
    // A bare figure dressed for a manager with these effect entries.
    engine::GameObject* Dressed(const std::vector<std::string>& effects) {
        SuperManagerConfig config;
        // The name is what varies between cases. Rarity and level are the same for every entry, so
        // a difference between two figures can come only from the names and their order.
        for (const std::string& effect : effects) config.m_ActiveEffects.push_back({effect, "Legendary", 1});
        // The manager and the looks object are locals that end with this method, while the tests
        // go on using the returned figure and switching its animations. What Dress leaves on the
        // figure must therefore not depend on either of them staying alive.
        const SuperManager manager(nullptr, config, PassiveBoostsHolder(nullptr, {}), ManagerInfo(), true);
        engine::GameObject* figure = engine::GameObject::Create("figure");
        Character* character = figure->AddComponent<Character>();
        SuperManagerFigureLooks looks;
        looks.Dress(*character, manager);
        // A second dressing of the same figure adds nothing.
        looks.Dress(*character, manager);
        return figure;
    }
};

// Components are counted with GetComponents and not merely looked up, so a duplicate left by the
// second dressing in Dressed would show as 2 where 1 is expected.
TEST_F(SuperManagerFigureLooksTest, EachManagerGetsTheEffectsOfItsKind) {
    struct Case {
        std::vector<std::string> effects;
        bool crystal, shot, dragon;
        engine::Color color;
    };
    // The dragon's row has its effect in second place and still expects the dragon, unlike the
    // crystal, which looks at the first entry. The last row shows that a colour word in a name, as
    // in ReducedCostUpgradeShaftBlue, earns no crystal. Rows without a crystal leave the colour
    // empty, since it is not read for them.
    for (const Case& c : {Case{{"SpeedWorkAndMoveElementalRed", "IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan"}, true, false, false, {1, 0.25f, 0.2f, 1}},
                          Case{{"SpeedWorkAndMoveElementalBlue"}, true, false, false, {0.25f, 0.5f, 1, 1}},
                          Case{{"SpeedWorkAndMoveElementalGreen"}, true, false, false, {0.3f, 0.9f, 0.35f, 1}},
                          // The crystal goes with the first entry only.
                          Case{{"UpgradeCost", "SpeedWorkAndMoveElementalRed"}, false, false, false, {}},
                          Case{{"TeleporLiftResourcesToTrader"}, false, true, false, {}},
                          Case{{"TeleportToTradeClownNimble", "CargoAmountMineDragon"}, false, false, true, {}},
                          Case{{"PiggyBank", "ReducedCostUpgradeShaftBlue"}, false, false, false, {}}}) {
        SCOPED_TRACE(c.effects.front());
        engine::GameObject* figure = Dressed(c.effects);
        auto crystals = figure->GetComponents<SuperManagerGolemCrystalAnimation>();
        // Has to be an ASSERT: the block below indexes crystals[0], which would read past the end
        // of an empty vector.
        ASSERT_EQ(crystals.size(), c.crystal ? 1u : 0u);
        if (c.crystal) {
            EXPECT_EQ(crystals[0]->ElementalColor(), c.color);
            EXPECT_EQ(crystals[0]->m_Crystal->color, c.color);
            EXPECT_EQ(crystals[0]->m_Crystal->sprite, "sm_golem_crystal");
        }
        EXPECT_EQ(figure->GetComponents<SuperManagerScientistAttackAnimation>().size(), c.shot ? 1u : 0u);
        EXPECT_EQ(figure->GetComponents<UniqueAnimationManagerScientist>().size(), c.shot ? 1u : 0u);
        EXPECT_EQ(figure->GetComponents<UniqueAnimationManagerDragon>().size(), c.dragon ? 1u : 0u);
    }
}

// The two switches are opposites. At rest the hand is off and the ball is on; while the ability
// runs the hand is on and the ball is off. The loop goes on and then off, so it also checks that
// the figures return to the state they started in.
TEST_F(SuperManagerFigureLooksTest, TheDragonsHandBurnsAndTheScientistsBallLeavesItsHandOnlyWhileTheAbilityRuns) {
    engine::GameObject* dragon = Dressed({"CargoAmountMineDragon"});
    engine::GameObject* scientist = Dressed({"TeleporLiftResourcesToTrader"});
    engine::GameObject* hand = dragon->GetComponent<UniqueAnimationManagerDragon>()->m_FireHand->GetGameObject();
    engine::GameObject* ball = scientist->GetComponent<UniqueAnimationManagerScientist>()->m_StaticOrb->GetGameObject();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(ball->ActiveSelf());
    // The seat switches them through the figure's one switch.
    for (bool on : {true, false}) {
        for (engine::GameObject* figure : {dragon, scientist}) {
            // Both figures are driven through the shared interface, so the lookup by
            // IUniqueAnimationCharacter is tested along with the switching. A missing component
            // stops the test here, before the pointer is used.
            auto* unique = figure->GetComponent<IUniqueAnimationCharacter>();
            ASSERT_TRUE(unique);
            on ? unique->ActivateAnimation() : unique->DeactivateAnimation();
        }
        EXPECT_EQ(hand->ActiveSelf(), on);
        EXPECT_EQ(ball->ActiveSelf(), !on);
    }
}

}  // namespace super_manager_figure_looks_tests_file
