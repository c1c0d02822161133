/*
 * Builds the briefcase screens in code and fills the scene fields of their components, so that the
 * controller finds them ready when it starts. One table of kinds drives the briefcase rows, the
 * information panels and the sprites of the opening animation. Build makes the three windows under
 * one root, where later siblings lie in front, and gives them to a new controller. BuildHudButton
 * adds the button separately and needs that controller to attach it to. Positions are offsets
 * within the parent object, so moving a panel moves all it holds.
 */
#include "screens/Briefcases/BriefcaseScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "screens/Common/ScreenBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Briefcases/CountOpenBriefcaseBeforeBigReward.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Continents/SuperManagerShopPrefab.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using engine::Ref;

// The id has to equal the id in the briefcase configuration, since BriefcaseWindow::ConfigureViews
// finds the chances by it. The title is a localization key, not the shown text.
struct Kind {
    const char* id;
    const char* title;
    ui::Color tint;
};
// The ids are also part of sprite names, with their case kept: "Rary" asks for
// briefcase_Rary_closed, briefcase_Rary_open and briefcase_token_Rary. The order here is the order
// of the rows from top to bottom.
const Kind kKinds[] = {{"Common", "briefcase_common", {0.6f, 0.62f, 0.66f, 1}}, {"Rary", "briefcase_rary", {0.3f, 0.56f, 0.88f, 1}},
                       {"Zedo", "briefcase_zedo", {0.68f, 0.38f, 0.88f, 1}}};

// Makes one open button for a number of briefcases, used both in the rows and in the information
// panels. It only fills the fields; the store and the action come later, through
// BriefcaseView::Init and BriefcaseInfoView::Init.
BriefcaseOpenButton* OpenButton(const char* name, GameObject* parent, ui::Vector2 pos, int count, const std::string& key) {
    auto* image = ScreenBuilder::Decal(name, parent, "button_green", {300, 120}, pos);
    auto* button = ScreenBuilder::ButtonOn(image);
    auto* open = image->GetGameObject()->AddComponent<BriefcaseOpenButton>();
    open->m_Button = button;
    open->m_Image = image;
    open->m_ActiveSprite = "button_green";
    open->m_DisabledSprite = "button_grey";
    // The price grows in step with the count, with no discount: five briefcases cost five times
    // m_Cost.
    open->m_Cost = BriefcaseController::m_Cost * count;
    // Only a count of 1 gets the single caption. Every other count gets the caption for five, so a
    // button of another size needs a key of its own.
    ScreenBuilder::Label("Title", image->GetGameObject(), {280, 50}, {0, 24}, 34, TextLocalizer::Localize(count == 1 ? "briefcase_open_one" : "briefcase_open_five"));
    ScreenBuilder::Decal("Token", image->GetGameObject(), "briefcase_token_" + key, {44, 44}, {-100, -24});
    open->m_Format = "{0} ({1})";
    open->m_Text = ScreenBuilder::Label("Price", image->GetGameObject(), {200, 44}, {24, -24}, 30);
    return open;
}

// Makes the information panel of one kind as a layer over the given root, with its own pair of
// open buttons. The caller keeps the returned view, which BriefcaseView needs to show it.
BriefcaseInfoView* InfoPanel(GameObject* root, const Kind& kind) {
    GameObject* layer = ScreenBuilder::Node("BriefcaseInfoView", root, {0, 0});
    auto* rect = layer->GetComponent<ui::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the layer over its whole parent,
    // whatever size that has.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* info = layer->AddComponent<BriefcaseInfoView>();
    info->m_BriefcaseId = kind.id;
    // The alpha is 0, so this back does not dim the window behind it. It is made before the panel
    // and therefore lies beneath it.
    auto* back = ScreenBuilder::Shade("Back", layer, {0, 0, 0, 0});
    info->m_Back = back;
    auto* panel = ScreenBuilder::Decal("Panel", layer, "popup_plate", {860, 820}, {0, 0}, true);
    info->m_Panel = panel->GetGameObject();
    GameObject* p = panel->GetGameObject();
    ScreenBuilder::Decal("Header", p, "sm_banner", {700, 100}, {0, 350})->color = kind.tint;
    ScreenBuilder::Label("Title", p, {640, 80}, {0, 352}, 44, TextLocalizer::Localize(kind.title));
    ScreenBuilder::Label("ChancesTitle", p, {700, 60}, {0, 250}, 38, TextLocalizer::Localize("briefcase_chances_title"), ScreenBuilder::Ink(ScreenPalette::kBrown));
    GameObject* popup = ScreenBuilder::Node("ChancePopUp", p, {700, 260}, {0, 90});
    auto* chances = popup->AddComponent<ChancePopUp>();
    chances->m_Text = ScreenBuilder::Label("Text", popup, {700, 260}, {}, 38, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    chances->m_ClosedTime = 6;
    info->m_ChancePopUp = chances;
    ScreenBuilder::Decal("Briefcase", p, std::string("briefcase_") + kind.id + "_open", {220, 180}, {0, -130});
    info->m_OpenOneCaseButton = OpenButton("OpenOne", p, {-170, -310}, 1, kind.id);
    info->m_OpenFiveCaseButton = OpenButton("OpenFive", p, {170, -310}, 5, kind.id);
    info->m_CloseButton = ScreenBuilder::CloseButton(p, {380, 370}, 90, "upgrade_close");
    // Starts hidden; the row's information button shows it, by the listener that
    // BriefcaseView::Init adds.
    layer->SetActive(false);
    return info;
}

}  // namespace

