/*
 * Drives single windows through showing, closing, forced hiding and temporary hiding, and compares
 * the exact order of what happens. Hooks written by RecordingWindow and events written by Watch go
 * into one shared journal, so their order relative to each other can be checked. Make builds and
 * initialises a window and empties the journal; tests empty it again between phases. A check made
 * before Settle sees the state at the start of an animation, one made after it sees the end.
 */
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "ui/Windows/Animators/ExecCheastOpen.h"

namespace window_tests_file {

using namespace windows_test;

// Records the window's events into the journal, next to its hooks.
void Watch(Window* w, std::vector<engine::Subscription>& subs) {
    // The name is copied into each callback, so the callbacks don't touch the window itself. The
    // subscriptions go to the caller's list, which has to live as long as events are to be
    // recorded.
    const std::string n = w->GetGameObject()->GetName();
    subs.push_back(w->OnBeginShow.Subscribe([n](Window*, bool) { Journal().push_back(n + ".OnBeginShow"); }));
    subs.push_back(w->OnEndShow.Subscribe([n](Window*) { Journal().push_back(n + ".OnEndShow"); }));
    subs.push_back(w->OnBeginClose.Subscribe([n](Window*) { Journal().push_back(n + ".OnBeginClose"); }));
    subs.push_back(w->OnEndClose.Subscribe([n](Window*) { Journal().push_back(n + ".OnEndClose"); }));
    subs.push_back(w->OnBeginAddStack.Subscribe([n](Window*) { Journal().push_back(n + ".OnBeginAddStack"); }));
    subs.push_back(w->OnEndAddStack.Subscribe([n](Window*) { Journal().push_back(n + ".OnEndAddStack"); }));
    subs.push_back(w->OnEndTempUnhide.Subscribe([n](Window*) { Journal().push_back(n + ".OnEndTempUnhide"); }));
}

class WindowTest : public WindowsTest {
protected:
    template <typename T, typename Exec = ExecPopup>
    T* Make(const std::string& name) {
        T* w = MakeWindow<T, Exec>(name, Root());
        // Init is called by hand because these tests don't run the manager's start-up. Entries it
        // causes are dropped below, so each test begins with an empty journal.
        w->Init();
        Watch(w, m_Watch);
        Journal().clear();
        return w;
    }
    std::vector<engine::Subscription> m_Watch;
};

using Journal_t = std::vector<std::string>;

TEST_F(WindowTest, ShowAndCloseRunTheHooksAndEventsAroundTheAnimation) {
    auto* w = Make<WindowA>("A");
    w->Show();
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(Visible(w));
    EXPECT_EQ(Journal(), (Journal_t{"A.AtShow", "A.OnBeginShow"}));
    Settle();
    EXPECT_EQ(Journal().back(), "A.OnEndShow");

    Journal().clear();
    w->Close();
    // IsOpen turns false as soon as the close begins, while the object stays active until AtClose
    // switches it off at the end of the animation.
    EXPECT_FALSE(w->IsOpen());
    EXPECT_EQ(Journal(), (Journal_t{"A.OnBeginClose"}));
    EXPECT_TRUE(Visible(w));  // until the animation ends
    Settle();
    EXPECT_EQ(Journal(), (Journal_t{"A.OnBeginClose", "A.AtClose", "A.OnEndClose"}));
    EXPECT_FALSE(Visible(w));
}

TEST_F(WindowTest, AnAnimatorThatCompletesAtOnceEndsTheShowBeforeItBegins) {
    auto* w = Make<WindowA, ExecCheastOpen>("A");
    w->Show();
    // The animator reports its end inside the Show call, before Show raises OnBeginShow. A
    // listener therefore can't count on the begin event coming before the end event.
    EXPECT_EQ(Journal(), (Journal_t{"A.AtShow", "A.OnEndShow", "A.OnBeginShow"}));
}

TEST_F(WindowTest, ForceHideHidesAtOnceWithoutEventsAndTheOfflineIncomeWindowKeepsItsState) {
    auto* w = Make<WindowA>("A");
    auto* keeper = Make<WindowB>("B");
    // With this flag CallAtCloseOnForceHide returns false, so no B.AtClose entry is expected. As
    // AtClose is also where RecordingWindow deactivates its object, the keeper's disappearance has
    // to come from ForceHide itself.
    keeper->m_KeepsStateOnForceHide = true;
    for (RecordingWindow* x : {static_cast<RecordingWindow*>(w), static_cast<RecordingWindow*>(keeper)}) x->Show();
    Settle();
    Journal().clear();
    w->ForceHide();
    keeper->ForceHide();
    EXPECT_EQ(Journal(), (Journal_t{"A.AtClose"}));
    for (Window* x : {static_cast<Window*>(w), static_cast<Window*>(keeper)}) {
        EXPECT_FALSE(x->IsOpen());
        EXPECT_FALSE(Visible(x));
    }
}

TEST_F(WindowTest, TempHideAndUnhideMoveTheWindowOnAndOffTheStack) {
    auto* w = Make<WindowA>("A");
    w->Show();
    Settle();
    Journal().clear();
    bool hidden = false, shown = false;
    w->TempHide([&] { hidden = true; });
    // The window counts as stacked from the start of the hiding animation. It stays open
    // throughout, and no AtClose is journalled, because hiding for a while is not a close.
    EXPECT_TRUE(w->IsStack());
    EXPECT_FALSE(w->IsNotStack());
    EXPECT_TRUE(Visible(w));
    Settle();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Visible(w));
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(Journal(), (Journal_t{"A.OnBeginAddStack", "A.OnEndAddStack"}));

