// The step plug-ins of the later features' lessons in the whole game on the manual clock: the
// wait for a side button, the searcher of a side button of a kind, the plug-in step's help
// line and the expeditions window's tutorial offer.
#include <gtest/gtest.h>

#include <string>

#include "GameScreenFixture.h"
#include "core/TextLocalizer.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Tutorial/AuxiliaryText.h"
#include "screens/Tutorial/Steps/LessonStepElements.h"
#include "screens/Tutorial/Steps/ShopStepElements.h"
#include "tutorial/Action/HintText.h"
#include "tutorial/Listeners/SideButtonListener.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideEventButton.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_lesson_step_tests_file {

using game_screen_test::GameScreenTest;
using namespace Common::Tutorial;

class TutorialLessonStepTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        ASSERT_TRUE(ReachGame());
        WindowController::Instance()->CloseAll();
        Seconds(1);
    }
    template <typename T>
    static T* Element() {
        return engine::GameObject::Create("Step")->AddComponent<T>();
    }
    static SpecialNotifyManager& Notifys() { return *GUIController::Instance()->SpecialNotifys(); }
    static void Show(const std::string& type) { Notifys().ShowNotify(type, type, false, nullptr); }
    static void Hide(const std::string& type) { Notifys().HideNotify(type); }
};

// The listener fires when the kind's side button is as asked: at the start only when told,
// otherwise once it has changed and come back; never after its step's end.
TEST_F(TutorialLessonStepTest, TheSideButtonListenerWaitsForItsKindsButtonToComeOrGo) {
    struct Case {
        const char* what;
        bool isShown, checkOnStart, shownAtStart;
        bool firesAtStart, firesAfterShow, firesAfterHide, firesAfterShowAgain;
    };
    const Case cases[] = {
        {"come, shown already", true, true, true, true, true, true, true},
        {"come, hidden at first", true, true, false, false, true, true, true},
        {"come anew, shown already", true, false, true, false, false, false, true},
        {"go, shown at first", false, true, true, false, false, true, true},
        {"go, hidden already", false, true, false, true, true, true, true},
        {"go anew, hidden already", false, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hide("Prestige");
        Hide("Chest");
        if (c.shownAtStart) Show("Prestige");
        Frames(1);
        auto* listener = Element<SideButtonListener>();
        listener->m_NotifyType = "Prestige";
        listener->m_IsShown = c.isShown;
        listener->m_CheckOnStart = c.checkOnStart;
        int fired = 0;
        auto counted = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
        listener->Init();
        EXPECT_EQ(fired > 0, c.firesAtStart) << "at the start";
        // Another kind's button says nothing of this one's.
        Show("Chest");
        Frames(2);
        const int beforeShow = fired;
        Show("Prestige");
        Frames(2);
        EXPECT_EQ(fired > 0, c.firesAfterShow) << "after the button came";
        Hide("Prestige");
        Frames(2);
        EXPECT_EQ(fired > 0, c.firesAfterHide) << "after it went";
        Show("Prestige");
        Frames(2);
        EXPECT_EQ(fired > 0, c.firesAfterShowAgain) << "after it came again";
        EXPECT_GE(fired, beforeShow);
        listener->End();
        const int atEnd = fired;
        Hide("Prestige");
        Frames(2);
        Show("Prestige");
        Frames(2);
        EXPECT_EQ(fired, atEnd) << "nothing after the step's end";
        engine::Object::Destroy(listener->GetGameObject());
    }
    Hide("Prestige");
    Hide("Chest");
}

// The searcher finds the side button of its kind, the chests' unless told; a button of the
// kind that went back to the pool and came out again for another kind is not pointed at.
TEST_F(TutorialLessonStepTest, TheSideButtonSearcherFindsTheButtonOfItsKindWhileItIsShown) {
    auto* chests = Element<Searcher::NotifySearcher>();
    auto* prestige = Element<Searcher::NotifySearcher>();
    prestige->m_NotifyType = "Prestige";
    EXPECT_EQ(prestige->GetButton(), nullptr);
    Show("Chest");
    Show("Prestige");
    Frames(1);
    ASSERT_NE(prestige->GetButton(), nullptr);
    EXPECT_EQ(prestige->GetButton(), Notifys().GetSpecialEventButton("Prestige")->button.Get());
    EXPECT_EQ(chests->GetButton(), Notifys().GetSpecialEventButton("Chest")->button.Get());
    ui::Button* before = prestige->GetButton();

    // The prestige's button goes back to the pool and comes out as the expeditions'.
    Hide("Prestige");
    Frames(1);
    EXPECT_EQ(prestige->GetButton(), nullptr);
    Show("Expedition");
    Frames(1);
    EXPECT_EQ(prestige->GetButton(), nullptr) << "the expeditions' button is not the prestige's";
    Show("Prestige");
    Frames(1);
    ASSERT_NE(prestige->GetButton(), nullptr);
    EXPECT_EQ(prestige->GetButton(), Notifys().GetSpecialEventButton("Prestige")->button.Get());
    EXPECT_NE(Notifys().GetSpecialEventButton("Expedition")->button.Get(), prestige->GetButton());
    (void)before;
    for (const char* type : {"Chest", "Prestige", "Expedition"}) Hide(type);
}

// The help line shows while its step runs, goes while a window it is not meant for is in
// front and comes back over one it is meant for; the step's end takes it down.
TEST_F(TutorialLessonStepTest, ThePlugInStepsHelpLineShowsWhileItsStepRunsAndNotOverOtherWindows) {
    auto* line = engine::Engine::Get().FindObjectOfType<Core::Tutorial::TutorialPanel::AuxiliaryText>(true);
    ASSERT_NE(line, nullptr);
    auto* shop = WindowController::Instance()->GetWindow<ShopWindow>();
    auto* research = WindowController::Instance()->GetWindow<ResearchWindow>();
    ASSERT_TRUE(shop && research);
    auto* hint = Element<Action::HintText>();
    hint->m_HintKey = "Tutorial_OpenPrestige";
    hint->m_WhiteListWindows = {engine::Ref<Window>(research)};
    hint->Init();
    Seconds(1);
    EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(line->CurrentText(), TextLocalizer::Localize("Tutorial_OpenPrestige"));
    EXPECT_NE(line->CurrentText(), "Tutorial_OpenPrestige") << "the key has a text";

    shop->Show();
    Seconds(1);
    EXPECT_FALSE(hint->IsShown());
    EXPECT_FALSE(line->GetGameObject()->ActiveInHierarchy());
    WindowController::Instance()->CloseAll();
    Seconds(1);
    EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy());
    research->Show();
    Seconds(1);
    EXPECT_TRUE(hint->IsShown()) << "over its own window";
    EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy());
    WindowController::Instance()->CloseAll();
    Seconds(1);

    hint->End();
    Seconds(1);
    EXPECT_FALSE(line->GetGameObject()->ActiveInHierarchy());
    // An end without a start leaves the line to whoever holds it.
    hint->Init();
    Seconds(1);
    auto* other = Element<Action::HintText>();
    other->m_HintKey = "Tutorial_OpenPrestige";
    other->End();
    Seconds(1);
    EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy());
    hint->End();
}