// Builds one row per kind and registers each row's view in m_BriefcaseViews, the list
// ConfigureViews walks. A row left out of that list would get no action, store or chances.
GameObject* BriefcaseScreensPrefab::BuildBriefcaseWindow(GameObject* parent) {
    auto* window = ScreenBuilder::PopupWindow<BriefcaseWindow>(parent, "BriefcaseWindow");
    GameObject* root = window->GetGameObject();
    GameObject* p = ScreenBuilder::Decal("Panel", root, "sm_window_panel", {1000, 1600}, {0, -60}, true)->GetGameObject();
    ScreenBuilder::Decal("Header", p, "sm_banner", {760, 110}, {0, 720})->color = {0.68f, 0.38f, 0.88f, 1};
    ScreenBuilder::Label("Title", p, {700, 90}, {0, 722}, 54, TextLocalizer::Localize("briefcase_window_title"));
    window->m_CloseButton = ScreenBuilder::CloseButton(p, {440, 730}, 100, "upgrade_close");
    window->m_Indicators = SuperManagerShopPrefab::BuildGemIndicators(p, {0, 630});
    window->m_SelectWindowButtonPanel = SuperManagerShopPrefab::BuildTabBar(p, {0, 540});
    // Centre of the first row. Each row is 370 high and the step is 385, so the rows stand at 300,
    // -85 and -470 with gaps of 15. The last one ends at -655, above the shop button, whose top
    // edge is at -695; a fourth row would not fit.
    float y = 300;
    for (const Kind& kind : kKinds) {
        auto* back = ScreenBuilder::Decal("BriefcaseView", p, "sm_tint_panel", {920, 370}, {0, y});
        back->color = kind.tint;
        GameObject* v = back->GetGameObject();
        auto* view = v->AddComponent<BriefcaseView>();
        view->m_BriefcaseId = kind.id;
        ScreenBuilder::Label("Name", v, {420, 60}, {-130, 150}, 40, TextLocalizer::Localize(kind.title));
        ScreenBuilder::Decal("Briefcase", v, std::string("briefcase_") + kind.id + "_closed", {260, 212}, {-250, -10});
        view->m_Button = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("InfoButton", v, "sm_info_mark", {80, 80}, {-400, 135}));
        view->m_OpenOneCaseButton = OpenButton("OpenOne", v, {180, 80}, 1, kind.id);
        view->m_OpenFiveCaseButton = OpenButton("OpenFive", v, {180, -60}, 5, kind.id);
        // Only this kind shows the counter line. The id is made a std::string because comparing
        // two char pointers would compare addresses, not text.
        if (std::string(kind.id) == "Zedo") {
            auto* guarantee = ScreenBuilder::Node("Guarantee", v, {880, 50}, {0, -155})->AddComponent<CountOpenBriefcaseBeforeBigReward>();
            guarantee->m_Key = kind.id;
            guarantee->m_TMPText = ScreenBuilder::Label("Text", guarantee->GetGameObject(), {880, 50}, {}, 30);
        }
        // Parented to the window root, not to the row, so that it can cover the whole window
        // instead of lying among the rows.
        view->m_BriefcaseInfoView = InfoPanel(root, kind);
        window->m_BriefcaseViews.push_back(Ref<BriefcaseView>(view));
        y -= 385;
    }
    window->m_ToShopButton = ScreenBuilder::TextButton("ToShopButton", p, "button_green", {420, 90}, {0, -740}, TextLocalizer::Localize("briefcase_to_shop"), 34, ScreenPalette::kSlimCaption);
    // The information panels open over the whole window.
    for (const auto& view : window->m_BriefcaseViews) view->m_BriefcaseInfoView->GetGameObject()->SetSiblingIndex(static_cast<int>(root->GetChildCount()) - 1);
    return root;
}

