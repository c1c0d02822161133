// A window's close button: the tap closes the window, and each wiring keeps what else the
// button does its own way (beside its other listeners, alone, or while a holder keeps it).
#include <gtest/gtest.h>

#include <optional>

#include "WindowTestScene.h"
#include "screens/Common/WindowClose.h"

namespace window_close_tests_file {

class PlainWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
};

enum class Wiring { OnTap, OnlyOnTap, WhileHeld };

class WindowCloseTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        window = windows_test::MakeWindow<PlainWindow>("Plain", Root());
        window->Init();
        m_Closing = window->OnBeginClose.Subscribe([this](Window*) { ++closes; });
        window->m_CloseButton->onClick.AddListener([this] { ++earlier; });
    }
    void Wire(Wiring wiring, WindowClose::When when = WindowClose::When::Always) {
        switch (wiring) {
            case Wiring::OnTap: WindowClose::OnTap(window->m_CloseButton, window, when); break;
            case Wiring::OnlyOnTap: WindowClose::OnlyOnTap(window->m_CloseButton, window, when); break;
            case Wiring::WhileHeld: held = WindowClose::WhileHeld(window->m_CloseButton, window, when); break;
        }
    }
    void Tap() { window->m_CloseButton->onClick.Invoke(); }

    PlainWindow* window = nullptr;
    int closes = 0;
    int earlier = 0;
    engine::Subscription held;
    engine::Subscription m_Closing;
};

struct WiredTwice {
    Wiring wiring;
    int closesPerTap;
    bool earlierListenerKept;
};

class WindowCloseWiredTwiceTest : public WindowCloseTest, public testing::WithParamInterface<WiredTwice> {};

// A window wired at every show: only the added listener piles up.
TEST_P(WindowCloseWiredTwiceTest, EachWiringClosesTheWindowAndKeepsTheButtonsOtherListenersItsOwnWay) {
    window->Show();
    Settle();
    Wire(GetParam().wiring);
    Wire(GetParam().wiring);
    Tap();
    EXPECT_EQ(closes, GetParam().closesPerTap);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(earlier, GetParam().earlierListenerKept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Wirings, WindowCloseWiredTwiceTest,
                         testing::Values(WiredTwice{Wiring::OnTap, 2, true}, WiredTwice{Wiring::OnlyOnTap, 1, false},
                                         WiredTwice{Wiring::WhileHeld, 1, true}));

TEST_F(WindowCloseTest, AHeldWiringClosesNoMoreOnceItsHolderLetsGo) {
    window->Show();
    Settle();
    Wire(Wiring::WhileHeld);
    held = {};
    Tap();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(earlier, 1);
}

// A button that outlives its window (one the window wired on another object) stays safe to tap.
TEST_F(WindowCloseTest, ATapAfterTheWindowIsGoneClosesNothing) {
    for (Wiring wiring : {Wiring::OnTap, Wiring::OnlyOnTap, Wiring::WhileHeld}) {
        SCOPED_TRACE(static_cast<int>(wiring));
        auto* other = engine::GameObject::Create("Other", Root());
        auto* button = other->AddComponent<ui::Button>();
        std::optional<engine::Subscription> kept;
        auto* gone = windows_test::MakeWindow<PlainWindow>("Gone", Root());
        int goneCloses = 0;
        engine::Subscription counting = gone->OnBeginClose.Subscribe([&](Window*) { ++goneCloses; });
        if (wiring == Wiring::OnTap) WindowClose::OnTap(button, gone);
        if (wiring == Wiring::OnlyOnTap) WindowClose::OnlyOnTap(button, gone);
        if (wiring == Wiring::WhileHeld) kept.emplace(WindowClose::WhileHeld(button, gone));
        engine::Object::Destroy(gone->GetGameObject());
        Frames();
        button->onClick.Invoke();
        EXPECT_EQ(goneCloses, 0);
        engine::Object::Destroy(other);
        Frames();
    }
}

class WindowCloseWhenTest : public WindowCloseTest, public testing::WithParamInterface<WindowClose::When> {};

// A tap while the close animation still plays starts no second close when the window asks so.
TEST_P(WindowCloseWhenTest, OnlyAnOpenWindowIsClosedWhenTheWiringSaysOpen) {
    const bool onlyOpen = GetParam() == WindowClose::When::Open;
    window->Show();
    Settle();
    Wire(Wiring::OnlyOnTap, GetParam());
    Tap();
    Frames();
    Tap();
    EXPECT_EQ(closes, onlyOpen ? 1 : 2);
    // The action alone, as a timer or a flyer's end calls it.
    WindowClose::Action(window, GetParam())();
    EXPECT_EQ(closes, onlyOpen ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Whens, WindowCloseWhenTest, testing::Values(WindowClose::When::Always, WindowClose::When::Open));

TEST_F(WindowCloseTest, AMissingButtonIsSkipped) {
    const engine::Ref<ui::Button> none;
    WindowClose::OnTap(none, window);
    WindowClose::OnlyOnTap(none, window);
    engine::Subscription nothing = WindowClose::WhileHeld(none, window);
    Tap();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(earlier, 1);
}

}  // namespace window_close_tests_file
