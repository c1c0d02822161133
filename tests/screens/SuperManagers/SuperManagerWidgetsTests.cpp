/*
 * Runs super manager widgets and character effects under the engine fixture and compares what they
 * show or do with fixed expectations. The first fixture mostly builds cards and windows from
 * SuperManagerScreensPrefab under one root, feeds them a settings value or a call, and reads back
 * sprites, texts and active flags. The second adds effect components to bare objects, wires their
 * fields by hand and samples them as engine time is stepped. Animation checks bracket a moment,
 * looking just before and just after it, so the order and length of the time steps are part of
 * each expectation.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/tween/Tween.h"
#include "screens/SuperManagers/SuperManagerDescriptions.h"
#include "screens/SuperManagers/SuperManagerReveals.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"

namespace {

class SuperManagerWidgetsTest : public testing_support::EngineTest {
protected:
    // The base runs first because the root object needs a running engine. The localizer is
    // installed before any widget is built, as the tests expect finished texts such as "Max
    // level".
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Root = engine::GameObject::Create("Root");
    }
    // The localizer is set through a static call and would outlive this test, so it is emptied
    // before the engine goes down.
    void TearDown() override {
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }
    // Fills the fields that do not vary between cases. Several checks lean on these constants:
    // level 7 is what the compact card prints, "closed" is the portrait of a manager not owned,
    // and the two passives are why passive image 1 is on while image 2 is off.
    static SuperManagerCardSettings Settings(bool owned, int stars, int piecesNow, int piecesForUp, bool canLevel, bool canStar = false,
                                             ManagerRarity rarity = ManagerRarity::Zedo) {
        return {"portrait", nullptr, ProductionGroup::Lift, rarity, {"p1", "p2"}, 7, stars, "Rosa", owned, canLevel, canStar, false, "mini",
                piecesNow, piecesForUp, "closed"};
    }
    engine::GameObject* m_Root = nullptr;
};

TEST_F(SuperManagerWidgetsTest, TheFragmentCardShowsProgressAndTheArrowOfWhatCanBeBought) {
    auto* card = SuperManagerScreensPrefab::BuildCardWithPieces(m_Root);
    const auto three = Settings(true, 3, 40, 50, true);
    card->SetSettings(&three);
    // 40 of 50 fragments fill 0.8 of the slider. The star is not yet paid for, so the arrow falls
    // back to the level, which this case can afford.
    EXPECT_FLOAT_EQ(card->m_Slider->GetValue(), 0.8f);
    EXPECT_EQ(card->m_SliderText->GetText(), "40/50");
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_level");
    EXPECT_EQ(card->m_Frame->color, card->m_RarityColors[2]);
    // Stars are indexed from zero: three stars light indices 0 to 2, so index 2 is the last one on
    // and index 3 the first one off.
    EXPECT_TRUE(card->m_Stars[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->m_Stars[3]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_TypeIcons[1]->ActiveSelf());
    EXPECT_FALSE(card->m_TypeIcons[0]->ActiveSelf());
    EXPECT_FALSE(card->m_SecondDecoration->ActiveSelf());
    // Enough fragments: the star comes first even when a level is affordable too.
    const auto ready = Settings(true, 3, 50, 50, true);
    card->SetSettings(&ready);
    // canStar is left false in these settings, so on this card the star arrow follows from the 50
    // of 50 fragments and not from the flag.
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_star");
    const auto nothing = Settings(true, 3, 10, 50, false);
    card->SetSettings(&nothing);
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    // With five stars no fragments are needed, so the whole fragment block goes away instead of
    // showing 0 of 0. The rarity changes in the same step and brings up the second decoration.
    const auto five = Settings(true, 5, 0, 0, true, false, ManagerRarity::Legendary);
    card->SetSettings(&five);
    EXPECT_FALSE(card->m_FragmentBlock->ActiveSelf());
    EXPECT_TRUE(card->m_SecondDecoration->ActiveSelf());
    // For a manager not owned the closed portrait replaces the usual one, and the open and closed
    // parts swap.
    const auto locked = Settings(false, 0, 12, 30, false);
    card->SetSettings(&locked);
    EXPECT_EQ(card->m_Portrait->sprite, "closed");
    EXPECT_TRUE(card->m_ClosedParts[0]->ActiveSelf());
    EXPECT_FALSE(card->m_OpenParts[0]->ActiveSelf());
    card->SetSettings(nullptr);  // logged, nothing changes
    EXPECT_EQ(card->m_Portrait->sprite, "closed");
}

TEST_F(SuperManagerWidgetsTest, TheCompactCardOfAFiveStarManagerShowsTheMaximumAndNoArrow) {
    auto* card = SuperManagerScreensPrefab::BuildCard(m_Root);
    // canLevel is true here, yet five stars win over it: no arrow is shown and the maximum text
    // takes the place of the level number.
    const auto five = Settings(true, 5, 0, 0, true);
    card->SetSettings(&five);
    EXPECT_EQ(card->m_LevelText->GetText(), "Max level");
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_PassiveImages[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->m_PassiveImages[2]->GetGameObject()->ActiveSelf());
    // The counts are 0 of 0, so here the star arrow can come only from canStar, unlike on the
    // fragment card, where the counts are enough.
    const auto star = Settings(true, 2, 0, 0, false, true);
    card->SetSettings(&star);
    EXPECT_EQ(card->m_LevelText->GetText(), "7");
    EXPECT_EQ(card->m_Arrow->sprite, "sm_arrow_star");
    // Ownership is checked ahead of canLevel: the flag is true, but a manager not owned gets no
    // arrow.
    const auto locked = Settings(false, 0, 0, 30, true);
    card->SetSettings(&locked);
    EXPECT_EQ(card->m_Portrait->color, card->m_NuarColor);
    EXPECT_FALSE(card->m_Arrow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card->m_ClosedText->ActiveSelf());
}

// Times switch from seconds to minutes at exactly 60 and then drop the remainder: 150 s is two and
// a half minutes and reads "2 m".
TEST_F(SuperManagerWidgetsTest, TimesAndEffectValuesReadAsThePlayerExpects) {
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(59), "59 s");
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(60), "1 m");
    EXPECT_EQ(SuperManagerActiveDescription::ActiveTimeText(150), "2 m");
    EXPECT_EQ(SuperManagerActiveDescription::CooldownText(90), "1 m");
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // An empty format prints the bare number, and some values give no text at all, whatever the
    // format. The nearest float to 12.345 lies just above it, so it rounds up to 12.35.
    for (const Case& c : std::vector<Case>{{0.5f, "x{0}", ""}, {1.25f, "x{0}", "x1.25"}, {-0.9f, "", ""}, {2.f, "", "2"}, {12.345f, "-{0}%", "-12.35%"}})
        EXPECT_EQ(SuperManagerActiveUpgradePanels::EffectValueText(c.value, c.format), c.text) << c.value;
    // 2.125 is exact in binary, so this is a true tie; it goes to the even digit and gives 2.12,
    // where rounding half up would give 2.13.
    EXPECT_EQ(SuperManagerEffectValues::TwoDecimals(2.125f), "2.12");
}

TEST_F(SuperManagerWidgetsTest, ALockedPassiveRowNamesTheLevelOfItsStars) {
    auto* back = engine::GameObject::Create("Row", m_Root);
    auto* row = back->AddComponent<SuperManagerPassiveDescription>();
    // The row is added as a bare component, so the text, lock and background it writes to must be
    // assigned before the first SetSetting.
    row->m_Text = engine::GameObject::Create("Text", back)->AddComponent<ui::Text>();
    row->m_Lock = engine::GameObject::Create("Lock", back);
    row->m_Back = back->AddComponent<ui::Image>();
    // The 3 is the number of stars the row asks for; the locked text words it as level 30.
    const SuperManagerDescriptionSetting setting("Long text", "Short text", "icon", 3, -1, -1);
    // Two stars are below the three asked for, so the row shows its lock and the short text
    // together with the level that opens it.
    row->SetSetting(setting, {1, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 2, std::nullopt, nullptr);
    EXPECT_TRUE(row->m_Lock->ActiveSelf());
    EXPECT_NE(row->m_Text->GetText().find("Level 30"), std::string::npos);
    EXPECT_NE(row->m_Text->GetText().find("Short text"), std::string::npos);
    // Having exactly the required stars is enough: the lock goes and the long text stands alone,
    // with no level added.
    row->SetSetting(setting, {1, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, 3, std::nullopt, nullptr);
    EXPECT_FALSE(row->m_Lock->ActiveSelf());
    EXPECT_EQ(row->m_Text->GetText(), "Long text");
}

TEST_F(SuperManagerWidgetsTest, TheStarCallbackRunsOnlyWhenTheWholeFlightEnds) {
    SuperManagerScreensPrefab::BuildUpgradeWindow(m_Root);
    auto* window = m_Root->GetComponentInChildren<UpGradeManagerWindow>(true);
    ASSERT_NE(window, nullptr);
    UpgradeManagerAnimation& animation = *window->m_UpgradeManagerAnimation.Get();
    int first = 0, second = 0;
    engine::GameObject* slot = window->m_StartsParent[0].Get();
    engine::GameObject* star = window->m_Starts[0].Get();
    // Taken before the first flight. The second flight starts while the star may be away from its
    // place, and it must still end here, not where it was interrupted.
    const engine::Vector3 home = star->GetPosition();
    animation.PlayUpgradeManagerAnimation([&] { ++first; }, slot, star, "mini");
    EXPECT_EQ(animation.m_Fragments[0]->sprite, "mini");
    Seconds(1);
    EXPECT_TRUE(animation.m_BlackGround->ActiveSelf());
    // A second star-up cuts the first short: its purchase never runs.
    animation.PlayUpgradeManagerAnimation([&] { ++second; }, slot, star, "mini");
    // The second flight is now 3.5 s old and the first would be 4.5 s old; neither callback may
    // have run. After the next 1.5 s the second is at 5 s and has finished, while the first would
    // be at 6 s, so its count staying 0 shows it was dropped and not merely late.
    Seconds(3.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    Seconds(1.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(animation.m_BlackGround->ActiveSelf());
    EXPECT_NEAR(star->GetPosition().x, home.x, 0.01);
    EXPECT_NEAR(star->GetPosition().y, home.y, 0.01);
    EXPECT_FLOAT_EQ(star->localScale.x, 1.f);
}

}  // namespace

#include "screens/SuperManagers/SuperManagerCharacterEffects.h"

namespace {

class CharacterEffectsTest : public testing_support::EngineTest {
protected:
    ui::SpriteRenderer* Renderer(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<ui::SpriteRenderer>();
    }
    // Compares red, green and blue within 0.02 and ignores alpha. The margin allows for a blend
    // that has not quite settled at the sampled frame.
    static bool Near(ui::Color a, ui::Color b) { return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f; }
};

TEST_F(CharacterEffectsTest, TheCrystalCyclesTwoColoursInFiveSecondsAndThreeInEightAndAHalf) {
    auto* root = engine::GameObject::Create("Golem");
    auto* golem = root->AddComponent<SuperManagerGolemCrystalAnimation>();
    golem->m_Crystal = Renderer("Crystal", root);
    golem->m_Glow = Renderer("Glow", root);
    golem->m_Glare = Renderer("Glare", root);
    golem->m_ElementalColor = {1, 1, 0, 1};
    const ui::Color other{0, 1, 1, 1};
    golem->PlayTwoColorsSeq(other);
    struct Sample {
        double at;
        ui::Color colour;
    };
    double now = 0;
    // Sample times are absolute from the start of the sequence, and each step advances only by the
    // difference. Samples must therefore be in rising order, and `now` must be put back to 0 when
    // another sequence starts.
    auto check = [&](const std::vector<Sample>& samples) {
        for (const Sample& s : samples) {
            Seconds(s.at - now);
            now = s.at;
            EXPECT_TRUE(Near(golem->m_Crystal->color, s.colour)) << "at " << s.at << " s";
        }
    };
    // The cycle lasts 5 s, so the last two samples repeat earlier ones: 6.0 is 5 + 1.0 and 8.4 is
    // 5 + 3.4.
    check({{1.0, other}, {2.4, other}, {3.4, golem->m_ElementalColor}, {4.9, golem->m_ElementalColor}, {6.0, other}, {8.4, golem->m_ElementalColor}});
    // Started without stopping the two-colour sequence, so the new one has to take its place; two
    // at once would fight over the same crystal colour.
    golem->PlayThreeColorsSeq();
    now = 0;
    // With a cycle of 8.5 s, 9.5 matches the sample at 1.0 and 11.9 the one at 3.4.
    check({{1.0, golem->m_Blue}, {3.4, golem->m_Green}, {5.9, golem->m_Green}, {7.0, golem->m_Red}, {9.5, golem->m_Blue}, {11.9, golem->m_Green}});
    // Stopping comes before the reset: a sequence still running would paint over the restored
    // colour during the two seconds that follow.
    golem->StopColorsSeq();
    golem->ResetColor();
    Seconds(2);
    EXPECT_TRUE(Near(golem->m_Crystal->color, golem->m_ElementalColor));
}

TEST_F(CharacterEffectsTest, TheScientistsBallLandsAfterEightTenthsAndTheSwitchesShowAndHide) {
    auto* root = engine::GameObject::Create("Scientist");
    auto* shot = root->AddComponent<SuperManagerScientistAttackAnimation>();
    shot->m_StartPos = engine::GameObject::Create("Start", root);
    shot->m_Projectile = engine::GameObject::Create("Ball", root);
    auto* target = engine::GameObject::Create("Box")->AddComponent<ui::ParticleSystem>();
    // The target must not start by itself, or IsPlaying after the landing would prove nothing
    // about the shot.
    target->playOnAwake = false;
    target->GetGameObject()->localPosition = {10, -4, 0};
    shot->Init(target);
    int landed = 0;
    shot->PlayAttackAnimation([&] { ++landed; });
    // The two checks stand at 0.7 s and 0.9 s, on either side of the landing at 0.8 s. The
    // callback, the hiding of the ball and the target's particles all belong to that landing.
    Seconds(0.7);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(shot->m_Projectile->ActiveSelf());
    Seconds(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(shot->m_Projectile->ActiveSelf());
    EXPECT_TRUE(target->IsPlaying());
    EXPECT_NEAR(shot->m_Projectile->GetPosition().x, 10, 0.01);

    auto* dragon = root->AddComponent<UniqueAnimationManagerDragon>();
    dragon->m_FireHand = engine::GameObject::Create("Fire", root)->AddComponent<ui::ParticleSystem>();
    auto* scientist = root->AddComponent<UniqueAnimationManagerScientist>();
    scientist->m_StaticOrb = Renderer("Orb", root);
    // Both characters are driven through the same interface but switch in opposite directions:
    // activation shows the dragon's fire and hides the scientist's orb, and deactivation reverses
    // both.
    for (IUniqueAnimationCharacter* character : std::initializer_list<IUniqueAnimationCharacter*>{dragon, scientist}) character->ActivateAnimation();
    EXPECT_TRUE(dragon->m_FireHand->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(scientist->m_StaticOrb->GetGameObject()->ActiveSelf());
    for (IUniqueAnimationCharacter* character : std::initializer_list<IUniqueAnimationCharacter*>{dragon, scientist}) character->DeactivateAnimation();
    EXPECT_FALSE(dragon->m_FireHand->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(scientist->m_StaticOrb->GetGameObject()->ActiveSelf());
}

}  // namespace
