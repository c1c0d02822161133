/*
 * Creates the advertising windows and widgets as object trees in code. Build is the entry point: a
 * helper for each window makes the pop-up under the windows root, draws its plate and children,
 * and stores the created components in the public reference fields that the window classes read
 * later. The frame with its ribbon comes from Plate, and the boost window embeds the button made
 * by BuildAdButton. Texts that depend on live data start empty and are set by the window that owns
 * the reference, so a new label must also be stored in a field to be of use there.
 */
#include "screens/Ads/AdsScreensPrefab.h"

#include "ads/ADSButtons/ADSButtonCheckProgress.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ads/NoAds/AdsExtensionModule.h"
#include "screens/Ads/AdsBonusWindow.h"
#include "screens/Ads/AdsFinalWindow.h"
#include "screens/Ads/BuyTicketWindow.h"
#include "screens/Ads/InterstitialWindow.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/Ads/StarAnimation.h"
#include "screens/Ads/TicketInfoWindow.h"
#include "screens/Ads/TicketPriceView.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Rewards/RewardViewItem.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;

namespace {

// The plate of a pop-up with its coloured header ribbon and title.
GameObject* Plate(GameObject* root, ui::Vector2 size, const std::string& titleKey, ui::Color ribbon, ui::Text** title = nullptr) {
    GameObject* plate = Picture("Panel", root, "popup_plate", size, {0, 0}, true)->GetGameObject();
    // The ribbon's centre lies 60 units below the plate's top edge and its width is 76% of the
    // plate's. For a plate of 820 by 860 that gives y = 430 - 60 = 370 and a width of about 623.
    Picture("Header", plate, "sm_banner", {size.x * 0.76f, 100}, {0, size.y / 2 - 60}, false)->color = ribbon;
    ui::Text* text = Label("Title", plate, {size.x * 0.7f, 80}, {0, size.y / 2 - 58}, 44, ScreenHelpers::L(titleKey), ScreenPalette::kWhiteBold);
    // The out slot is optional; without it the title is still built with its caption, but the
    // caller gets no pointer to it.
    if (title) *title = text;
    return plate;
}

// A bar: its back, the fill of where one more video takes the boost, and the fill of now.
void BonusBar(GameObject* parent, ui::Vector2 size, ui::Vector2 pos, ui::Image** now, ui::Image** future) {
    GameObject* bar = Picture("Bar", parent, "upgrade_bar_back", size, pos, false)->GetGameObject();
    // Both fills cover the same rectangle, and the one for now is created last, as the later
    // sibling.
    for (ui::Image** slot : {future, now}) {
        // Taking 12 off each dimension leaves a rim of 6 units of the back visible all round: a
        // 700 by 64 bar gets fills of 688 by 52.
        ui::Image* fill = Picture(slot == now ? "Now" : "Future", bar, slot == now ? "upgrade_bar_fill" : "upgrade_bar_next", {size.x - 12, size.y - 12}, {}, false);
        // A filled image shows a share of itself, so progress changes the fill amount and the
        // rectangle keeps its size.
        fill->type = ui::ImageType::Filled;
        fill->fillMethod = ui::FillMethod::Horizontal;
        fill->SetFillAmount(0);
        *slot = fill;
    }
}

// Makes an empty container for one look of a button, so that everything in the look can be
// switched on or off through a single object. The anchors span the parent from corner to corner,
// so the container follows the parent's size.
GameObject* Look(GameObject* parent, const char* name) {
    GameObject* look = Node(name, parent, {0, 0});
    auto* rect = look->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    return look;
}

// The start and collect buttons share one place and size because they are shown in turn: AtShow of
// the window brings up the first, and SetRewardMode swaps it for the second. The booster picture
// set here is a first value that SetReward replaces, along with the empty info text.
InterstitialWindow* BuildInterstitialWindow(GameObject* windowsRoot) {
    auto* window = PopupWindow<InterstitialWindow>(windowsRoot, "InterstitialWindow", kPopupDim);
    GameObject* plate = Plate(window->GetGameObject(), {820, 860}, "InterPopUp_Title", {0.93f, 0.55f, 0.2f, 1});
    Picture("Glow", plate, "booster_flare", {360, 360}, {0, 130}, false);
    window->m_BoosterImage = Picture("Booster", plate, "booster_x2", {220, 220}, {0, 130}, false);
    window->m_BoosterInfoText = Label("BoosterInfo", plate, {700, 110}, {0, -60}, 40, "", ScreenPalette::kBrownBold);
    window->m_TimerText = Label("Timer", plate, {700, 70}, {0, -170}, 40, "", ScreenPalette::kBrownBold);
    window->m_Button = TextButton("WatchNow", plate, "button_green", {420, 110}, {0, -300}, ScreenHelpers::L("InterPopUp_WatchNow"), 40);
    window->m_GetRewardButton = TextButton("GetReward", plate, "button_green", {420, 110}, {0, -300}, ScreenHelpers::L("InterPopUp_GetReward"), 40);
    // Hidden from the start, which matches the state that AtShow restores each time the pop-up
    // opens.
    window->m_GetRewardButton->GetGameObject()->SetActive(false);
    return window;
}

// Assembles the boost window and links three things that have to agree: the bar's current fill,
// the ad button that also refers to it, and the caption inside the button's open look.
AdsBonusWindow* BuildAdsBonusWindow(GameObject* windowsRoot) {
    auto* window = PopupWindow<AdsBonusWindow>(windowsRoot, "AdsBonusWindow", kPopupDim);
    ui::Text* title = nullptr;
    GameObject* plate = Plate(window->GetGameObject(), {860, 900}, "AdsBonus_Title", {0.3f, 0.56f, 0.88f, 1}, &title);
    window->title = title;
    window->m_CloseButton = CloseButton(plate, {380, 400}, 90);
    Picture("Icon", plate, "shop_pack_x2_active", {220, 220}, {0, 190}, false);
    window->time_info_lbl = Label("TimeInfo", plate, {760, 100}, {0, 20}, 38, "", ScreenPalette::kBrownBold);
    ui::Image* now = nullptr;
    ui::Image* future = nullptr;
    // BonusBar writes raw pointers, so the fills pass through locals before they are stored in the
    // window's Ref fields.
    BonusBar(plate, {700, 64}, {0, -90}, &now, &future);
    window->real_progress = now;
    window->future_progress = future;
    // Shares the bar's centre at y = -90, so the time reads across the middle of the bar.
    window->timer_lbl = Label("Timer", plate, {400, 56}, {0, -90}, 36, "", ScreenPalette::kWhiteBold);
    ADSButtons::ADSButtonCheckProgress* button = AdsScreensPrefab::BuildAdButton(plate, {460, 130}, {0, -270});
    button->m_RealProgress = now;
    window->ads_button = button;
    // Parented to the open look, so the caption disappears with it when that look is switched off.
    // On this 460 by 130 button the video icon ends near x = -117 and the caption begins at 50 -
    // 165 = -115, so widening either one makes them overlap.
    window->button_text = Label("ButtonText", button->m_OpenPart.Get(), {330, 110}, {50, 0}, 34, "", ScreenPalette::kWhiteBold);
    // The shortcut to the shop's no-ads offer, shown by its module.
    ui::Button* shortcut = TextButton("AdsExtension", plate, "button_orange", {360, 76}, {0, -385}, ScreenHelpers::L("AdsBonus_NoAds"), 32);
    // The view sits on the same object as the button it refers to, so deactivating that object
    // hides both.
    shortcut->GetGameObject()->AddComponent<AdsExtensionView>()->m_ShowOfferButton = shortcut;
    shortcut->GetGameObject()->SetActive(false);
    return window;
}

// The label stays empty until SetLocation composes its text. The Ok button is stored as the close
// button, so a tap on it runs the handler that AtInit attaches.
AdsFinalWindow* BuildAdsFinalWindow(GameObject* windowsRoot) {
    auto* window = PopupWindow<AdsFinalWindow>(windowsRoot, "AdsFinalWindow", kPopupDim);
    GameObject* plate = Plate(window->GetGameObject(), {780, 620}, "AdsFinal_Title", {0.35f, 0.7f, 0.3f, 1});
    Picture("Icon", plate, "shop_pack_x2_active", {200, 200}, {0, 100}, false);
    window->m_Label = Label("Label", plate, {680, 110}, {0, -60}, 40, "", ScreenPalette::kBrownBold);
    window->m_CloseButton = TextButton("Ok", plate, "button_green", {320, 100}, {0, -200}, ScreenHelpers::L("AdsFinal_Ok"), 40);
    return window;
}

// In the top row, between the booster strip and the wheel's button; its caption's plate ends
// before the wheel's countdown starts.
SpeedUpButton* BuildSpeedUpButton(GameObject* hudCanvas) {
    constexpr float kSize = 96;
    ui::Button* button = HudButton("AdsBonusButton", hudCanvas, "ads_boost_button", {530, -214}, kSize);
    GameObject* object = button->GetGameObject();
    auto* speedUp = object->AddComponent<SpeedUpButton>();
    speedUp->button = button;
    // With kSize at 96 the strip is centred at y = -48 - 4 = -52 and covers -47 to -57. The time
    // plate, centred at -74, covers -58 to -90, so changing either height or offset can make them
    // collide.
    ui::Image* ring = Picture("Fill", object, "white", {kSize, 10}, {0, -kSize / 2 - 4}, false);
    ring->color = {0.4f, 0.9f, 0.35f, 1};
    ring->type = ui::ImageType::Filled;
    ring->fillMethod = ui::FillMethod::Horizontal;
    ring->SetFillAmount(0);
    speedUp->mask = ring;
    GameObject* plate = Picture("TimePlate", object, "shop_status_plate", {130, 32}, {0, -kSize / 2 - 26}, false)->GetGameObject();
    speedUp->m_Label = Label("Time", plate, {126, 30}, {}, 18, "", ScreenPalette::kWhiteBold);
    return speedUp;
}

// One pack of the ticket pop-up.
BuyTicketPanel BuildTicketPanel(GameObject* plate, float x) {
    // The panel is returned by value: it holds references to the built widgets and its connection
    // helper, while the objects themselves belong to the tree under the plate.
    BuyTicketPanel panel;
    GameObject* card = Picture("Pack", plate, "shop_card", {340, 520}, {x, -20}, false)->GetGameObject();
    RewardViewItem* tickets = RewardViewItem::Build(card, 150);
    tickets->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 120});
    RewardViewItem* hard = RewardViewItem::Build(card, 110);
    hard->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -60});
    // The cards show the picture and the amount; the tickets' description is the pop-up's header.
    for (RewardViewItem* item : {tickets, hard})
        if (ui::Text* description = item->m_Description.Get()) {
            description->GetGameObject()->SetActive(false);
            // With the reference cleared as well, the item can no longer reach the hidden label
            // through this field when its reward is set.
            item->m_Description = nullptr;
        }
    panel.m_OfferRewardView = tickets;
    panel.m_HardRewardView = hard;
    ui::Text* old = Label("OldCount", card, {120, 44}, {95, 205}, 32, "", TextStyle{ui::TextAlignment::Center, {0.8f, 0.2f, 0.15f, 1}, true});
    // The line is a child of the number, so when Fill deactivates the label for an old amount of 0
    // the strike goes with it.
    Picture("Strike", old->GetGameObject(), "white", {90, 4}, {}, false)->color = {0.8f, 0.2f, 0.15f, 1};
    panel.m_OldPriceText = old;
    ui::Text* price = nullptr;
    // The button's own caption serves as the price label and stays empty until Fill writes the
    // price.
    panel.m_BuyButton = TextButton("Buy", card, "button_green", {280, 96}, {0, -200}, "", 36, {}, &price);
    panel.m_PriceText = price;
    ui::Image* spinner = nullptr;
    // Has the buy button's size and position, because the connection look shows one in place of
    // the other.
    panel.m_NoInternetConnectionButton = OfflineTwin("NoConnection", card, {280, 96}, {0, -200}, {.spinnerName = "Loading", .spinnerSize = 64}, &spinner);
    panel.m_LoadIcon = spinner;
    return panel;
}

