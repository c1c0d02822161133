// The research lab in a real window (SDL's offscreen driver): opened by a real mouse click on
// the HUD's research button, its board dragged with the mouse, a research bought, and pictures
// of the lab and its popups kept (RESEARCH_SHOTS names a folder to copy them to).
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "platform/ui/RectTransform.h"
#include "progression/Research/ResearchController.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace research_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using testing_support::UiDriver;

class ResearchScreenFrontEndTest : public FrontEndTest {
protected:
    // A new game's lab is locked until its price is paid; these tests begin with it paid.
    bool ReachGame() {
        if (!FrontEndTest::ReachGame()) return false;
        if (auto* research = Content::ContentBlockerController::Instance()->ResearchCondition()) research->ForceComplete();
        return true;
    }
    void Shot(const std::string& name) { FrontEndTest::Shot(name, "RESEARCH_SHOTS"); }
    template <typename T>
    static T* Get() {
        return WindowController::Instance()->GetWindow<T>();
    }
};

TEST_F(ResearchScreenFrontEndTest, TheLabIsOpenedDraggedAndAResearchBoughtWithTheMouse) {
    ASSERT_TRUE(ReachGame());
    auto* lab = ResearchController::Instance();
    lab->AddPoints(7, Island::Island1);
    lab->AddPoints(3, Island::Island2);
    auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
    while (canvas->GetParent()) canvas = canvas->GetParent();
    Click(canvas->Find("ResearchButton"));
    Run(1);
    ResearchWindow* window = Get<ResearchWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    // The HUD row shows the points of the first three islands.
    CurrencyIndicators& row = *GUIController::Instance()->GetGameUI()->Indicators();
    EXPECT_EQ(row.Shown(), ResearchWindow::kIndicatorStack);
    EXPECT_EQ(row.GetIndicator(IndicatorType::Research)->AmountText(), "7");
    EXPECT_EQ(row.GetIndicator(IndicatorType::ResearchSecond)->AmountText(), "3");
    EXPECT_EQ(row.GetIndicator(IndicatorType::ResearchThird)->AmountText(), "0");
    Shot("research-lab.png");

    // The mouse drags the board left: the trees further right come in.
    const SDL_Point middle = WindowPoint(window->moovingPart->GetParent()->GetParent());
    const float before = window->moovingPart->localPosition.x;
    Drag(middle, {middle.x - 200, middle.y}, 10);
    Run(1);
    EXPECT_LT(window->moovingPart->localPosition.x, before - 1);
    Shot("research-lab-dragged.png");
    Drag(middle, {middle.x + 400, middle.y}, 10);
    Run(1);

    ResearchBotton& panel = *window->researchBotton;
    Click(window->researchContinents.front()->lines.front()->selectButton->GetGameObject());
    Click(panel.updateButton->GetGameObject());
    Run(0.8);
    auto* popup = Get<OpenResearchPopap>();
    ASSERT_TRUE(popup && popup->GetGameObject()->ActiveInHierarchy());
    Shot("research-opened-flying.png");
    Run(3);
    Shot("research-opened.png");
    EXPECT_EQ(row.GetIndicator(IndicatorType::Research)->AmountText(), "6");
    Click(popup->continueButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(row.Shown(), ResearchWindow::kIndicatorStack) << "the lab's row again once the popup is gone";

    // The next research costs more than is left on the second island's tree.
    Click(window->researchContinents[1]->lines.front()->selectButton->GetGameObject());
    lab->AddPoints(-3, Island::Island2);
    Click(panel.updateButton->GetGameObject());
    Run(1);
    auto* offer = Get<NotEnoughtResearchPointsWindow>();
    ASSERT_TRUE(offer && offer->GetGameObject()->ActiveInHierarchy());
    Shot("research-not-enough.png");
    Click(offer->close->GetGameObject());
    Run(1);

    Click(window->reset->GetGameObject());
    Run(1);
    auto* reset = Get<ResetResearchPointWindow>();
    ASSERT_TRUE(reset && reset->GetGameObject()->ActiveInHierarchy());
    Shot("research-reset.png");
    Click(reset->close->GetGameObject());
    Run(1);
    Get<ResetResearchWindow>()->Show();
    Run(1);
    Shot("research-reset-price.png");
}

}  // namespace
