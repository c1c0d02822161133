/*
 * Builds the expedition screens in code and connects the component fields that a scene would
 * otherwise hold. BuildWindow lays out the landscape and the scrolling list, hands the window a
 * recipe for making cards through BuildCard, and adds the reward popup and the rarity pick. Build
 * adds the separate object through which the window is opened, and BuildHudButton makes the button
 * that asks the controller to open it. Texts built empty are filled later by the components that
 * own them.
 */
#include "screens/Expeditions/ExpeditionScreensPrefab.h"

#include <cmath>
#include <type_traits>

#include "core/TextLocalizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Expeditions/ExpeditionModul.h"
#include "screens/Expeditions/ExpeditionScreens.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Every text of the expedition screens is bold: white on the pictures, dark on the plates.
constexpr ui::Color kExpeditionInk{0.16f, 0.2f, 0.16f, 1};
constexpr TextStyle kExpeditionInkBold{.color = kExpeditionInk, .bold = true};
// Shared by the cards and the popup, whose slot positions are worked out for five; a change has to
// fit both rows.
constexpr int kSlots = 5;
// Also the width of the body and of the list, and the distance after which the landscape repeats.
constexpr float kLandscapeWidth = 940;
constexpr float kLandscapeHeight = 300;
constexpr float kBodyHeight = 1400;
constexpr float kCardSpacing = 20;
// Half the space between the landscape's frame and the list.
constexpr float kGap = 5;
constexpr ui::Color kSky{140 / 255.0f, 200 / 255.0f, 235 / 255.0f, 1};

// Builds one square reward slot whose parts scale with `size`, so the same code serves the
// 118-unit slots of a card and the 136-unit ones of the popup. The icon type decides which
// component drives the slot.
template <typename Icon>
Icon* Slot(GameObject* parent, ui::Vector2 pos, float size) {
    GameObject* root = Node("RewardSlot", parent, {size, size}, pos);
    auto* slot = root->AddComponent<Icon>();
    slot->background = Picture("Back", root, "", {size, size}, {}, false);
    slot->icon = Picture("Icon", root, "", {size * 0.8f, size * 0.8f}, {}, false);
    slot->icon->preserveAspect = true;
    slot->quastionMark = Label("QuestionMark", root, {size, size}, {}, size * 0.6f, "?", ScreenPalette::kWhiteBold);
    // The amount label is built just for RewardFirstIcon; for another type this branch is dropped
    // at compile time.
    if constexpr (std::is_same_v<Icon, RewardFirstIcon>)
        slot->amount = Label("Amount", root, {size, size * 0.4f}, {0, -size * 0.32f}, size * 0.3f, {}, ScreenPalette::kWhiteBold);
    return slot;
}

// A part of `parent` between two anchor points, kept `inset` canvas units off its lower edge
// (off its upper edge when negative).
GameObject* Stretched(const std::string& name, GameObject* parent, ui::Vector2 min, ui::Vector2 max, float inset) {
    GameObject* go = Node(name, parent, {0, 0});
    auto* rect = go->GetComponent<ui::RectTransform>();
    rect->SetAnchors(min, max);
    // The height shrinks by twice the inset and the rectangle then moves by the inset, so with a
    // centred pivot the whole gap falls on one side and the opposite edge stays on its anchor. An
    // inset of 0 fills the span exactly.
    rect->SetSizeDelta({0, -std::fabs(inset) * 2});
    rect->SetAnchoredPosition({0, inset});
    return go;
}

}  // namespace

