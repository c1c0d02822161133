/*
 * Plays sequences of opening, covering and closing windows through the window manager, and checks
 * which window is in front, which wait in the stack, what is visible and what is reported. SetUp
 * registers A and B and empties the journal; windows made later become known through AddWindow,
 * GenerateWindow or another StartUp. Checks placed directly after a call pin down what happens
 * inside it, while Settle or Seconds lets the animations end first. The windows note their hooks
 * in a shared journal, from which the tests read order and counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowTestScene.h"
#include "ui/Windows/Animators/BouncePopup.h"
#include "ui/Windows/IPriorityReciver.h"
#include "ui/Windows/NotificationWindow.h"

namespace window_controller_tests_file {

using namespace windows_test;
using testing_support::UiDriver;

// Notes which window took the top from it and which one gave it back.
class PriorityWindow final : public RecordingWindow, public IPriorityReciver {
public:
    void GotPriority(Window* loser) override { Note("GotPriority " + Name(loser)); }
    void LostPriority(Window* catcher) override { Note("LostPriority " + Name(catcher)); }

private:
    // The other window may be null. It is then noted as "none" instead of being asked for its
    // object.
    static std::string Name(Window* window) { return window ? window->GetGameObject()->GetName() : "none"; }
};

class WindowControllerTest : public WindowsTest {
protected:
    // A and B have to exist before StartUp, which registers the windows it finds under the root.
    // The journal is cleared last, so hooks run during registration, such as AtInit, do not
    // disturb the counts.
    void SetUp() override {
        WindowsTest::SetUp();
        a = MakeWindow<WindowA>("A", Root());
        b = MakeWindow<WindowB>("B", Root());
        StartUp();
        Journal().clear();
    }
    // Bottom first: the last element is the next window to come back. The window in front is not
    // part of it, so with A, B and C shown in turn this is {A, B}.
    std::vector<Window*> Stack() { return Manager().Stack(); }
    // Compares whole entries, so the window's name and the hook both have to match.
    int Count(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }

    WindowA* a = nullptr;
    WindowB* b = nullptr;
};

TEST_F(WindowControllerTest, RegistersTheWindowsUnderTheRootAndItsFolders) {
    // This folder and the Decor object below are created in the same way and differ only in name.
    // The window under this one is found, the one under Decor is not.
    auto* folder = engine::GameObject::Create(">Popups", Root());
    auto* c = MakeWindow<WindowC>("C", folder);
    auto* plain = engine::GameObject::Create("Decor", Root());
    auto* hidden = MakeWindow<WindowD>("D", plain);
    // The same class as A, which SetUp registered first. The first window of a class keeps the
    // place.
    auto* second = MakeWindow<WindowA>("A2", Root());
    // SetUp has already run this once. The second run has to pick up the new windows without
    // replacing A.
    StartUp();

    EXPECT_EQ(WindowController::Instance(), &Manager());
    EXPECT_EQ(Manager().GetWindow<WindowA>(), a);
    EXPECT_EQ(Manager().GetWindow<WindowC>(), c);
    EXPECT_NE(Manager().GetWindow<NotificationWindow>(), nullptr);
    // Neither a window inside a plain child nor a second window of a class.
    m_Log.Clear();
    EXPECT_EQ(Manager().GetWindow<WindowD>(), nullptr);
    EXPECT_TRUE(m_Log.Contains("no window of type TestWindow"));
    auto all = Manager().Windows();
    EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), second), 0);
    EXPECT_EQ(Count("C.AtInit"), 1);
}

TEST_F(WindowControllerTest, AWindowOverAnotherStacksAndHidesItAndClosingRestoresIt) {
    int tempHides = 0, closedWithStack = 0, allClosed = 0;
    auto s1 = Manager().OnTempHide.Subscribe([&] { ++tempHides; });
    auto s2 = Manager().OnSomeWindowClosed.Subscribe([&] { ++closedWithStack; });
    auto s3 = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });

    a->Show();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), a);
    EXPECT_TRUE(Background().GetGameObject()->ActiveSelf());

    b->Show();
    // B is in front at once but stays hidden and paused until A has hidden.
    EXPECT_EQ(Manager().ActiveWindow(), b);
    EXPECT_EQ(Stack(), std::vector<Window*>{a});
    EXPECT_FALSE(Visible(b));
    EXPECT_TRUE(a->IsStack());
    Settle();
    EXPECT_FALSE(Visible(a));
    EXPECT_TRUE(Visible(b));
    EXPECT_EQ(tempHides, 1);

    // The player closes B with its button; A comes back with its animation.
    Settle();
    // B's close and A's return run one after the other at 0.2 s each, so the 0.45 s below leave a
    // margin of 0.05 s.
    EXPECT_TRUE(UiDriver::Click(b->m_CloseButton.Get()));
    Seconds(0.45);  // B's close, then A's return
    EXPECT_FALSE(Visible(b));
    EXPECT_EQ(Manager().ActiveWindow(), a);
    EXPECT_TRUE(Visible(a));
    EXPECT_FALSE(a->IsStack());
    EXPECT_TRUE(Stack().empty());
    // A was still waiting when B closed, so this raises OnSomeWindowClosed. OnAllWindowsClosed is
    // left for the close of the last window.
    EXPECT_EQ(closedWithStack, 1);
    EXPECT_EQ(allClosed, 0);
    EXPECT_TRUE(m_Log.Contains("end restore from stack window A"));

    EXPECT_TRUE(UiDriver::Click(a->m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Manager().HasActiveWindow());
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(Background().GetGameObject()->ActiveSelf());
    // Each window was reported once per time it came to the front.
    EXPECT_EQ(m_Analytics.opened, (std::vector<std::string>{WindowController::Describe(a), WindowController::Describe(b)}));
    EXPECT_NE(m_Analytics.opened[0].find("A ("), std::string::npos);
}

TEST_F(WindowControllerTest, TheWindowLeftBehindHearsWhoTookTheTopFromItAndWhoGaveItBack) {
    auto* p = MakeWindow<PriorityWindow>("P", Root());
    auto* queued = MakeWindow<WindowC>("Q", Root(), [](ExecPopup& e) { e.m_DontInterruptActiveWindow = true; });
    Manager().AddWindow(p);
    Manager().AddWindow(queued);
    p->Show();
    Settle();
    Journal().clear();

    queued->Show();  // waits under P: P keeps the top
    p->Show();       // the front window again
    EXPECT_EQ(Count("P.LostPriority Q"), 0);
    EXPECT_EQ(Count("P.LostPriority P"), 0);
    // Q is still waiting, so B pushes P onto the stack above Q. Closing B therefore brings back P
    // and not Q.
    b->Show();
    Settle();
    EXPECT_EQ(Count("P.LostPriority B"), 1);
    EXPECT_EQ(Count("P.GotPriority B"), 0);
    b->Close();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), p);
    EXPECT_EQ(Count("P.GotPriority B"), 1);
    EXPECT_EQ(Count("P.LostPriority B"), 1);
}

TEST_F(WindowControllerTest, AQueuedWindowWaitsUntilEveryOtherWindowHasClosed) {
    auto* q1 = MakeWindow<WindowC>("Q1", Root(), [](ExecPopup& e) { e.m_DontInterruptActiveWindow = true; });
    auto* q2 = MakeWindow<WindowD>("Q2", Root(), [](ExecPopup& e) { e.m_DontInterruptActiveWindow = true; });
    Manager().AddWindow(q1);
    Manager().AddWindow(q2);
    int opened = 0;
    auto s = Manager().OnSomeWindowOpened.Subscribe([&] { ++opened; });

    a->Show();
    Settle();
    Journal().clear();
    q1->Show();
    // Each queued window goes in at the bottom: the stack is {Q1} and then {Q2, Q1}. Windows come
    // back from the top, so Q1 returns before Q2, in the order they asked.
    q2->Show();
    // Both ran their show and close hooks and stay invisible; nothing was reported.
    EXPECT_EQ(Count("Q1.AtShow"), 1);
    EXPECT_EQ(Count("Q1.AtClose"), 1);
    EXPECT_FALSE(Visible(q1));
    EXPECT_FALSE(Visible(q2));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_Analytics.opened.size(), 1u);
    EXPECT_EQ(Stack(), (std::vector<Window*>{q2, q1}));  // the last queued at the bottom

    // A window above them comes and goes first.
    b->Show();
    Settle();
    b->Close();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), a);
    a->Close();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), q1);
    EXPECT_TRUE(Visible(q1));
    EXPECT_FALSE(q1->IsOpen());  // restored from the queue, never shown again
    // Closing has to work although IsOpen is false. Otherwise a window that came from the queue
    // could not leave the front, and Q2 would never get its turn.
    q1->Close();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), q2);
    q2->Close();
    Settle();
    EXPECT_FALSE(Manager().HasActiveWindow());
}

TEST_F(WindowControllerTest, CloseAllClosesTheFrontWindowFirstThenTheStackFromTheTop) {
    auto* c = MakeWindow<WindowC>("C", Root());
    Manager().AddWindow(c);
    int allClosed = 0;
    auto s = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });
    a->Show();
    Settle();
    b->Show();
    Settle();
    c->Show();
    Settle();
    // The closing order checked below depends on this exact stack, so the test stops here if it
    // was not built.
    ASSERT_EQ(Stack(), (std::vector<Window*>{a, b}));

    Journal().clear();
    Manager().CloseAll();
    // The stacked windows are dropped inside the call, while the front window still plays its
    // close animation and stays active until that ends.
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Manager().ActiveWindow(), c);  // until its close animation ends
    EXPECT_EQ(allClosed, 0);
    Settle();
    // Three windows closed, but the event is raised once, when the front window has finished.
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(Manager().HasActiveWindow());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C.AtClose", "B.AtClose", "A.AtClose"}));
    for (Window* w : {static_cast<Window*>(a), static_cast<Window*>(b), static_cast<Window*>(c)}) {
        EXPECT_FALSE(Visible(w));
        EXPECT_FALSE(w->IsOpen());
    }
}

TEST_F(WindowControllerTest, ATapOnTheDimmedBackgroundClosesTheFrontWindowWhenItAllows) {
    a->Show();
    // The first window fades the background in from nothing.
    EXPECT_FLOAT_EQ(Background().m_Back->color.a, 0);
    Seconds(0.6);
    EXPECT_NEAR(Background().m_Back->color.a, 0.6f, 1e-4);
    // Sibling indexes can be compared only under one parent, so the parent is checked before the
    // order. The lower index puts the background behind the window.
    EXPECT_EQ(Background().GetGameObject()->GetParent(), a->GetGameObject()->GetParent());
    EXPECT_LT(Background().GetGameObject()->GetSiblingIndex(), a->GetGameObject()->GetSiblingIndex());

    // A tap on the panel itself does nothing; one beside it closes the window.
    EXPECT_EQ(UiDriver::HitAt({20, 20}), Background().GetGameObject());
    TapBackground();
    Settle();
    EXPECT_FALSE(Manager().HasActiveWindow());

    // The same switch also governs taps on the background, so the second tap has to leave A in
    // front and visible.
    a->Exec()->SetAllowBackClose(false);
    a->Show();
    Settle();
    TapBackground();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), a);
    EXPECT_TRUE(Visible(a));
}

TEST_F(WindowControllerTest, ABackgroundTapWithNoWindowInFrontHidesTheBackground) {
    // Brings the background up directly, without a window. The tap then finds nothing in front to
    // close, and the background has to hide itself.
    Background().DoAlpha(0.6f, &Manager(), true, true);
    Frames(1);
    TapBackground();
    EXPECT_FALSE(Background().GetGameObject()->ActiveSelf());
}

TEST_F(WindowControllerTest, AnOverlayOpensAboveTheFrontWindowWithoutHidingIt) {
    auto* o1 = MakeWindow<WindowC>("O1", Root(), [](ExecPopup& e) { e.m_OpenOverlay = true; });
    auto* o2 = MakeWindow<WindowD>("O2", Root(), [](ExecPopup& e) {
        e.m_OpenOverlay = true;
        e.m_SoloOpenOverlay = true;
    });
    Manager().AddWindow(o1);
    Manager().AddWindow(o2);
    a->Show();
    Settle();
    o1->Show();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), o1);
    EXPECT_TRUE(Visible(a));
    // Drawn above the window in front, the dimmed background between them.
    EXPECT_GT(o1->GetGameObject()->GetSiblingIndex(), a->GetGameObject()->GetSiblingIndex());
    EXPECT_EQ(Background().GetGameObject()->GetSiblingIndex(), o1->GetGameObject()->GetSiblingIndex() - 1);
    // A is on the stack although it is still visible, so being stacked does not mean being hidden.
    EXPECT_EQ(Stack(), std::vector<Window*>{a});

    // A solo overlay over an overlay drops the other one.
    int allClosed = 0;
    auto s = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });
    // O1 is in front over A at this point. A normal window would push it onto the stack; the solo
    // overlay drops it, so the stack stays {A}. Because A is left, no empty stack is reported.
    o2->Show();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), o2);
    EXPECT_FALSE(Visible(o1));
    EXPECT_EQ(Stack(), (std::vector<Window*>{a}));
    EXPECT_EQ(allClosed, 0);

    // Closing the overlay gives the front back to the still visible window below.
    Journal().clear();
    o2->Close();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), a);
    // The journal was cleared just before the close, so this single entry belongs to it. A was
    // visible all along and learns through this hook that it has the front again.
    EXPECT_EQ(Count("A.GetOutBackground"), 1);
}

TEST_F(WindowControllerTest, ASoloOverlayOverTheOnlyOverlayReportsAnEmptyStackWhileOpening) {
    auto* o1 = MakeWindow<WindowC>("O1", Root(), [](ExecPopup& e) { e.m_OpenOverlay = true; });
    auto* o2 = MakeWindow<WindowD>("O2", Root(), [](ExecPopup& e) {
        e.m_OpenOverlay = true;
        e.m_SoloOpenOverlay = true;
    });
    Manager().AddWindow(o1);
    Manager().AddWindow(o2);
    o1->Show();
    Settle();
    int allClosed = 0;
    auto s = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });
    // Nothing lies beneath O1 here, so dropping it leaves the stack empty and raises
    // OnAllWindowsClosed while O2 is taking the front in the same call. A listener cannot take
    // that event to mean that no window is in front.
    o2->Show();
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(Visible(o1));
    EXPECT_EQ(Manager().ActiveWindow(), o2);
}

TEST_F(WindowControllerTest, AFullScreenWindowSwitchesTheGameCameraOffWhileItShows) {
    auto* full = MakeWindow<WindowC>("Full", Root(), [](ExecPopup& e) { e.m_IsFullScreenWindow = true; });
    Manager().AddWindow(full);
    full->Show();
    EXPECT_TRUE(m_Camera->IsEnabled());  // until its show animation ends
    Settle();
    EXPECT_FALSE(m_Camera->IsEnabled());

    // A normal window over it: the camera comes back as soon as the full-screen one hides.
    a->Show();
    EXPECT_TRUE(m_Camera->IsEnabled());
    Settle();
    EXPECT_TRUE(m_Camera->IsEnabled());
    // Restored, the full-screen window switches it off again when its show ends.
    a->Close();
    // Covers A's close and the full-screen window's return, 0.2 s each. The camera goes off only
    // at the end of the second.
    Seconds(0.45);
    EXPECT_EQ(Manager().ActiveWindow(), full);
    EXPECT_FALSE(m_Camera->IsEnabled());

    // Checked without a wait: the camera has to be on again when the close begins, because a
    // shrinking window no longer covers the screen.
    full->Close();
    EXPECT_TRUE(m_Camera->IsEnabled());
}

TEST_F(WindowControllerTest, RemovingFromAnEmptyStackReportsNoWindowLeftEvenWithOneInFront) {
    a->Show();
    Settle();
    int allClosed = 0;
    auto s = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });
    // B is not on the stack, and the stack is empty because A is in front rather than stacked. The
    // call still reports that all windows are closed.
    Manager().RemoveWindowFromStack(b);
    EXPECT_EQ(allClosed, 1);
    EXPECT_TRUE(Manager().HasActiveWindow());

    b->Show();
    Settle();
    // The overload that takes a type finds A, the only stacked window. Removing it also marks it
    // closed and empties the stack, which raises the event a second time although B is in front.
    Manager().RemoveWindowFromStack(std::type_index(typeid(WindowA)));
    EXPECT_EQ(allClosed, 2);
    EXPECT_FALSE(a->IsOpen());
}

TEST_F(WindowControllerTest, AStackedWindowThatMayNoLongerShowIsDroppedOnRestore) {
    auto* c = MakeWindow<WindowC>("C", Root());
    Manager().AddWindow(c);
    a->Show();
    Settle();
    b->Show();
    Settle();
    c->Show();
    Settle();
    // The stack is {A, B}. Both are refused from here on, which shows how many entries the restore
    // looks at.
    b->m_Valid = false;
    a->m_Valid = false;
    c->Close();
    Settle();
    // Only the top entry is examined: B goes, A is restored all the same.
    EXPECT_EQ(Manager().ActiveWindow(), a);
    EXPECT_FALSE(Visible(b));
    EXPECT_FALSE(b->IsOpen());
}

TEST_F(WindowControllerTest, ShowingTheFrontWindowAgainOnlyReplaysItsAnimation) {
    a->Show();
    Settle();
    int shown = 0;
    auto s = Manager().OnSomeWindowShown.Subscribe([&] { ++shown; });
    a->Show();
    // Raised inside the call, before the replayed animation has had any time to run.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(m_Analytics.opened.size(), 1u);
    // 0.3 is the scale a popup starts from, so the animation has gone back to its beginning.
    EXPECT_FLOAT_EQ(a->GetGameObject()->localScale.x, 0.3f);
}

TEST_F(WindowControllerTest, TheHudPanelsGoIntoOverlayModeWhileAWindowIsInFront) {
    // Keeps the top panel out of overlay mode while the bottom one enters it, hence top:0 beside
    // bottom:1 below.
    auto* noTop = MakeWindow<WindowC>("C", Root(), [](ExecPopup& e) { e.show_top_panel = false; });
    Manager().AddWindow(noTop);
    noTop->Show();
    EXPECT_EQ(m_Panels.calls, (std::vector<std::string>{"top:0", "bottom:1"}));
    m_Panels.calls.clear();
    noTop->Close();
    Settle();
    // Off when the close begins and again when it ends with nothing left.
    EXPECT_EQ(m_Panels.calls, (std::vector<std::string>{"top:0", "bottom:0", "top:0", "bottom:0"}));
}

TEST_F(WindowControllerTest, WindowsMadeAtRunTimeAreRegisteredOnce) {
    // The prefab is a function that builds a new object under the given parent on each call, so
    // generating it twice makes two windows of one class.
    WindowPrefab prefab("Runtime", [](engine::GameObject* parent) { return MakeWindow<WindowC>("Runtime", parent)->GetGameObject(); });
    Window* made = Manager().GenerateWindow(prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->GetParent(), Root());
    EXPECT_EQ(Manager().GetWindow<WindowC>(), made);
    EXPECT_EQ(Count("Runtime.AtInit"), 1);
    // A second one of the class is made but stays unregistered.
    Window* again = Manager().GenerateWindow(prefab);
    EXPECT_NE(again, made);
    EXPECT_EQ(Manager().GetWindow<WindowC>(), made);
    // Null has to be accepted without harm: the window made earlier is shown as usual right after.
    Manager().AddWindow(nullptr);

    made->Show();
    Settle();
    EXPECT_EQ(Manager().ActiveWindow(), made);

    // This function builds an object without a window on it. The manager then returns null and
    // logs a line, so callers have to check the result.
    WindowPrefab empty("Empty", [](engine::GameObject* parent) { return engine::GameObject::Create("Nothing", parent); });
    EXPECT_EQ(Manager().GenerateWindow(empty), nullptr);
    EXPECT_TRUE(m_Log.Contains("made no window"));
}

TEST_F(WindowControllerTest, ABounceWindowClosesInsideTheCall) {
    auto* bounce = MakeWindow<WindowC, BouncePopup>("Bounce", Root());
    Manager().AddWindow(bounce);
    bounce->Show();
    Settle();
    Settle();
    int allClosed = 0;
    auto s = Manager().OnAllWindowsClosed.Subscribe([&] { ++allClosed; });
    // The checks follow without a wait, because this animator ends its close inside the call where
    // ExecPopup needs 0.2 s. OnAllWindowsClosed listeners have therefore run before Close returns,
    // and the code after it finds no window in front.
    bounce->Close();
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(Visible(bounce));
    EXPECT_FALSE(Manager().HasActiveWindow());
}

}  // namespace
