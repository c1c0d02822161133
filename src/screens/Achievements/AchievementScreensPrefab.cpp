/*
 * Builds the treasure screens' object trees in code and fills in the components' references while
 * doing so. Tiles are the exception: the window receives a factory and calls it from its own Init,
 * once the list of treasures is known. Parts that appear only in some states are built inactive,
 * and the components or button listeners switch them later. The top popup does not belong to the
 * window's tree, since it creates a canvas for itself.
 */
#include "screens/Achievements/AchievementScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Achievements/AchievementController.h"
#include "screens/Achievements/AchievementWindow.h"
#include "screens/Common/ScreenBuilder.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

ui::Button* OkButton(GameObject* parent, ui::Vector2 pos) {
    return TextButton("Button", parent, "achievement_button", {320, 110}, pos, TextLocalizer::Localize("treasure_ok"));
}

// The listener keeps a Ref and tests it at the moment of the click, rather than relying on the raw
// pointer it was given. Only the target is hidden; the window around it stays open.
void HideOnClick(ui::Button* button, GameObject* target) {
    engine::Ref<GameObject> ref(target);
    button->onClick.AddListener([ref] {
        if (ref) ref->SetActive(false);
    });
}

// Starts inactive, because GetAchievementWindow::Show turns the root on for each step it presents.
// The click listener is not added here but in the popup's Init, which the window calls.
GetAchievementWindow* BuildInnerPopup(GameObject* parent) {
    auto* root = WindowSystemBuilder::MakeFullScreen("GetAchievementWindow", parent);
    auto* dim = root->AddComponent<ui::Image>();
    // Black at 55 percent opacity, covering the full-screen root, so the treasures window stays
    // faintly visible behind the panel.
    dim->color = {0, 0, 0, 0.55f};
    root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "achievement_popup_panel", {760, 760})->GetGameObject();
    Label("Title", panel, {700, 80}, {0, 300}, 46, TextLocalizer::Localize("treasure_new_step"));
    auto* popup = root->AddComponent<GetAchievementWindow>();
    popup->m_BackImage = Picture("Back", panel, "substrate0", {300, 340}, {0, 60});
    // The icon is a child of the background picture, so the two move together. SetAchievement
    // replaces both sprites for each step.
    popup->m_IconImage = Picture("Icon", popup->m_BackImage->GetGameObject(), "", {200, 200}, {0, 20});
    popup->m_NameText = Label("Name", panel, {700, 80}, {0, -170}, 42);
    popup->m_Button = OkButton(panel, {0, -280});
    popup->m_ExecPopup = PopupAnimator(root);
    root->SetActive(false);
    return popup;
}

// Two nodes of equal size share one panel, and SetAchievement activates exactly one of them. The
// OK button hangs on the panel itself, so it serves both halves.
AchievementInfoView* BuildInfoPanel(GameObject* parent) {
    GameObject* panel = Picture("AchievementInfoView", parent, "achievement_info_panel", {940, 420}, {0, -500})->GetGameObject();
    auto* info = panel->AddComponent<AchievementInfoView>();
    GameObject* infos = Node("Infos", panel, {940, 420});
    info->m_Infos = infos;
    info->m_NameText = Label("Name", infos, {880, 70}, {0, 150}, 46);
    info->m_DescriptionText = Label("Description", infos, {880, 110}, {0, 60}, 36);
    info->m_RewardText = Label("Reward", infos, {880, 60}, {0, -30}, 38);
    GameObject* inApp = Node("InAppInfos", panel, {940, 420});
    info->m_InAppInfos = inApp;
    info->m_InAppDescriptionText = Label("Description", inApp, {880, 110}, {0, 100}, 36);
    info->m_InAppRewardText = Label("Reward", inApp, {880, 60}, {0, 10}, 38);
    inApp->SetActive(false);
    info->m_Button = OkButton(panel, {0, -140});
    // OK hides the whole panel, and the next tap on a tile brings it back through OpenBottomPanel.
    // The highlight on the selected tile is not touched here.
    HideOnClick(info->m_Button.Get(), panel);
    panel->SetActive(false);
    return info;
}

}  // namespace

// Also serves as the window's tile factory, so it runs once for each treasure. The caller
// positions the tile and supplies its data; the sprites set here are placeholders until
// UpdateView.
AchievementView* AchievementScreensPrefab::BuildTile(GameObject* parent) {
    GameObject* root = Node("AchievementView", parent, {280, 330});
    auto* tile = root->AddComponent<AchievementView>();
    // Created before the back picture so that it lies behind it. At 300 by 350 against 280 by 330
    // it shows as a rim 10 units wide on each side when the tile is selected.
    auto* highlight = Picture("OpenedBack", root, "achievement_tile_highlight", {300, 350});
    // The highlight, the icon and the counter panel are taken out of hit testing, so they do not
    // catch taps meant for the tile's button.
    highlight->raycastTarget = false;
    tile->m_OpenedBack = highlight->GetGameObject();
    highlight->GetGameObject()->SetActive(false);
    tile->m_BackImage = Picture("Back", root, "substrate-1", {280, 330});
    tile->m_Button = root->AddComponent<ui::Button>();
    // The button component sits on the root while its graphic is the child back picture, which
    // therefore has to exist first.
    tile->m_Button->targetGraphic = tile->m_BackImage.Get();
    tile->m_Icon = Picture("Icon", root, "", {180, 180}, {0, 35});
    tile->m_Icon->raycastTarget = false;
    auto* counter = Picture("CounterPanel", root, "achievement_counter", {230, 64}, {0, -115});
    counter->raycastTarget = false;
    tile->m_CounterPanel = counter->GetGameObject();
    tile->m_ProgressText = Label("Progress", counter->GetGameObject(), {220, 60}, {}, 34);
    return tile;
}

