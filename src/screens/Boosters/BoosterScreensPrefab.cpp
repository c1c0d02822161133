/*
 * Builds the object trees of the booster windows, the card and the HUD parts in code, and stores
 * the pieces that change later in the fields of their components. The boosters window and the
 * popup after a purchase share one activation card, made by BuildActivateCard. Cards and HUD icons
 * are not built up front: their owners receive a template function and call it when they need one.
 * Parts that depend on state start hidden, with empty sprites or texts, and are filled at run
 * time. Positions are offsets from the parent, with y growing upwards.
 */
#include "screens/Boosters/BoosterScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/ActiveBoostPopup.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Boosters/Calendar.h"
#include "screens/Boosters/GetBoostWindow.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Offers/OffersScreensPrefab.h"
#include "shop/Offers/IOfferBanner.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Every text of the booster screens is bold: white on the coloured parts, dark on the light ones.
constexpr ui::Color kBoosterInk{0.24f, 0.16f, 0.1f, 1};
constexpr TextStyle kBoosterInkBold{.color = kBoosterInk, .bold = true};
constexpr TextStyle kGoldBold{.color = {1, 0.86f, 0.3f, 1}, .bold = true};

// Makes an empty grid as wide as its columns, for example 3 x 300 = 900, and one row high.
// BoosterGridPanel::Relayout corrects the height once cards come in.
BoosterGridPanel* Grid(const char* name, GameObject* parent, ui::Vector2 pos, int columns, ui::Vector2 cell) {
    GameObject* object = Node(name, parent, {static_cast<float>(columns) * cell.x, cell.y}, pos);
    // With the pivot on the top edge, a taller grid grows downwards and its position is that of
    // its top, which BoostersWindow::LayoutSections counts on.
    object->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 1});
    auto* grid = object->AddComponent<BoosterGridPanel>();
    grid->m_Columns = columns;
    grid->m_CellSize = cell;
    return grid;
}

// The card that grows out of the tapped card and sends the booster to the badge.
ActivateBoosterTween* BuildActivateCard(GameObject* overlay, GameObject* target, ui::Button** continueButton, ui::Image** icon,
                                        ui::Image** iconFly, ui::Text** amount) {
    // The tween and the dimming image sit on the overlay itself, so the overlay must not already
    // carry an Image of its own. The pointers passed in are all written without a null test, so
    // callers must supply every one.
    auto* tween = overlay->AddComponent<ActivateBoosterTween>();
    auto* dim = overlay->AddComponent<ui::Image>();
    dim->color = {0, 0, 0, 0.7f};
    tween->m_BackImage = dim;
    GameObject* card = Picture("Card", overlay, "booster_activate_card", {620, 820})->GetGameObject();
    tween->m_CardTransform = card;
    auto* blue = Node("Blue", card, {620, 820});
    Picture("Back", blue, "booster_card_active", {620, 820}, {}, false);
    // The group covers the coloured back alone. The booster picture, the texts and the button are
    // children of the card, not of this node, so fading the group leaves them as they are.
    tween->m_BlueCard = blue->AddComponent<ui::CanvasGroup>();
    *icon = Picture("Booster", card, "", {300, 300}, {0, 175}, false);
    tween->m_BoosterOnCard = (*icon)->GetGameObject();
    Label("Title", card, {560, 70}, {0, 360}, 44, TextLocalizer::Localize("Booster_Activated"), kBoosterInkBold);
    *amount = Label("Amount", card, {560, 140}, {0, -60}, 46, {}, kBoosterInkBold);
    // The amount and the Continue button are listed for the tween as the card's descriptions; the
    // title is not in that list.
    tween->m_DescriptionsOnCard.emplace_back((*amount)->GetGameObject());
    *continueButton = TextButton("Continue", card, "button_green", {380, 120}, {0, -290}, TextLocalizer::Localize("Booster_Continue"), 40, ScreenPalette::kBoldCaption);
    tween->m_DescriptionsOnCard.emplace_back((*continueButton)->GetGameObject());
    *iconFly = Picture("BoosterFly", overlay, "", {200, 200}, {}, false);
    // The flying picture is a child of the overlay, not of the card, so it can travel to the
    // target while the card moves or shrinks. It starts hidden.
    tween->m_BoosterFly = (*iconFly)->GetGameObject();
    (*iconFly)->GetGameObject()->SetActive(false);
    // The end point of the flight: the boosters window passes its multiplier badge, the popup an
    // empty slot near the top.
    tween->m_BoosterActivated = target;
    return tween;
}

}  // namespace

