// The tutorial and the gates of the interface in the whole game, tapped through the event
// system on the manual clock.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/ui/Text.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Tutorial/ResearchWindowLocker.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// The fixture drives the real HUD and lab window, with Seconds moving the clock past each opening
// and closing. The checks in OpenLab are fatal ones inside a void helper, so a failure there ends
// the helper but not the test that called it.
class TutorialScreenTest : public GameScreenTest {
protected:
    // Climbs from the game UI to the topmost parent and searches by name from there, so a button
    // outside the game UI's own branch is found too.
    static engine::GameObject* HudButton(const std::string& name) {
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find(name);
    }
    // Called before the lab is first opened, hence the argument that lets the search take in
    // inactive objects.
    static Content::ResearchWindowLocker& Locker() { return *engine::Engine::Get().FindObjectOfType<Content::ResearchWindowLocker>(true); }
    void OpenLab() {
        ASSERT_TRUE(UiDriver::Click(HudButton("ResearchButton")));
        Seconds(0.5);
        ASSERT_TRUE(WindowController::Instance()->GetWindow<ResearchWindow>()->GetGameObject()->ActiveInHierarchy());
    }
    void CloseLab() {
        WindowController::Instance()->GetWindow<ResearchWindow>()->Close();
        Seconds(0.5);
    }
};

TEST_F(TutorialScreenTest, TheResearchLabIsLockedUntilItsPriceIsPaid) {
    ASSERT_TRUE(ReachGame());
    Content::ResearchWindowLocker& locker = Locker();
    engine::GameObject* lock = locker.GetGameObject();
    // The lock badge marks the cards button of a new game; the lab is covered.
    EXPECT_TRUE(HudButton("CardsButton")->Find("LockBadge")->ActiveSelf());
    // The locked cards open nothing when tapped.
    UiDriver::Click(HudButton("CardsButton"));
    // Time passes before the check, so a window that opens late would still be caught.
    Seconds(0.5);
    EXPECT_FALSE(WindowController::Instance()->HasActiveWindow());
    OpenLab();
    EXPECT_TRUE(lock->ActiveInHierarchy());
    EXPECT_FALSE(locker._button->GetGameObject()->ActiveSelf()) << "ten coins do not pay the lab";
    // The price is wrapped in a colour tag while the coins fall short; the same label must carry
    // no colour tag once they suffice.
    EXPECT_NE(locker._buttonText->GetText().find("<color=#DD4A5F>"), std::string::npos);
    EXPECT_NE(UiDriver::TextOf(locker.m_Description->GetGameObject()).find(locker.GetPrice().ToShortValue()), std::string::npos);
    CloseLab();

    // The price is read before paying, and the balance after the coins are added. Ten coins plus
    // the price go in, so ten must be left after the tap.
    const BigIntegerWrapper price = locker.GetPrice();
    Soft().AddValueAtIsland(price, Island::Island1);
    const BigIntegerWrapper before(*Soft().GetCurrencyValue(Island::Island1));
    OpenLab();
    ASSERT_TRUE(locker._button->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(locker._buttonText->GetText().find("<color"), std::string::npos);
    ASSERT_TRUE(UiDriver::Click(locker._button));
    Seconds(0.5);
    EXPECT_EQ(BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)), before - price);
    EXPECT_FALSE(lock->ActiveInHierarchy()) << "the lab is open";
    const auto& saves = Content::ContentBlockerController::Instance()->Record()._saves;
    // Exactly one record proves that paying for the lab opened no other gate with it.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].SaveId, "content_research");
}

}  // namespace