// Creation order is stacking order here: the closed notice and the first-time notice come after
// the tiles and the info panel, so they cover them.
GameObject* AchievementScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("AchievementWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {1000, 1640})->GetGameObject();
    auto* window = root->AddComponent<AchievementWindow>();
    Label("Title", panel, {760, 90}, {0, 740}, 56, TextLocalizer::Localize("treasure_title"));
    window->m_CloseButton = CloseButton(panel, {430, 740}, 110);
    window->m_CounterText = Label("Counter", panel, {900, 60}, {0, 645}, 40);
    window->m_RewardText = Label("Reward", panel, {900, 60}, {0, 585}, 40);
    window->m_Parent = Node("Tiles", panel, {960, 720}, {0, 360});
    // The number of tiles is unknown at this point, so the window gets a function to call for each
    // treasure.
    window->m_AchievementView = [](GameObject* tiles) { return BuildTile(tiles); };
    window->m_AchievementInfoView = BuildInfoPanel(panel);
    // Must follow BuildInfoPanel, because the label is parented to that panel's in-app half. It is
    // therefore visible only while that half is.
    window->m_PriceText = Label("Price", window->m_AchievementInfoView->m_InAppInfos.Get(), {400, 60}, {300, -140}, 36);

    GameObject* closed = Picture("ClosedObject", panel, "achievement_closed_back", {940, 1160}, {0, -150})->GetGameObject();
    Picture("Lock", closed, "achievement_lock", {200, 200}, {0, 160});
    Label("Text", closed, {820, 200}, {0, -60}, 42, TextLocalizer::Localize("treasure_closed"));
    // Hidden until ShowClosed turns it on; ShowFirst turns it off again.
    closed->SetActive(false);
    window->m_ClosedObject = closed;

    GameObject* first = Picture("StartInfoObject", panel, "achievement_info_panel", {900, 560}, {0, 0})->GetGameObject();
    Label("Text", first, {820, 340}, {0, 60}, 38, TextLocalizer::Localize("treasure_first_info"));
    // Dismisses only the notice, leaving the window and its tiles in view.
    HideOnClick(OkButton(first, {0, -190}), first);
    first->SetActive(false);
    window->m_StartInfoObject = first;

    // Parented to the root rather than the panel and built after it, so its dimming covers
    // everything on the panel, including the close button.
    window->m_GetAchievementWindow = BuildInnerPopup(root);
    FinishPopup(root);
    return root;
}

NewAchievementTopPopup* AchievementScreensPrefab::BuildTopPopup() {
    GameObject* canvasObject = GameObject::Create("AchievementTopPopupCanvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kTopPopupSortingOrder;
    canvas->FitToScreen();
    GameObject* root = WindowSystemBuilder::MakeFullScreen("NewAchievementTopPopup", canvasObject);
    auto* popup = root->AddComponent<NewAchievementTopPopup>();
    // Over the HUD's currency row and no lower: a window's title and close button start below
    // it, and a step is most often reached with the upgrade window open. The strip along the
    // top edge stays free for the developer's hidden tap spot.
    GameObject* scalable = Node("Scalable", root, {960, 150});
    auto* rect = scalable->GetComponent<ui::RectTransform>();
    // Both anchors sit at the top centre, so the offset of -106 is counted from the top edge of
    // the screen whatever its height. With a centred pivot, the strip of 150 units runs from 31 to
    // 181 below that edge.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, -106});
    popup->m_Scalable = scalable;
    popup->m_Background = Picture("Background", scalable, "achievement_top_popup", {960, 150});
    // Matches the first frame of the animation, which raises the alpha from 0.
    popup->m_Background->color.a = 0;
    popup->m_Icon = Picture("Icon", scalable, "", {130, 130}, {-380, 0});
    popup->m_Icon->raycastTarget = false;
    popup->m_Text = Label("Text", scalable, {680, 130}, {70, 0}, 36);
    popup->m_CloseButton = CloseButton(scalable, {445, 30}, 70);
    // Only the popup's root is switched off, not the canvas, because Show activates the
    // component's own object and nothing above it.
    root->SetActive(false);
    return popup;
}

void AchievementScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    BuildTopPopup();
}

ui::Button* AchievementScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("AchievementButton", hudCanvas, "Achievement", {70, -214});
    // The controller is looked up on each click instead of being captured, so the button can be
    // built before the controller exists. Without one, a click does nothing.
    button->onClick.AddListener([] {
        if (auto* achievements = PlayerTask::AchievementController::Instance()) achievements->OnClick();
    });
    return button;
}