// Builds one card with two alternative faces, "Booster" for a timed booster's multiplier and
// "Inst" for instant cash, over a shared back, head and button. Nothing here depends on a
// particular booster, so the same object can be pooled and given another description later.
BoosterCard* BoosterScreensPrefab::BuildCard(GameObject* parent) {
    GameObject* root = Node("BoosterCard", parent, {280, 310});
    auto* card = root->AddComponent<BoosterCard>();
    card->main_ract = root->GetComponent<ui::RectTransform>();
    // Each built card loads the config for itself; a card reused from the pool keeps the one it
    // has.
    card->config = BoosterCardConfig::Load();
    card->back_main = Picture("Back", root, "booster_card_main", {280, 310});
    // The head lies flush with the card's top edge: half of 310 is 155, less half of 64 gives 123.
    // The timer is its child and so follows it.
    card->back_head = Picture("Head", root, "booster_card_head", {280, 64}, {0, 123}, false);
    card->timer_lbl = Label("Time", card->back_head->GetGameObject(), {260, 56}, {}, 34, {}, ScreenPalette::kWhiteBold);
    card->hypno = Picture("Hypno", root, "booster_hypno", {210, 210}, {0, 30}, false)->GetGameObject();
    card->hypno->SetActive(false);
    // Above the multiplier's plate, which a running booster keeps.
    card->icon_big = Picture("IconBig", root, "", {130, 130}, {0, 30}, false);
    card->icon_small = Picture("Icon", root, "", {120, 120}, {0, 32}, false);
    // The multiplier's face.
    GameObject* booster = Node("Booster", root, {280, 200}, {0, -10});
    // The multiplier face holds its own plate and count badge, so switching this one object shows
    // or hides them together.
    card->m_Booster = booster;
    GameObject* plate = Picture("ValuePlate", booster, "booster_value_plate", {130, 50}, {0, -42}, false)->GetGameObject();
    card->m_ValueText = Label("Value", plate, {130, 50}, {}, 38, {}, kGoldBold);
    GameObject* badge = Picture("Notify", booster, "notify_badge", {64, 64}, {95, 95}, false)->GetGameObject();
    card->notify = badge;
    card->notify_lbl = Label("Count", badge, {60, 50}, {}, 32, {}, ScreenPalette::kWhiteBold);
    // The badge starts hidden, so a card without a count shows no empty circle.
    badge->SetActive(false);
    // Instant cash: the coins it pays now, on a plate in the state's colour.
    GameObject* inst = Node("Inst", root, {280, 200}, {0, -10});
    card->m_Inst = inst;
    // The coin and the amount are children of this plate and are placed from its centre: the coin
    // at the left, the text moved 20 to the right to make room for it.
    card->back_head_value_inst = Picture("CashPlate", inst, "booster_value_plate", {250, 52}, {0, -42}, false);
    // The coin has no sprite yet; BoostersWindow sets it each time it gives the card to an instant
    // booster.
    card->icon_small_inst = Picture("Coin", card->back_head_value_inst->GetGameObject(), "", {44, 44}, {-98, 0}, false);
    card->m_CashText = Label("Cash", card->back_head_value_inst->GetGameObject(), {190, 50}, {20, 0}, 32, {}, ScreenPalette::kWhiteBold);
    card->icon_small_value_inst = Picture("IconValue", inst, "", {56, 56}, {-100, 95}, false);
    GameObject* instBadge = Picture("Notify", inst, "notify_badge", {64, 64}, {95, 95}, false)->GetGameObject();
    // The instant face has a badge of its own, because the one on the multiplier face is hidden
    // along with that face.
    card->notify_inst = instBadge;
    card->notify_inst_lbl = Label("Count", instBadge, {60, 50}, {}, 32, {}, ScreenPalette::kWhiteBold);
    instBadge->SetActive(false);
    // A new card starts on the multiplier face; the two faces share the same place and would
    // overlap if both were on.
    inst->SetActive(false);
    ui::Text* caption = nullptr;
    // The caption comes back through the last argument, because the card needs the text as well as
    // the button. The button's lower edge is at -113 - 36 = -149, which leaves 6 units to the
    // card's edge at -155.
    card->btn = TextButton("Button", root, "button_green", {230, 72}, {0, -113}, {}, 34, ScreenPalette::kBoldCaption, &caption);
    card->btn_image = card->btn->GetGameObject()->GetComponent<ui::Image>();
    card->btn_lbl = caption;
    // The price fills the right half of the 230 wide button: 115 wide and centred at 57. It starts
    // hidden, and the gem and the amount go with it.
    GameObject* price = Node("Price", card->btn->GetGameObject(), {115, 72}, {57, 0});
    Picture("Gem", price, "hard_currency", {40, 40}, {-35, 0}, false);
    card->btn_price_lbl = Label("Amount", price, {76, 60}, {18, 0}, 34, {}, ScreenPalette::kBoldCaption.text);
    card->btn_price = price;
    price->SetActive(false);
    // The card stays off until BoosterGridPanel::AddItem switches it on, so an unfilled card is
    // not seen.
    root->SetActive(false);
    return card;
}