// Builds a card in its offer look. The start button has no listener yet: a tap does nothing until
// the card's Init has run.
ExpeditionObject* ExpeditionScreensPrefab::BuildCard(GameObject* parent, float y) {
    GameObject* root = Node("ExpeditionCard", parent, {940, 330}, {0, y});
    auto* card = root->AddComponent<ExpeditionObject>();
    card->main_ract = root->GetComponent<ui::RectTransform>();
    card->backGround = Picture("Back", root, "", {940, 330}, {}, false);
    // The band sits flush with the card's top: its centre at 130 plus half its height, 35, gives
    // 165, half of the card's 330.
    card->titleImage = Picture("TitleBand", root, "", {940, 70}, {0, 130}, false);
    card->textExpedition = Label("Title", root, {900, 70}, {0, 130}, 44, {}, ScreenPalette::kWhiteBold);
    for (int i = 0; i < kSlots; ++i) {
        // The centres run -380, -250, -120, 10 and 140, which leaves 12 units between slots 118
        // wide.
        const ui::Vector2 at{-380.0f + static_cast<float>(i) * 130.0f, -10};
        // Slot 0 has to be the type with an amount label, because SetRewardIcons passes the real
        // amount to that slot alone.
        if (i == 0) card->rewardIcons.emplace_back(Slot<RewardFirstIcon>(root, at, 118));
        else card->rewardIcons.emplace_back(Slot<RewardIcon>(root, at, 118));
    }
    // The duration and the start button share one parent, so the card can drop the whole offer
    // with a single switch; the timer below is grouped for the same reason.
    GameObject* offer = Node("Offer", root, {300, 260}, {300, -20});
    card->m_OfferRoot = offer;
    card->timerText = Label("Duration", offer, {300, 60}, {0, 45}, 40, {}, kExpeditionInkBold);
    card->activeExpedition = TextButton("StartButton", offer, "button_green", {260, 100}, {0, -50}, TextLocalizer::Localize("Expedition_Button_Start"), 40, ScreenPalette::kBoldCaption);
    GameObject* timer = Node("Timer", root, {880, 80}, {0, -130});
    card->m_TimerRoot = timer;
    Picture("BarBack", timer, "upgrade_bar_back", {880, 50}, {}, false);
    // Ten units smaller than its back each way, which leaves a rim of 5 around the fill.
    card->bar = Picture("BarFill", timer, "upgrade_bar_fill", {870, 40}, {}, false);
    // SetProgress sets a fill amount, which shows only on an image of the filled type.
    card->bar->type = ui::ImageType::Filled;
    card->bar->fillMethod = ui::FillMethod::Horizontal;
    card->timerTextActivate = Label("Countdown", timer, {880, 50}, {}, 36, {}, ScreenPalette::kWhiteBold);
    timer->SetActive(false);
    return card;
}