BuyTicketWindow* BuildBuyTicketWindow(GameObject* windowsRoot) {
    auto* window = PopupWindow<BuyTicketWindow>(windowsRoot, "BuyTicketWindow", kPopupDim);
    ui::Text* header = nullptr;
    GameObject* plate = Plate(window->GetGameObject(), {860, 1000}, "tickets_title", {0.55f, 0.36f, 0.85f, 1}, &header);
    window->m_CloseButton = CloseButton(plate, {380, 450}, 90);
    window->m_HeaderText = Label("Header", plate, {760, 100}, {0, 340}, 36, "", ScreenPalette::kBrownBold);
    // SetPanelsInfo fills panels by index, so the first offer goes to the left card and the second
    // to the right. Cards 340 wide at -185 and 185 leave a gap of 30 units between them. A third
    // panel here would make SetPanelsInfo refuse a list of two offers.
    window->m_BuyTicketPanel.push_back(BuildTicketPanel(plate, -185));
    window->m_BuyTicketPanel.push_back(BuildTicketPanel(plate, 185));
    window->m_MoreOffersButton = TextButton("MoreOffers", plate, "button_blue", {420, 100}, {0, -390}, ScreenHelpers::L("tickets_more_offers"), 36);
    return window;
}

// Only the close button is handed to the window; the picture and the text get their content here
// and no reference to them is kept.
TicketInfoWindow* BuildTicketInfoWindow(GameObject* windowsRoot) {
    auto* window = PopupWindow<TicketInfoWindow>(windowsRoot, "TicketInfoWindow", kPopupDim);
    GameObject* plate = Plate(window->GetGameObject(), {780, 640}, "tickets_title", {0.55f, 0.36f, 0.85f, 1});
    window->m_CloseButton = CloseButton(plate, {340, 270}, 90);
    Picture("Tickets", plate, "art_tickets3", {180, 180}, {0, 110}, false);
    Label("Text", plate, {680, 240}, {0, -140}, 36, ScreenHelpers::L("tickets_info_1"), ScreenPalette::kBrownBold);
    return window;
}

}  // namespace