// Builds the panel with its scrolling sections, the hidden pool of cards and the activation
// overlay. The window component is added early, because the parts built after it are stored
// straight into its fields.
GameObject* BoosterScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("BoostersWindow", parent);
    GameObject* panel = Picture("Panel", root, "boosters_window_panel", {1000, 1560})->GetGameObject();
    auto* window = root->AddComponent<BoostersWindow>();
    Label("Title", panel, {700, 90}, {0, 700}, 58, TextLocalizer::Localize("Booster_Title"), ScreenPalette::kWhiteBold);
    window->close_btn = CloseButton(panel, {430, 700}, 110);
    window->activeBossters = Picture("ActiveBoosters", panel, "booster_badge", {170, 110}, {-380, 700}, false);
    window->activeBosstersText = Label("Text", window->activeBossters->GetGameObject(), {160, 100}, {}, 48, {}, ScreenPalette::kWhiteBold);
    // The cards scroll inside the panel, under the title and above the offer button.
    const ScrollList list = VerticalList(DragArea("Viewport", panel, {940, 1220}, {0, -15}), "Content", {940, 1220}, {.clamped = true});
    GameObject* content = list.content;
    window->m_Content = list.contentRect;
    window->m_TimedTitle = Label("TimedTitle", content, {900, 60}, {0, -35}, 40, TextLocalizer::Localize("Booster_Timed"), kBoosterInkBold)->GetGameObject();
    // The heights given to the sections here are only starting values:
    // BoostersWindow::LayoutSections places them again from the real height of each grid.
    window->m_BoostersGrid = Grid("BoostersGrid", content, {0, -70}, 3, {300, 325});
    window->m_InstantTitle = Label("InstantTitle", content, {900, 60}, {0, -400}, 40, TextLocalizer::Localize("Booster_Instant"), kBoosterInkBold)->GetGameObject();
    window->instances_grid = Grid("InstancesGrid", content, {0, -440}, 3, {300, 325});
    // All four sections hang from the top centre of the content, since LayoutSections gives
    // positions as distances down from that edge. With other anchors the same numbers would land
    // elsewhere.
    for (GameObject* section : {window->m_TimedTitle.Get(), window->m_BoostersGrid->GetGameObject(), window->m_InstantTitle.Get(),
                                window->instances_grid->GetGameObject()})
        section->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    window->foreverBoostMoneyButton =
        TextButton("ForeverBoost", panel, "button_orange", {560, 110}, {0, -690}, TextLocalizer::Localize("Booster_Forever"), 40, ScreenPalette::kBoldCaption);
    GameObject* pool = Node("CardPool", root, {10, 10});
    // The pool is inactive, so cards parented to it stay hidden whatever their own state,
    // including one that was only just built.
    pool->SetActive(false);
    window->m_PoolRoot = pool;
    // BoostersWindow::PopCard calls this when it has no free card left.
    window->m_CardTemplate = [](GameObject* p) { return BuildCard(p); };
    window->m_OfferBanner = OffersScreensPrefab::BuildBanner(content, OfferBannerPlaces::Boosters, {0, 0});
    // The banner scrolls with the cards and needs the same anchors as the sections, because
    // LayoutSections puts it below the last grid while it is active.
    window->m_OfferBanner->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});

    // The overlay belongs to the window root and not to the panel or the scrolling content, so it
    // covers the whole window and does not scroll.
    GameObject* overlay = WindowSystemBuilder::MakeFullScreen("ActivateOverlay", root);
    ui::Button* continueButton = nullptr;
    ui::Image *icon = nullptr, *iconFly = nullptr;
    ui::Text* amount = nullptr;
    // The badge that shows the total multiplier is the target, so the booster flies to the number
    // it changes.
    window->m_ActivateBoosterTween = BuildActivateCard(overlay, window->activeBossters->GetGameObject(), &continueButton, &icon, &iconFly, &amount);
    window->continueButton = continueButton;
    window->m_IconImage = icon;
    window->m_IconImageFly = iconFly;
    window->amountText = amount;
    window->m_ActivateOverlay = overlay;
    // The overlay is shown only for an activation: ActivatedBoostTween switches it on, and the end
    // of the Continue tween switches it off.
    overlay->SetActive(false);

    // Comes last, once the whole tree stands, as in the other window builders here.
    FinishPopup(root);
    return root;
}