// Builds both layouts of the result window side by side, five small slots and one large, and
// leaves the choice between them to BriefcaseResultView.
GameObject* BriefcaseScreensPrefab::BuildResultWindow(GameObject* parent) {
    auto* window = ScreenBuilder::PopupWindow<BriefcaseResultView>(parent, "ResultBriefcase");
    GameObject* root = window->GetGameObject();
    GameObject* p = ScreenBuilder::Decal("Panel", root, "popup_plate", {1000, 900}, {0, 0}, true)->GetGameObject();
    ScreenBuilder::Decal("Header", p, "sm_banner", {700, 100}, {0, 390})->color = {0.68f, 0.38f, 0.88f, 1};
    ScreenBuilder::Label("Title", p, {640, 80}, {0, 392}, 46, TextLocalizer::Localize("briefcase_results_title"));
    // Makes one result slot: the card above, the fragment and its counter below. The scale is
    // applied to the card alone, so fragments and counters keep the same size in both layouts.
    auto slot = [](GameObject* parent, const char* name, ui::Vector2 pos, float cardScale) {
        GameObject* s = ScreenBuilder::Node(name, parent, {180, 420}, pos);
        auto* result = s->AddComponent<BriefcaseResultSuperManager>();
        SuperManagerCardWithPieces* card = SuperManagerScreensPrefab::BuildCardWithPieces(s);
        if (auto* cardRect = card->GetGameObject()->GetComponent<ui::RectTransform>()) cardRect->SetAnchoredPosition({0, 60});
        card->GetGameObject()->localScale = {cardScale, cardScale, 1};
        // The card only displays a result here, so its button must not answer taps. A card without
        // a button is accepted.
        if (card->m_Button) card->m_Button->interactable = false;
        result->m_SuperManagerView = card;
        result->m_Fragment = ScreenBuilder::Decal("Fragment", s, "sm_fragment", {110, 110}, {0, -150});
        GameObject* counter = ScreenBuilder::Node("FragmentCounter", s, {170, 50}, {0, -200});
        result->m_FragmentCounter = counter;
        result->m_Text = ScreenBuilder::Label("Text", counter, {170, 50}, {}, 36, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
        result->SetLocalPosition();
        return result;
    };
    // The slots are 180 wide and 192 apart: x runs -384, -192, 0, 192, 384, with gaps of 12. The
    // outer edges reach 474 from the centre, inside the panel's half width of 500.
    for (int i = 0; i < 5; ++i)
        window->m_ResultObjectsList.push_back(Ref<BriefcaseResultSuperManager>(slot(p, "Result", {-384.f + 192.f * static_cast<float>(i), 60}, 0.55f)));
    // Stands exactly where the middle one of the five stands, with a card scaled 0.8 instead of
    // 0.55, so the two layouts must not be shown together.
    window->m_ResultObjectsListOne = slot(p, "ResultOne", {0, 60}, 0.8f);
    window->m_CloseButton = ScreenBuilder::TextButton("CollectButton", p, "button_green", {360, 110}, {0, -360}, TextLocalizer::Localize("briefcase_collect"), 34, ScreenPalette::kSlimCaption);
    return root;
}

// Starts from PopupRoot and not from PopupWindow, because the controller switches this object on
// directly instead of showing it as a window.
GameObject* BriefcaseScreensPrefab::BuildOpenAnimationWindow(GameObject* parent) {
    GameObject* root = ScreenBuilder::PopupRoot("OpenAnimationWindow", parent);
    auto* window = root->AddComponent<OpenBriefcaseAnimation>();
    ScreenBuilder::PopupAnimator(root);
    ScreenBuilder::Shade("Back", root, {0.05f, 0.03f, 0.1f, 0.85f});
    // The briefcase and its shine share this node, so moving or scaling it takes both along. The
    // glow, the fragment and the amount hang from the root and stay where they are.
    GameObject* stage = ScreenBuilder::Node("Stage", root, {800, 800}, {0, -200});
    auto* shine = ScreenBuilder::Decal("Shine", stage, "sm_glow", {600, 600});
    shine->color = {1, 0.9f, 0.5f, 0.8f};
    window->m_Shine = shine->GetGameObject();
    auto* briefcase = ScreenBuilder::Decal("Briefcase", stage, "briefcase_Common_closed", {440, 360});
    window->m_Briefcase = briefcase->GetGameObject()->GetComponent<ui::RectTransform>();
    window->m_BriefcaseImage = briefcase;
    auto* glow = ScreenBuilder::Decal("Glow", root, "sm_glow", {420, 420}, {0, 380});
    // Alpha 0 keeps the glow invisible until something raises it. It shares the fragment's
    // position and is made first, so it lies behind it.
    glow->color = {1, 0.95f, 0.6f, 0};
    window->m_Glow = glow;
    auto* fragment = ScreenBuilder::Decal("Fragment", root, "sm_fragment", {200, 200}, {0, 380});
    window->m_Fragment = fragment->GetGameObject()->GetComponent<ui::RectTransform>();
    window->m_FragmentImage = fragment;
    window->m_StartFragment = "sm_fragment";
    window->m_TMPText = ScreenBuilder::Label("Amount", root, {400, 90}, {0, 220}, 64);
    // Pairs each id with its closed and open sprites, for example "Zedo" with
    // briefcase_Zedo_closed and briefcase_Zedo_open. The ids must match the one PlayOpening passes
    // to PlayAnimation.
    for (const Kind& kind : kKinds)
        window->m_OpenBriefcaseAnimationInfos.push_back({kind.id, std::string("briefcase_") + kind.id + "_closed", std::string("briefcase_") + kind.id + "_open"});
    // Stays inactive until PlayOpening activates it.
    root->SetActive(false);
    return root;
}

// The order of the calls sets the layers: the result window lies over the briefcase window and the
// opening animation over both. The controller's own object is created outside the windows root.
BriefcaseScreensController* BriefcaseScreensPrefab::Build(GameObject* windowsRoot, SuperManagerScreensController* superManagerScreens) {
    auto* screens = GameObject::Create("BriefcaseScreensController")->AddComponent<BriefcaseScreensController>();
    screens->m_BriefcaseWindow = BuildBriefcaseWindow(windowsRoot)->GetComponent<BriefcaseWindow>();
    screens->m_ResultWindow = BuildResultWindow(windowsRoot)->GetComponent<BriefcaseResultView>();
    screens->m_OpenAnimation = BuildOpenAnimationWindow(windowsRoot)->GetComponent<OpenBriefcaseAnimation>();
    screens->m_SuperManagerScreens = superManagerScreens;
    // Has to follow the three builds: the last index is taken from the current number of children,
    // so a window added afterwards would lie in front again. With eight children the index is 7.
    if (superManagerScreens && superManagerScreens->m_UnlockSuperManagerAnimation)
        superManagerScreens->m_UnlockSuperManagerAnimation->GetGameObject()->SetSiblingIndex(static_cast<int>(windowsRoot->GetChildCount()) - 1);
    return screens;
}

void BriefcaseScreensPrefab::BuildHudButton(GameObject* hudCanvas, BriefcaseScreensController* screens) {
    auto* object = GameObject::Create("BriefcaseButton", hudCanvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // In the top row, right of the booster strip.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot in the middle, the position below is that of the button's centre.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({96, 96});
    // Measured from the middle of the canvas's top edge: the button spans 177 to 273 to the right
    // of it and 164 to 260 below it. Another size or pivot changes these edges.
    rect->SetAnchoredPosition({225, -212});
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = "briefcase_hud_button";
    auto* button = ScreenBuilder::ButtonOn(image);
    // Needs to be set before Initing runs, as that is where the tap listener is added. Update only
    // shows and hides the button.
    if (screens) screens->m_SmartButton = button;
}