GameObject* ExpeditionScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("ExpeditionWindow", parent);
    GameObject* panel = Picture("Panel", root, "expedition_window_panel", {1000, 1560}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<ExpeditionWindow>();
    Label("Title", panel, {700, 90}, {0, 700}, 58, TextLocalizer::Localize("Expedition_Window_Title"), ScreenPalette::kWhiteBold);
    window->close_btn = CloseButton(panel, {430, 700}, 110);

    // Under the title the landscape's frame and the list share the body; the window moves the
    // line between them.
    GameObject* body = Node("Body", panel, {kLandscapeWidth, kBodyHeight}, {0, -60});

    // The landscape: two copies side by side along the frame's foot, under an open sky, moved
    // left while an expedition runs.
    GameObject* top = Stretched("TopPart", body, {0, ExpeditionWindow::kOffersSplit}, {1, 1}, kGap);
    // The strip is twice as wide as this frame, so the half that lies outside has to be clipped.
    top->AddComponent<ui::RectMask2D>();
    window->topPart = top->GetComponent<ui::RectTransform>();
    Stretched("Sky", top, {0, 0}, {1, 1}, 0)->AddComponent<ui::Image>()->color = kSky;
    GameObject* strip = Node("Strip", top, {kLandscapeWidth * 2, kLandscapeHeight});
    auto* stripRect = strip->GetComponent<ui::RectTransform>();
    // With anchors and pivot in the lower left corner, position 0 puts the strip's corner on the
    // frame's: the first copy covers 0 to 940 and the second waits from 940 to 1880.
    stripRect->SetAnchors({0, 0}, {0, 0});
    stripRect->SetPivot({0, 0});
    stripRect->SetAnchoredPosition({0, 0});
    Picture("LandscapeA", strip, "expedition_landscape", {kLandscapeWidth, kLandscapeHeight}, {-kLandscapeWidth * 0.5f, 0}, false);
    Picture("LandscapeB", strip, "expedition_landscape", {kLandscapeWidth, kLandscapeHeight}, {kLandscapeWidth * 0.5f, 0}, false);
    window->background = stripRect;
    // This is the width of one copy, not of the strip: after a shift of 940 to the left the second
    // copy stands exactly where the first began, so a jump back to 0 can't be seen.
    window->m_LandscapeWidth = kLandscapeWidth;
    GameObject* flyer = Picture("Plane", top, "expedition_plane", {150, 100}, {-150, 40}, false)->GetGameObject();
    window->plane = flyer->AddComponent<Plane>();
    window->plane->planeAnim = flyer->AddComponent<ui::Animator>();
    window->plane->planeAnim->LoadController("Plane");
    flyer->SetActive(false);

    // The list: the cards in a column that scrolls inside the lower part.
    GameObject* main = Stretched("MainPart", body, {0, 0}, {1, ExpeditionWindow::kOffersSplit}, -kGap);
    window->mainPart = main->GetComponent<ui::RectTransform>();
    main->AddComponent<ui::Image>()->color = {0, 0, 0, 0};
    // The content starts with no height, as ExpeditionPanel sets it from the cards whenever its
    // list changes.
    const ScrollList list = VerticalList(main, "Content", {kLandscapeWidth, 0}, {.spacing = kCardSpacing, .clamped = true});
    window->scrollRect = list.scroll;
    window->content = list.contentRect;
    auto* cards = list.content->AddComponent<ExpeditionPanel>();
    cards->sizable_rect = list.contentRect;
    cards->layoutGroup = list.layout;
    window->panel = cards;

    // The pool's root is inactive, so a card parked under it stays hidden whatever its own active
    // flag says.
    GameObject* pool = Node("CardPool", root, {10, 10});
    pool->SetActive(false);
    window->m_PoolRoot = pool;
    // The y of 0 is only a placeholder, since the list's vertical layout places the cards.
    window->m_CardTemplate = [](GameObject* p) { return BuildCard(p, 0); };

    // A child of the root rather than of the panel, so its dimming can cover the panel too.
    GameObject* overlay = WindowSystemBuilder::MakeFullScreen("RewardPopup", root);
    auto* dim = overlay->AddComponent<ui::Image>();
    dim->color = {0, 0, 0, 0.7f};
    auto* popup = overlay->AddComponent<PopapRewardEcpedition>();
    GameObject* plate = Picture("Plate", overlay, "popup_plate", {860, 640}, {}, true)->GetGameObject();
    Label("Title", plate, {800, 80}, {0, 230}, 50, TextLocalizer::Localize("Expedition_RewardPopup_Title"), kExpeditionInkBold);
    // Each popup slot can show an amount, unlike a card's. The centres run from -300 to 300 in
    // steps of 150, symmetric on the plate, with 14 units between slots.
    for (int i = 0; i < kSlots; ++i) popup->rewardIcons.emplace_back(Slot<RewardFirstIcon>(plate, {-300.0f + static_cast<float>(i) * 150.0f, 30}, 136));
    popup->continueButton =
        TextButton("Continue", plate, "button_green", {380, 120}, {0, -210}, TextLocalizer::Localize("Expeditions_RewardPopup_Button_Continue"), 40, ScreenPalette::kBoldCaption);
    window->popap = popup;
    overlay->SetActive(false);

    // Its rarity pick by weight, the commonest first.
    auto* modul = root->AddComponent<ExpeditionModul>();
    // The entries have to be in place before the component's Start, which draws from them at once.
    for (auto rarity : {RarityObject::Common, RarityObject::Rare, RarityObject::Zedo, RarityObject::Legendary}) modul->rarityObjects.push_back({rarity});

    FinishPopup(root);
    return root;
}

// The window itself is not passed on: ExpeditionScreens looks it up through the window controller
// each time it is asked to show it.
void ExpeditionScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    GameObject::Create("ExpeditionScreens")->AddComponent<ExpeditionScreens>();
}

ui::Button* ExpeditionScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("ExpeditionButton", hudCanvas, "Expedition", {kHudColumnX, -544}, kHudColumnSize);
    // The controller is looked up at the tap, so the button can be built before the controller
    // exists.
    button->onClick.AddListener([] {
        if (auto* expeditions = ExpeditionController::Instance()) expeditions->ShowWindow();
    });
    return button;
}
