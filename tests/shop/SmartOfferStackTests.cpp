// The smart offer queue against the real window manager: it starts with the first mine's
// sixth shaft (or a prestige there), opens one pop-up at a time, never over a window nor on a
// busy screen, and a purchase empties it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "WindowTestScene.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "shop/Offers/SmartOfferStack.h"

namespace smart_offer_stack_tests_file {

using namespace windows_test;

// The rows go below the Name,Value line, so the default gives a table without entries and the
// queue falls back on its own threshold, six shafts as the tests below see it. A row needs its
// closing newline, as in "ShopOffersMinShaftForEnable,3\n". The cast yields null, with no
// exception, if the parser hands back another type.
std::shared_ptr<const ConstantsBalance::IConstantsConfig> Constants(const std::string& rows = {}) {
    ConstantsBalance::ConstantsParser parser;
    auto parsed = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\n" + rows).Value;
    return std::dynamic_pointer_cast<ConstantsBalance::ConstantsConfig>(parsed);
}

// The flag raises no event when it changes, so a test that clears it must call RetryDeferred for
// the queue to look again.
class BusyGate final : public IOfferPopupGate {
public:
    bool IsScreenBusy() const override { return busy; }
    bool busy = false;
};

class SmartOfferStackTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        a = MakeWindow<WindowA>("A", Root());
        b = MakeWindow<WindowB>("B", Root());
        c = MakeWindow<WindowC>("C", Root());
        StartUp();
    }
    void TearDown() override {
        // The queue goes while the base scene still stands, because its actions hold raw pointers
        // to the windows.
        stack.reset();
        WindowsTest::TearDown();
    }
    // A queue whose two pop-ups are windows B and C.
    void MakeStack(std::shared_ptr<const ConstantsBalance::IConstantsConfig> constants = Constants()) {
        // The queue gets plain addresses of the fixture's members. The new queue is built before
        // the assignment destroys the old one, so a caller that makes several resets the old one
        // first, or both would exist for a moment over the same mines.
        stack = std::make_unique<SmartOfferStack>(&mines, &prestige, std::move(constants), &gate);
        stack->AddWindowStack([this] {
            shown.push_back("B");
            b->Show();
        });
        stack->AddWindowStack([this] {
            shown.push_back("C");
            c->Show();
        });
    }
    // Each call to AddShaft raises an event. Called before MakeStack, the events find no queue,
    // which then has to see the count for itself in InitSmartOfferStack.
    void Open6Shafts() {
        while (mines.shafts < 6) mines.AddShaft();
    }

    WindowA* a = nullptr;
    WindowB* b = nullptr;
    WindowC* c = nullptr;
    shop_tests::FakeMines mines;
    shop_tests::FakePrestige prestige;
    BusyGate gate;
    // Declared after the mines, the prestige and the gate it borrows, so it is destroyed before
    // them.
    std::unique_ptr<SmartOfferStack> stack;
    std::vector<std::string> shown;
};

TEST_F(SmartOfferStackTest, TwoOffersDueAtOnceOpenOneAfterTheOtherNeverOverAWindow) {
    Open6Shafts();
    MakeStack();
    a->Show();
    Settle();
    // The shaft rule is met here, but window A is open, so both pop-ups stay queued.
    stack->InitSmartOfferStack();
    Settle();
    EXPECT_TRUE(shown.empty()) << "a window is open";
    // Closing A is what lets B open; the test makes no call to RetryDeferred.
    a->Close();
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(Visible(a));
    b->Close();
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C"}));
    c->Close();
    Settle();
    // An empty queue: closing every window again shows nothing.
    a->Show();
    Settle();
    a->Close();
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(stack->Queued(), 0u);
}

TEST_F(SmartOfferStackTest, ItStartsWithTheSixthShaftOrAPrestigeOnTheFirstMine) {
    struct Case {
        const char* name;
        int prestige;
        int shafts;
        std::string constants;
        bool startsAtOnce;
    };
    // An empty constants text means the default threshold. With the constant at 3, three shafts
    // start the queue and two do not.
    const Case cases[] = {
        {"five shafts, no prestige", 0, 5, "", false},
        {"six shafts", 0, 6, "", true},
        {"one shaft and a prestige", 1, 1, "", true},
        {"three shafts when the constant asks for three", 0, 3, "ShopOffersMinShaftForEnable,3\n", true},
        {"two shafts when the constant asks for three", 0, 2, "ShopOffersMinShaftForEnable,3\n", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shown.clear();
        // Set without an event, so the start depends on what InitSmartOfferStack reads.
        mines.shafts = k.shafts;
        prestige.level = k.prestige;
        MakeStack(Constants(k.constants));
        stack->InitSmartOfferStack();
        EXPECT_EQ(stack->IsStarted(), k.startsAtOnce);
        EXPECT_EQ(shown.size(), k.startsAtOnce ? 1u : 0u);
        // Closing B can let the queue open C. The second CloseAll, after the queue is gone, closes
        // C as well, so the next case begins without windows.
        WindowController::Instance()->CloseAll();
        Settle();
        stack.reset();
        WindowController::Instance()->CloseAll();
        Settle();
    }
    // Waiting for the shafts: the sixth starts it, and the first pop-up opens at once.
    shown.clear();
    // The count goes from 4 to 5, where nothing happens, then to 6, where B opens inside the
    // AddShaft call itself.
    mines.shafts = 4;
    prestige.level = 0;
    MakeStack();
    stack->InitSmartOfferStack();
    mines.AddShaft();
    EXPECT_TRUE(shown.empty());
    mines.AddShaft();
    EXPECT_TRUE(stack->IsStarted());
    EXPECT_EQ(shown, (std::vector<std::string>{"B"}));
}

TEST_F(SmartOfferStackTest, ABusyScreenHoldsThePopUpUntilItIsQuiet) {
    Open6Shafts();
    MakeStack();
    gate.busy = true;
    stack->InitSmartOfferStack();
    Settle();
    stack->RetryDeferred();
    EXPECT_TRUE(shown.empty()) << "a tutorial step or a flight is under way";
    gate.busy = false;
    stack->RetryDeferred();
    EXPECT_EQ(shown, (std::vector<std::string>{"B"}));
    // Tried again while the pop-up is open: nothing more opens over it.
    stack->RetryDeferred();
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SmartOfferStackTest, EmptyingTheQueueLeavesNothingToOpen) {
    Open6Shafts();
    MakeStack();
    stack->InitSmartOfferStack();
    ASSERT_EQ(shown.size(), 1u);
    // B has already left the queue and is on screen, so this drops C alone. The queue still counts
    // as started afterwards.
    stack->ClearWindowStack();
    b->Close();
    Settle();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(stack->IsStarted());
}

TEST_F(SmartOfferStackTest, FaultsAreLoggedAndNothingOpens) {
    SmartOfferStack broken(&mines, nullptr, Constants());
    EXPECT_TRUE(m_Log.Contains("SmartOfferStack >>> prestigeController is null"));
    // Six shafts would start a complete queue, so the refusal below comes from the missing
    // prestige controller.
    Open6Shafts();
    broken.AddWindowStack([this] { shown.push_back("X"); });
    broken.InitSmartOfferStack();
    EXPECT_FALSE(broken.IsStarted()) << "without its services the rule cannot hold";
    EXPECT_TRUE(shown.empty());
    broken.AddWindowStack({});
    EXPECT_TRUE(m_Log.Contains("SmartOfferStack >>> AddWindowStack in action == null"));
    // The empty action was not added; the one entry is the action that records X.
    EXPECT_EQ(broken.Queued(), 1u);
}

}  // namespace
