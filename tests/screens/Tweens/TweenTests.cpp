/*
 * Plays reward card, button and flag animations on objects built in code and checks them at chosen
 * moments of engine time. Card() wires a tween of the requested type to a card, a picture and a
 * target, and counts its end callbacks in m_Ends, so a test can tell a landing from the final end.
 * The button and flag tests build their own objects from the same Rect helper.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "screens/Tweens/BaseBoosterTween.h"
#include "screens/Tweens/ButtonTweens.h"

namespace tween_tests_file {

using namespace TweenAnimations;

engine::GameObject* Rect(const char* name, engine::GameObject* parent = nullptr) {
    auto* object = engine::GameObject::Create(name, parent);
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({100, 100});
    return object;
}

class TweenTest : public testing_support::EngineTest {
protected:
    // The fields are assigned after AddComponent, so a test must not play the tween before this
    // returns. The target stands at x 300, which is what the landing check reads.
    template <typename T>
    T* Card() {
        engine::GameObject* root = Rect("Popup");
        auto* tween = root->AddComponent<T>();
        tween->m_Booster = Rect("Card", root);
        tween->m_BoosterImage = Rect("Picture", tween->m_Booster.Get());
        tween->m_EndPos = Rect("Target", root);
        tween->m_EndPos->SetPosition({300, 500, 0});
        tween->OnEndTween() = [this] { ++m_Ends; };
        return tween;
    }
    int m_Ends = 0;
};

// The end callback fires twice for a flying card: between 2.5 s and 3.7 s when it lands, and again
// by 6.7 s when the card is hidden and the tween stops.
TEST_F(TweenTest, ABoosterCardFliesToItsTargetAndSaysSoAtTheLandingAndTheEnd) {
    auto* tween = Card<GetBoosterTween>();
    tween->PlayAnimation();
    Seconds(2.5);
    EXPECT_EQ(m_Ends, 0);
    EXPECT_TRUE(tween->m_Booster->ActiveSelf());
    Seconds(1.2);
    EXPECT_EQ(m_Ends, 1);  // landed
    EXPECT_FLOAT_EQ(tween->m_Booster->GetPosition().x, 300);
    Seconds(3);
    EXPECT_EQ(m_Ends, 2);
    EXPECT_FALSE(tween->m_Booster->ActiveSelf());
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, AWheelRewardThatIsNotToFlyStaysShownAndEndsOnce) {
    auto* tween = Card<FortuneWheelBaseRewardTween>();
    // Must come before PlayAnimation. Without the flight there is no landing call, so the count is
    // 1 and the card stays up at full size.
    tween->SetIsFly(false);
    tween->PlayAnimation();
    Seconds(4);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_TRUE(tween->m_Booster->ActiveSelf());
    EXPECT_NEAR(tween->m_Booster->localScale.x, 1, 1e-4);
}

TEST_F(TweenTest, TheHideSequenceHidesTheFlyerAndUnlocksTheExit) {
    auto* tween = Card<GetBoosterTween>();
    std::vector<bool> locks;
    tween->OnLockExitChange() = [&](bool locked) { locks.push_back(locked); };
    tween->TweenHideFlyer();
    Frames(2);
    EXPECT_FALSE(tween->GetGameObject()->ActiveSelf());
    // Exactly one notice, with false: hiding releases the exit and does not lock it first.
    EXPECT_EQ(locks, (std::vector<bool>{false}));
}

TEST_F(TweenTest, AButtonPreviewPressesAndComesBackToItsSize) {
    engine::GameObject* button = Rect("Button");
    auto* press = button->AddComponent<PressButtionTween>();
    press->m_Icon = Rect("Icon", button);
    press->PlayPreviewTween();
    Seconds(0.1);
    EXPECT_NEAR(button->localScale.x, 0.9, 0.02);
    Seconds(0.5);
    EXPECT_NEAR(button->localScale.x, 1, 1e-4);
    EXPECT_NEAR(press->m_Icon->localScale.x, 1, 1e-4);
}

TEST_F(TweenTest, ARandomFlagNeverTrueWithNoChanceAndRestsAfterATrueOne) {
    struct Case {
        float chance;
        std::vector<bool> flags;  // read every half second from a quarter second on
    };
    // Reads fall at 0.25 s, 0.75 s and so on. With chance 1 the flag is true for the first two
    // reads, false for the six from 1.25 s to 3.75 s, and true again at 4.25 s.
    for (const Case& c : std::vector<Case>{{0, {false, false, false, false, false, false, false, false}},
                                           {1, {true, true, false, false, false, false, false, false, true}}}) {
        SCOPED_TRACE(c.chance);
        engine::GameObject* object = Rect("Flag");
        // The object is inactive while the component is added, so the chance is already set when
        // activation starts the randomizer.
        object->SetActive(false);
        auto* flag = object->AddComponent<AnimatorFlagRandomizer>();
        flag->_trueChance = c.chance;
        object->SetActive(true);
        std::vector<bool> seen;
        Seconds(0.25, 0.25);
        for (std::size_t i = 0; i < c.flags.size(); ++i) {
            seen.push_back(flag->PrevFlag());
            Seconds(0.5, 0.25);
        }
        EXPECT_EQ(seen, c.flags);
        engine::Object::Destroy(object);
        // Destroy takes effect later, so a frame is run to clear this object before the next case.
        Frames();
    }
}

}  // namespace