// Uses the activation card of the boosters window without the window around it: the popup's root
// serves as the overlay, so the dimming image and the tween sit on the root itself.
GameObject* BoosterScreensPrefab::BuildActiveBoostPopup(GameObject* parent) {
    GameObject* root = PopupRoot("ActiveBoostPopup", parent);
    auto* popup = root->AddComponent<Core::Booster::ActiveBoostPopup>();
    // This node has no picture; it only marks where the flying booster ends, as the popup has no
    // badge to aim at.
    GameObject* slot = Node("Slot", root, {120, 120}, {0, 700});
    ui::Button* continueButton = nullptr;
    ui::Image *icon = nullptr, *iconFly = nullptr;
    ui::Text* amount = nullptr;
    popup->m_ActivateBoosterTween = BuildActivateCard(root, slot, &continueButton, &icon, &iconFly, &amount);
    popup->m_ContinueButton = continueButton;
    popup->m_IconImage = icon;
    popup->m_IconImageFly = iconFly;
    popup->m_AmountText = amount;
    // The card is 820 high and centred, so it ends at -410 and the banner's centre at -720 lies
    // well below it.
    popup->m_OfferBanner = OffersScreensPrefab::BuildBanner(root, OfferBannerPlaces::ActiveBoostPopup, {0, -720});
    FinishPopup(root);
    return root;
}

// The picture and the label start empty, and only the button has a fixed caption, so the window
// must fill the other two before they show anything.
GameObject* BoosterScreensPrefab::BuildGetBoostWindow(GameObject* parent) {
    GameObject* root = PopupRoot("GetBoostWindow", parent);
    GameObject* panel = Picture("Panel", root, "popup_plate", {700, 600})->GetGameObject();
    auto* window = root->AddComponent<GetBoostWindow>();
    window->icon = Picture("Icon", panel, "", {220, 220}, {0, 120}, false);
    window->label = Label("Label", panel, {640, 70}, {0, -50}, 44, {}, kBoosterInkBold);
    window->btn = TextButton("Add", panel, "button_green", {300, 110}, {0, -190}, "+1", 40, ScreenPalette::kBoldCaption);
    FinishPopup(root);
    return root;
}

GameObject* BoosterScreensPrefab::BuildCalendarWindow(GameObject* parent) {
    GameObject* root = PopupRoot("CalendarWindow", parent);
    GameObject* panel = Picture("Panel", root, "popup_plate", {880, 900})->GetGameObject();
    auto* window = root->AddComponent<CalendarWindow>();
    // The calendar component sits on the panel, while the window component on the root keeps a
    // reference to it.
    auto* calendar = panel->AddComponent<Calendar>();
    calendar->MonthAndYear = Label("MonthAndYear", panel, {800, 80}, {0, 360}, 48, {}, kBoosterInkBold);
    // Six rows are the most a month can need: 31 days that start in the last column take 6 + 31 =
    // 37 cells, and five rows hold only 35.
    for (int w = 0; w < 6; ++w) {
        // Rows step down by 110 from y = 240 to y = -310.
        GameObject* week = Node("Week", panel, {840, 110}, {0, 240 - 110.f * static_cast<float>(w)});
        for (int d = 0; d < 7; ++d) {
            // Columns run from x = -360 to x = 360 in steps of 120, so the fourth of the seven is
            // centred.
            GameObject* cell = Node("Day", week, {110, 100}, {-360 + 120.f * static_cast<float>(d), 0});
            Picture("Back", cell, "white", {104, 94}, {}, false);
            Label("Number", cell, {100, 90}, {}, 40, {}, kBoosterInkBold);
        }
        // Only the week objects are handed over, from top to bottom; the day cells are their
        // children, in column order.
        calendar->weeks.emplace_back(week);
    }
    window->calendar = calendar;
    FinishPopup(root);
    return root;
}

