/*
 * Builds the object tree of the mine review popup and fills the scene fields that ReviewWindow and
 * MainPartReviewWindow work from. BuildWindow makes the panel, the scrolling list and the activate
 * button, and calls BuildGroup for each production kind. No cards are made here: each group gets a
 * template that SetLines calls when its pool runs short.
 */
#include "screens/Review/ReviewScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Managers/ManagersScreensPrefab.h"
#include "screens/Review/ReviewWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

constexpr ui::TextAlignment kReviewLeft = ui::TextAlignment::Left;

MainPartReviewWindow* BuildGroup(GameObject* parent, const char* name, ProductionGroup group, const char* titleKey) {
    // The height is only a starting value; SetLines replaces it and keeps the width.
    GameObject* root = TopNode(name, parent, {880, 176});
    auto* content = root->AddComponent<MainPartReviewWindow>();
    content->productionGroup = group;
    GameObject* header = TopNode("Header", root, {880, 70});
    Label("Title", header, {440, 60}, {-200, 0}, 40, TextLocalizer::Localize(titleKey), kReviewLeft);
    Picture("IncomeIcon", header, "income_icon", {48, 48}, {130, 0})->raycastTarget = false;
    content->m_ProductivityText = Label("Productivity", header, {240, 60}, {280, 0}, 34, {}, kReviewLeft);
    // Start looks for the button component on this same object, so the field must hold the object
    // that carries it.
    content->notifyButton = ButtonOn(Picture("Weakest", header, "notify_badge", {44, 44}, {400, 0}))->GetGameObject();
    // The offset uses the same headerHeight that SetLines adds to the group's height, so a change
    // to it moves both.
    GameObject* lines = TopNode("Lines", root, {880, 100}, {0, -content->headerHeight});
    content->linesParent = lines;
    const bool shafts = group == ProductionGroup::Mine;
    // The flag is captured by value because the template runs long after this function has
    // returned.
    content->bannerTemplate = [shafts](GameObject* linesParent) -> MainPartReviewWindow::Banner* {
        return Windows::Managers::ManagersScreensPrefab::BuildReviewBanner(linesParent, shafts);
    };
    // Replaces the default of 96 and sets both the distance between cards and the group's height:
    // two cards give 80 + 2 * 210 = 500.
    content->lineStep = 210;
    content->emptyLine = Label("Empty", lines, {860, 80}, {0, -40}, 30, TextLocalizer::Localize("Review_NoManager"))->GetGameObject();
    // Over the cards, growing leftwards from the marker it is moved to.
    ui::Image* hint = Picture("Hint", root, "tutorial_hint_plate", {520, 96}, {}, false);
    // The marker sits at 400 in a header that reaches 440 to each side. A bubble 520 wide and
    // centred there would run to 660, past the edge.
    hint->GetGameObject()->GetComponent<ui::RectTransform>()->SetPivot({1, 0.5f});
    Label("Text", hint->GetGameObject(), {480, 80}, {0, 0}, 28, TextLocalizer::Localize("Upgrade_Imbalance"));
    // It has to start hidden, as OnClickNotify does nothing while the bubble is active.
    hint->GetGameObject()->SetActive(false);
    content->messObject = hint->GetGameObject();
    return content;
}

}  // namespace

GameObject* ReviewScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("ReviewWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {1000, 1640})->GetGameObject();
    auto* window = root->AddComponent<ReviewWindow>();
    Label("Title", panel, {760, 90}, {0, 740}, 56, TextLocalizer::Localize("Review_Title"));
    window->closeButton = CloseButton(panel, {430, 740}, 110);

    // Three groups of three cards take 3 * 710 plus two gaps of 20, 2170 in all, against a
    // viewport of 1300, hence the drag area.
    const ScrollList list = VerticalList(DragArea("Viewport", panel, {940, 1300}, {0, 0}, {0, 0, 0, 0}), "Content", {900, 1300}, {.spacing = 20, .fitRows = true});
    GameObject* content = list.content;
    window->m_Content = list.contentRect;
    // The order of these calls also settles ties in CheckImbalance, where the earlier of two equal
    // groups gets the marker.
    window->contentsPlacedManagers.emplace_back(BuildGroup(content, "Lift", ProductionGroup::Lift, "Review_Lift"));
    window->contentsPlacedManagers.emplace_back(BuildGroup(content, "Warehouse", ProductionGroup::Trade, "Review_Warehouse"));
    window->contentsPlacedManagers.emplace_back(BuildGroup(content, "Shafts", ProductionGroup::Mine, "Review_Shafts"));

    auto* activate = Picture("ActivateButton", panel, "button_orange", {480, 120}, {0, -720});
    window->activateBtn = activate->GetGameObject()->AddComponent<ui::Button>();
    window->activateBtn->targetGraphic = activate;
    Label("Text", activate->GetGameObject(), {460, 110}, {}, 40, TextLocalizer::Localize("Review_ActivateAll"));
    FinishPopup(root);
    return root;
}
