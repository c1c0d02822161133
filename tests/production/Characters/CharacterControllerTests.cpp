/*
 * Exercises CharacterController together with the figures it builds. The controller draws or
 * accepts a look, loads the template for a group and card, and applies sprites and colours to its
 * renderers; the tests read the outcome back from those renderers, the animator and the log.
 * Random looks come from one shared source, so tests that compare draws seed it first. Event
 * clothes depend on the fixture's current location, which has to be set before a figure is
 * generated.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "ProductionTestSupport.h"
#include "core/RandomSource.h"
#include "production/Characters/CharacterController.h"
#include "production/Characters/Face.h"
#include "production/Characters/Trolley.h"

namespace character_controller_tests_file {

using namespace production_tests;

class CharacterControllerTest : public ProductionTest {
protected:
    // The base fixture goes first, as the controller is created inside the world it sets up.
    // PreInit must run before a test asks for looks or figures.
    void SetUp() override {
        ProductionTest::SetUp();
        m_Controller = Make<CharacterController>("Characters");
        m_Controller->PreInit();
    }
    // The look a figure shows, read off its renderers.
    struct Shown {
        std::string hair, beard;
        engine::Color hairColor, skin;
    };
    // Parts a figure lacks keep their default value, so a woman without a beard can be read too.
    // Only the first skin sprite is sampled; the test of stored looks checks that all of them
    // share one colour.
    static Shown Look(const Character& c) {
        Shown s;
        if (c.hair) s.hair = c.hair->sprite;
        if (c.beard) s.beard = c.beard->sprite;
        if (c.hair) s.hairColor = c.hair->color;
        if (!c.skin_sprites.empty() && c.skin_sprites[0]) s.skin = c.skin_sprites[0]->color;
        return s;
    }

    CharacterController* m_Controller = nullptr;
};

TEST_F(CharacterControllerTest, LooksComeFromTheSharedRandomSourceSoASeedRepeatsThem) {
    const CharactersConfig& config = m_Controller->Config();
    // Each call records 50 rounds of six numbers, alternating men and women and mixing in manager
    // draws. Two runs match only if each generator takes the same amount of randomness in the same
    // order.
    auto draw = [&] {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) {
            CharacterData data = m_Controller->GenerateCharacterData(i % 2 ? Sex::Female : Sex::Male);
            values.insert(values.end(), {static_cast<int>(data.sex), data.hair, data.beard, data.body_color, data.hair_color});
            values.push_back(static_cast<int>(m_Controller->GenerateManagerData().sex));
        }
        return values;
    };
    RandomSource::Shared().Seed(77);
    auto first = draw();
    RandomSource::Shared().Seed(77);
    EXPECT_EQ(draw(), first);

    // These draws carry on from the state left by seed 77, so the coverage checks below do not
    // vary from run to run.
    std::set<int> beards, managerSexes;
    for (int i = 0; i < 200; ++i) {
        CharacterData woman = m_Controller->GenerateCharacterData(Sex::Female);
        EXPECT_EQ(woman.beard, 0);
        EXPECT_LT(woman.hair, static_cast<int>(config.female_hair_sprites.size()));
        CharacterData man = m_Controller->GenerateCharacterData(Sex::Male);
        EXPECT_GE(man.beard, 0);
        EXPECT_LT(man.beard, static_cast<int>(config.beard_sprites.size()));
        EXPECT_LT(man.hair, static_cast<int>(config.male_hair_sprites.size()));
        EXPECT_LT(man.body_color, static_cast<int>(config.body_colors.size()));
        EXPECT_LT(man.hair_color, static_cast<int>(config.hair_colors.size()));
        beards.insert(man.beard);
        managerSexes.insert(static_cast<int>(m_Controller->GenerateManagerData().sex));
    }
    // The indexes lie between 0 and the list size, so as many different values as sprites means
    // that each beard was drawn at least once, index 0 included.
    EXPECT_EQ(beards.size(), config.beard_sprites.size());
    EXPECT_EQ(managerSexes.size(), 2u);
}

TEST_F(CharacterControllerTest, AStoredLookIsAppliedAndASeededRandomWorkerLooksTheSameTwice) {
    const CharactersConfig& config = m_Controller->Config();
    // The four indexes differ from one another, so a hair index used for a beard or a colour would
    // show up as the wrong sprite or colour.
    CharacterData look;
    look.sex = Sex::Male;
    look.hair = 2;
    look.beard = 1;
    look.body_color = 3;
    look.hair_color = 4;
    Character* miner = m_Controller->LoadWorker(CharacterKey{ProductionGroup::Mine, 1, Sex::Male}, look);
    ASSERT_TRUE(miner);
    Shown shown = Look(*miner);
    EXPECT_EQ(shown.hair, config.male_hair_sprites[2]);
    EXPECT_EQ(shown.beard, config.beard_sprites[1]);
    EXPECT_EQ(shown.hairColor, config.hair_colors[4]);
    // A beard has no colour index of its own and takes that of the hair.
    EXPECT_EQ(miner->beard->color, config.hair_colors[4]);
    for (auto& skin : miner->skin_sprites) EXPECT_EQ(skin->color, config.body_colors[3]);

    // The seed is set again before each figure, since the first one has already moved the shared
    // source on.
    RandomSource::Shared().Seed(5);
    Character* a = m_Controller->GenerateRandomWorker({ProductionGroup::Trade, 2, Sex::Female});
    RandomSource::Shared().Seed(5);
    Character* b = m_Controller->GenerateRandomWorker({ProductionGroup::Trade, 2, Sex::Female});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Look(*a).hair, Look(*b).hair);
    EXPECT_EQ(Look(*a).skin, Look(*b).skin);
    EXPECT_EQ(Look(*a).hairColor, Look(*b).hairColor);
    EXPECT_FALSE(a->beard);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(CharacterControllerTest, ALookOfTheOtherSexOrOneTheListsNoLongerHoldIsReplacedByAFreshLookOfTheTemplatesSex) {
    const CharactersConfig& config = m_Controller->Config();
    // Hair 0 is a valid index in the male list as well, so the sex is the only thing wrong with
    // this look. The card is what decides the figure's sex: Mine card 1 is a man.
    CharacterData woman;
    woman.sex = Sex::Female;
    woman.hair = 0;
    Character* miner = m_Controller->LoadWorker(ProductionGroup::Mine, 1, woman);
    ASSERT_TRUE(miner);
    ASSERT_EQ(miner->SexCharacter(), Sex::Male);
    const auto& maleHairs = config.male_hair_sprites;
    EXPECT_NE(std::find(maleHairs.begin(), maleHairs.end(), miner->hair->sprite), maleHairs.end());

    // One index lies past the end of its list and the other is below zero.
    CharacterData stale;
    stale.sex = Sex::Male;
    stale.hair = 99;
    stale.body_color = -1;
    Character* again = m_Controller->LoadWorker(ProductionGroup::Mine, 1, stale);
    ASSERT_TRUE(again);
    EXPECT_NE(std::find(maleHairs.begin(), maleHairs.end(), again->hair->sprite), maleHairs.end());
    // Both loads together log a single error, and both still return a figure.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(CharacterControllerTest, TemplatePathsByGroupAndCard) {
    EXPECT_EQ(CharacterController::GetWorkerPath(ProductionGroup::Mine, 3), "Characters/Miners/Card3");
    EXPECT_EQ(CharacterController::GetWorkerPath(ProductionGroup::Lift, 1), "Characters/Lifters/Card1");
    EXPECT_EQ(CharacterController::GetWorkerFolder(ProductionGroup::Trade), "Characters/Traders/");
    // A value outside the enum throws, while a card number without a template, as below, gives a
    // null figure and two log lines.
    EXPECT_THROW(CharacterController::GetWorkerFolder(static_cast<ProductionGroup>(7)), std::invalid_argument);

    // The log names the missing template with the Data/ prefix, and the controller's own message
    // then repeats the path without it.
    EXPECT_EQ(m_Controller->GenerateRandomWorker({ProductionGroup::Mine, 42, Sex::Male}), nullptr);
    EXPECT_TRUE(m_Log.Contains("Data/Characters/Miners/Card42: missing figure template"));
    EXPECT_TRUE(m_Log.Contains("couldn't load worker template Characters/Miners/Card42"));
}

TEST_F(CharacterControllerTest, EveryBuiltInFigureHasItsPartsFaceAndAnimations) {
    struct Card {
        ProductionGroup group;
        int id;
        Sex sex;
        std::vector<std::string> states;
    };
    // Odd cards are men and even cards women. The states are those the figure's animator must know
    // for the work of its group.
    const Card cards[] = {
        {ProductionGroup::Mine, 1, Sex::Male, {"Idle", "Walk", "WalkBag", "Mine"}},
        {ProductionGroup::Mine, 2, Sex::Female, {"Idle", "Walk", "WalkBag", "Mine"}},
        {ProductionGroup::Lift, 1, Sex::Male, {"Idle", "LiftLoad"}},
        {ProductionGroup::Lift, 2, Sex::Female, {"Idle", "LiftLoad"}},
        {ProductionGroup::Trade, 1, Sex::Male, {"Idle", "WalkCart", "Stomp"}},
        {ProductionGroup::Trade, 2, Sex::Female, {"Idle", "WalkCart", "Stomp"}},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(CharacterController::GetWorkerPath(card.group, card.id));
        Character* figure = m_Controller->GenerateRandomWorker({card.group, card.id, card.sex});
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->SexCharacter(), card.sex);
        EXPECT_TRUE(figure->hair);
        EXPECT_EQ(static_cast<bool>(figure->beard), card.sex == Sex::Male);
        EXPECT_FALSE(figure->skin_sprites.empty());
        ASSERT_TRUE(figure->animator);
        for (const auto& state : card.states) EXPECT_TRUE(figure->animator->HasState(state)) << state;
        auto* face = figure->GetComponent<Face>();
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->_face);
        ASSERT_TRUE(face->_faceContainer);
        // The two expressions must lead to different sprites, so a container that answers every
        // expression with the same sprite fails.
        EXPECT_NE(face->_faceContainer->GetFaceSpriteForExpression(FaceExpression::Angry),
                  face->_faceContainer->GetFaceSpriteForExpression(FaceExpression::Relaxed));
        // The trolley root belongs to traders alone and the hand tool to miners alone; lifters
        // have neither.
        EXPECT_EQ(figure->TrolleyRoot() != nullptr, card.group == ProductionGroup::Trade);
        EXPECT_EQ(figure->Equipment() != nullptr, card.group == ProductionGroup::Mine);
    }
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(CharacterControllerTest, OnTheEventIslandTheEventClothesReplaceTheHatAndLeavingTakesThemOff) {
    m_EventMine.clothes.manWorkerCloth = {{ExtraClothes::Apron, "event_apron_m", Sex::Male}, {ExtraClothes::Hat, "event_hat", Sex::Male}};
    m_EventMine.clothes.womanWorkerCloth = {{ExtraClothes::Apron, "event_apron_f", Sex::Female}};
    m_EventMine.clothes.stackExtraClothes = {ExtraClothes::Apron};

    // The clothes and the location are both set before the figures are made, because the event
    // clothes are expected on them straight after generation.
    m_Locations.current = {Island::EventLocation, Location::Location1};
    Character* miner = m_Controller->GenerateRandomWorker({ProductionGroup::Mine, 1, Sex::Male});
    Character* woman = m_Controller->GenerateRandomWorker({ProductionGroup::Mine, 2, Sex::Female});
    ASSERT_TRUE(miner && woman);
    // Finds the renderer for one kind of clothing, or null if the figure has no such slot.
    auto slot = [](Character* c, ExtraClothes type) -> ui::SpriteRenderer* {
        for (auto& s : c->CharacterExtraClothes())
            if (s.type == type) return s.renderer.Get();
        return nullptr;
    };
    ASSERT_TRUE(slot(miner, ExtraClothes::Apron));
    EXPECT_TRUE(slot(miner, ExtraClothes::Apron)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(slot(miner, ExtraClothes::Apron)->sprite, "event_apron_m");
    EXPECT_EQ(slot(woman, ExtraClothes::Apron)->sprite, "event_apron_f");
    // The event lists no scarf, so that slot exists but stays hidden. The figure's ordinary hat is
    // hidden as well, since the men's list brings a hat of its own.
    EXPECT_FALSE(slot(miner, ExtraClothes::Scarf)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(miner->Hat()->GetGameObject()->ActiveSelf());

    m_Locations.current = {Island::Island1, Location::Location1};
    ASSERT_TRUE(m_Controller->skinMaster);
    // The miner was dressed while the event location was current. Checking him again after the
    // move hides the apron and brings his own hat back.
    m_Controller->skinMaster->CheckSkinCharacter(*miner);
    EXPECT_FALSE(slot(miner, ExtraClothes::Apron)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(miner->Hat()->GetGameObject()->ActiveSelf());
}

TEST_F(CharacterControllerTest, AnimationsPlayOnlyOnAnActiveFigureWithItsAnimatorOnAndShowTheToolOfTheMove) {
    Character* miner = m_Controller->GenerateRandomWorker({ProductionGroup::Mine, 1, Sex::Male});
    ASSERT_TRUE(miner);
    auto state = [&] { return miner->animator->GetCurrentAnimatorStateInfo().name; };
    // A key carries the animation together with the tool sprite, so one call starts the move and
    // shows the pickaxe.
    miner->SetAnim(WorkerEquipKey{"Mine", "pickaxe_gold"});
    EXPECT_EQ(state(), "Mine");
    EXPECT_EQ(miner->Equipment()->sprite, "pickaxe_gold");
    EXPECT_TRUE(miner->Equipment()->IsEnabled());
    miner->SetMinerAnim(MinerAnims::WalkBag);
    EXPECT_EQ(state(), "WalkBag");
    // Walking with the bag switches the tool's renderer off.
    EXPECT_FALSE(miner->Equipment()->IsEnabled());

    // A move requested while animation is off is dropped, so the state stays at WalkBag.
    miner->SetEnabledAnimation(false);
    miner->SetMinerAnim(MinerAnims::Walk);
    EXPECT_EQ(state(), "WalkBag");
    miner->SetEnabledAnimation(true);
    // Animation is on again here, so it is now the inactive object that blocks the moves.
    miner->GetGameObject()->SetActive(false);
    miner->SetIdleAnim();
    miner->SetAnim(WorkerEquipKey{"Mine", "pickaxe_iron"});
    EXPECT_EQ(state(), "WalkBag");
    // The new tool name is remembered even though the move did not play, while the renderer keeps
    // the gold pickaxe it last showed.
    EXPECT_EQ(miner->EquipmentSprite(), "pickaxe_iron");
    EXPECT_EQ(miner->Equipment()->sprite, "pickaxe_gold");

    miner->SetBonusOrder(4);
    EXPECT_EQ(miner->BonusOrder(), 4);
    // Passing true includes inactive children, so hidden clothes and tools must be on the same
    // sorting layer as well.
    for (auto* r : miner->GetGameObject()->GetComponentsInChildren<ui::SpriteRenderer>(true)) EXPECT_EQ(r->sortingLayerName, "Game");
}

TEST_F(CharacterControllerTest, ACarriedTrolleyIsReplacedAndShowsTheLocationsCurrencyAndTheOre) {
    Character* trader = m_Controller->GenerateRandomWorker({ProductionGroup::Trade, 1, Sex::Male});
    ASSERT_TRUE(trader);
    // A trolley template kept switched off.
    auto* original = engine::GameObject::Create("TrolleyTemplate");
    auto* trolley = original->AddComponent<Trolley>();
    trolley->m_Mesh = original->AddComponent<ui::MeshRenderer>();
    auto* heap = engine::GameObject::Create("Ore", original);
    trolley->m_Resources = {heap->AddComponent<ui::SpriteRenderer>()};
    trolley->m_TargetScale = {0.5f, 0.5f, 1};
    auto* labelObject = engine::GameObject::Create("Label", original);
    trolley->_cargoLabel = labelObject->AddComponent<CargoLabel>();
    trolley->_cargoLabel->_currencyImage = engine::GameObject::Create("Icon", labelObject)->AddComponent<ui::Image>();
    auto* wheels = engine::GameObject::Create("Wheels", original);
    trolley->wheels_root = wheels;
    engine::GameObject::Create("Wheel1", wheels);
    engine::GameObject::Create("Wheel2", wheels);
    trolley->base_rotation_speed = 3;
    // Switched off only once it is fully built; the copy handed to the trader has to come out
    // active all the same.
    original->SetActive(false);

    trader->SetEqipedObject(*original, "gold_material", "ore_gold", true);
    engine::GameObject* carried = trader->EquipedObject();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->GetParent(), trader->TrolleyRoot());
    EXPECT_TRUE(carried->ActiveInHierarchy());
    auto* copy = carried->GetComponent<Trolley>();
    // The trader must hold a copy. The template's own component would pass many of the checks
    // below, yet dressing it would change every later trolley.
    ASSERT_TRUE(copy && copy != trolley);
    EXPECT_EQ(copy->_cargoLabel->_currencyImage->sprite, "coin_island1");
    EXPECT_EQ(copy->Material(), "gold_material");
    EXPECT_EQ(copy->m_Resources[0]->sprite, "ore_gold");
    // The ore takes its size from m_TargetScale.
    EXPECT_EQ(copy->m_Resources[0]->GetGameObject()->localScale, (engine::Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(trolley->m_Resources[0]->sprite, "");

    // Wheels turn by speed x base speed degrees each frame, and only while rotation is on.
    copy->EnableRotation = true;
    copy->RotationSpeed = 2;
    Frames(3);
    // 2 * 3 = 6 degrees a frame, so 18 after three frames. The second wheel is read here and the
    // first one below, which shows that both turn.
    EXPECT_FLOAT_EQ(copy->Wheels()[1]->localRotation, 18);
    copy->EnableRotation = false;
    Frames(2);
    EXPECT_FLOAT_EQ(copy->Wheels()[0]->localRotation, 18);

    // The reference turns false once its object is destroyed, which a raw pointer cannot tell. The
    // test lets one frame pass before looking, and carried and copy must not be used after the
    // replacement.
    engine::Ref<engine::GameObject> first(carried);
    trader->SetEqipedObject(*original, "", "ore_coal", false);
    Frames(1);
    EXPECT_FALSE(first);
    // A count of one shows that the new trolley took the old one's place under the root and was
    // not added beside it.
    EXPECT_EQ(trader->TrolleyRoot()->GetChildCount(), 1u);
}

}  // namespace