UI::MainScreen::BoostItem* BoosterScreensPrefab::BuildIcon(GameObject* parent) {
    GameObject* object = Node("BoostItem", parent, {96, 96});
    auto* item = object->AddComponent<UI::MainScreen::BoostItem>();
    item->image = object->AddComponent<ui::Image>();
    // The icon does not catch taps, so it cannot block a button that lies beneath it.
    item->image->raycastTarget = false;
    GameObject* plate = Picture("ValuePlate", object, "booster_value_plate", {84, 34}, {0, -40}, false)->GetGameObject();
    item->valueText = Label("Value", plate, {84, 34}, {}, 26, {}, kGoldBold);
    return item;
}

// Each call builds a new set of windows under the root, and nothing looks for existing ones, so it
// is meant to run once per root.
void BoosterScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    BuildActiveBoostPopup(windowsRoot);
    BuildGetBoostWindow(windowsRoot);
    BuildCalendarWindow(windowsRoot);
}

// Builds the countdown strip and the icon row, then connects them to whatever the canvas already
// holds. The indicators and the bottom panel must therefore be under the canvas before this call;
// if one is absent, its link is skipped without a message.
BoosterScreensPrefab::Hud BoosterScreensPrefab::BuildHud(GameObject* hudCanvas, BoosterController* controller) {
    Hud out;
    // The strip: a plate in the top row right of the booster button, the multiplier over the
    // time left, clear of the video and wheel buttons beside it.
    GameObject* strip = Node("BoosterStrip", hudCanvas, {124, 96});
    auto* stripRect = strip->GetComponent<ui::RectTransform>();
    stripRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Measured from the top centre of the canvas: the 124 wide strip spans x = -196 to -72.
    stripRect->SetAnchoredPosition({-134, -214});
    out.strip = strip->AddComponent<BottonBackIndicator>();
    GameObject* back = Picture("Background", strip, "booster_strip", {124, 96}, {}, false)->GetGameObject();
    // The background, the multiplier and the time are added as one entry to each of three lists,
    // so the same index in each belongs to the same plate. Another plate must be added to all
    // three.
    out.strip->backgrounds.emplace_back(back);
    out.strip->multipliers.emplace_back(Label("Multiplier", back, {116, 46}, {0, 20}, 34, {}, kGoldBold));
    out.strip->timesLeft.emplace_back(Label("TimeLeft", back, {116, 36}, {0, -24}, 24, {}, ScreenPalette::kWhiteBold));
    // Only the plate is hidden; the strip object that carries the component stays active.
    back->SetActive(false);
    // The true argument includes inactive objects in the search, so a hidden indicator row is
    // found as well.
    if (auto* indicators = hudCanvas->GetComponentInChildren<CurrencyIndicators>(true)) indicators->bottonBackIndicator = out.strip;

    // The icon row, left of the strip; it grows leftwards, towards the treasures button.
    GameObject* rootObject = Node("BoostRoot", hudCanvas, {96, 96});
    auto* rootRect = rootObject->GetComponent<ui::RectTransform>();
    rootRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The row's first place spans x = -298 to -202, which leaves 6 units to the strip's left edge
    // at -196.
    rootRect->SetAnchoredPosition({-250, -214});
    out.root = rootObject->AddComponent<UI::MainScreen::BoostRoot>();
    // One step is the 96 wide icon plus a gap of 8.
    out.root->distance = 104;
    auto* button = Picture("EventButton", rootObject, "booster_button", {96, 96})->GetGameObject()->AddComponent<ui::Button>();
    out.root->eventButton = button;
    out.root->m_ItemTemplate = [](GameObject* parent) { return BuildIcon(parent); };
    auto* flare = Picture("Flare", rootObject, "booster_flare", {130, 130}, {}, false)->GetGameObject();
    flare->SetActive(false);
    out.root->m_Flare = flare;

    // Without a controller the HUD parts are still built and returned; only the link to the bottom
    // panel's boost button is left out.
    if (controller)
        if (auto* panel = hudCanvas->GetComponentInChildren<BottonPanelModul>(true)) controller->show_window_button = panel->boostButton;
    return out;
}