// Puts three alternative looks on one button body and leaves them all inactive, so the widget has
// to switch one on before anything but the green back is seen. Positions derive from the size,
// which lets callers choose other dimensions.
ADSButtons::ADSButtonCheckProgress* AdsScreensPrefab::BuildAdButton(GameObject* parent, ui::Vector2 size, ui::Vector2 pos) {
    ui::Image* back = Picture("AdsButton", parent, "button_green", size, pos, true);
    GameObject* object = back->GetGameObject();
    auto* button = object->AddComponent<ui::Button>();
    button->targetGraphic = back;
    auto* widget = object->AddComponent<ADSButtons::ADSButtonCheckProgress>();
    widget->m_AdsButton = button;
    widget->m_OpenSprite = "button_green";
    widget->m_LockedSprite = "button_grey";
    // The icon scales with the height. For 460 by 130 it is 80.6, and left becomes -230 + 40.3 +
    // 24 = -165.7, so a square icon starts 24 units inside the button's left edge.
    const float icon = size.y * 0.62f;
    const float left = -size.x / 2 + icon * 0.5f + 24;

    GameObject* lock = Look(object, "LockPart");
    widget->m_Loading = Picture("Loading", lock, "shop_spinner", {icon, icon}, {left, 0}, false)->GetGameObject();
    // The width and offset together end the text 10 units before the right edge whatever the size:
    // for 460 by 130 it is 339.4 wide around x = 50.3 and so ends at 220 of 230.
    Label("Text", lock, {size.x - icon - 40, size.y}, {icon / 2 + 10, 0}, 32, ScreenHelpers::L("Ads_Loading"), ScreenPalette::kWhiteBold);
    widget->m_LockPart = lock;

    GameObject* open = Look(object, "OpenPart");
    Picture("Video", open, "shop_video_icon", {icon * 1.2f, icon}, {left, 0}, false);
    widget->m_OpenPart = open;

    GameObject* ticket = Look(object, "TicketPart");
    GameObject* art = Picture("Ticket", ticket, "art_tickets1", {icon * 1.4f, icon * 1.4f}, {left, 0}, false)->GetGameObject();
    // Being a child of the ticket art, the star is placed from the art's centre: with an icon of
    // 80.6 it sits about 28 units to the right and up.
    ui::Image* star = Picture("Star", art, "sm_star_on", {icon * 0.5f, icon * 0.5f}, {icon * 0.35f, icon * 0.35f}, false);
    auto* twinkle = star->GetGameObject()->AddComponent<StarAnimation>();
    twinkle->m_Image = star;
    ui::Text* count = Label("Count", ticket, {size.x - icon - 40, size.y}, {icon / 2 + 10, 0}, 40, "1/0", ScreenPalette::kWhiteBold);
    count->GetGameObject()->AddComponent<TicketPriceView>()->m_Text = count;
    widget->m_TicketPart = ticket;
    lock->SetActive(false);
    open->SetActive(false);
    ticket->SetActive(false);
    return widget;
}

AdsScreensPrefab::Objects AdsScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    Objects out;
    out.interstitial = BuildInterstitialWindow(windowsRoot);
    out.adsBonus = BuildAdsBonusWindow(windowsRoot);
    out.adsFinal = BuildAdsFinalWindow(windowsRoot);
    out.buyTicket = BuildBuyTicketWindow(windowsRoot);
    out.ticketInfo = BuildTicketInfoWindow(windowsRoot);
    // The HUD canvas is optional; without one speedUp stays null, so callers have to test that
    // field.
    if (hudCanvas) out.speedUp = BuildSpeedUpButton(hudCanvas);
    return out;
}