// While its step runs, the expeditions window offers the tutorial's expedition alone; after
// it, three again.
TEST_F(TutorialLessonStepTest, TheExpeditionsTutorialModeOffersTheTutorialsExpeditionAloneForItsStep) {
    OpenContentGates();
    ExpeditionController& expeditions = *ExpeditionController::Instance();
    auto* window = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_NE(window, nullptr);
    auto* mode = Element<Action::ExpeditionWindowTutorialMode>();
    mode->Init();
    EXPECT_TRUE(window->IsTutorialMode);
    expeditions.ShowWindow();
    Seconds(1);
    ASSERT_EQ(expeditions.GetData().CurrentExpeditions().size(), 1u);
    EXPECT_EQ(expeditions.GetData().CurrentExpeditions()[0].rarityObject, RarityObject::None);
    EXPECT_EQ(window->Cards().size(), 1u);
    WindowController::Instance()->CloseAll();
    Seconds(1);

    mode->End();
    EXPECT_FALSE(window->IsTutorialMode);
    expeditions.ShowWindow();
    Seconds(1);
    EXPECT_EQ(expeditions.GetData().CurrentExpeditions().size(), 3u);
    for (const auto& offer : expeditions.GetData().CurrentExpeditions()) EXPECT_NE(offer.rarityObject, RarityObject::None);
    EXPECT_EQ(window->Cards().size(), 3u);
}

}  // namespace tutorial_lesson_step_tests_file