    Journal().clear();
    w->TempUnhide([&] {
        shown = true;
        // The callback writes to the journal too, which fixes its place: it runs before
        // OnEndTempUnhide is raised.
        Journal().push_back("callback");
    });
    EXPECT_TRUE(Visible(w));
    EXPECT_FALSE(w->IsStack());
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Journal(), (Journal_t{"callback", "A.OnEndTempUnhide"}));
}

TEST_F(WindowTest, ClosingAStackedWindowStillPlaysTheCloseAndRaisesBothEvents) {
    auto* w = Make<WindowA>("A");
    w->Show();
    Settle();
    w->TempHide(nullptr);
    Settle();
    Journal().clear();
    w->Close();
    // Close takes the window off the stack at once, and then the full closing sequence follows
    // although the window was already invisible.
    EXPECT_TRUE(w->IsNotStack());
    Settle();
    EXPECT_EQ(Journal(), (Journal_t{"A.OnBeginClose", "A.AtClose", "A.OnEndClose"}));
}

TEST_F(WindowTest, TempUnhideOfANeverShownWindowShowsItWithoutOpeningIt) {
    auto* w = Make<WindowA>("A");
    w->TempUnhide(nullptr);
    EXPECT_TRUE(Visible(w));
    // Only the object becomes visible: neither AtShow nor the show events run, and the window does
    // not count as open.
    EXPECT_FALSE(w->IsOpen());
    Settle();
    EXPECT_EQ(Journal(), (Journal_t{"A.OnEndTempUnhide"}));
}

TEST_F(WindowTest, AWindowWithoutItsSettingsComponentStillOpensAndCloses) {
    // Built without MakeWindow, so it has neither an animator nor a close button; AtInit copes
    // with the missing button. Show and Close then finish inside their own calls, which is why no
    // Settle is needed and OnEndShow again comes before OnBeginShow.
    auto* object = WindowSystemBuilder::MakeFullScreen("Bare", Root());
    auto* w = object->AddComponent<WindowA>();
    w->Init();
    Watch(w, m_Watch);
    Journal().clear();
    w->Show();
    w->Close();
    EXPECT_EQ(Journal(), (Journal_t{"Bare.AtShow", "Bare.OnEndShow", "Bare.OnBeginShow", "Bare.OnBeginClose", "Bare.AtClose", "Bare.OnEndClose"}));
    EXPECT_TRUE(m_Log.Contains("Bare has no WindowExec"));
}

}  // namespace
