/*
 * Builds the node trees of the shop page, the chest opening, the chest storage and the gem top-up,
 * and gives their components references to what was built. Small builders each make one card and
 * return its component; BuildShopWindow groups the cards in sections and registers the sections
 * for the tabs and the scrolling. Labels whose text depends on the player or the store start
 * empty, and several alternative states of a card start hidden. Build runs the window builders in
 * turn, links the windows to one another and then puts the chest opening in front.
 */
#include "screens/Shop/ShopScreensPrefab.h"

#include <map>

#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ads/NoAds/NoAdsIconsModule.h"
#include "screens/Ads/TicketShopPanel.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/Shop/BuyDollarsWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopPackAddedPrice.h"
#include "screens/Shop/ShopBoostersPrefab.h"
#include "screens/Shop/ShopScreensController.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/BigHCIappConfig.h"
#include "shop/ChestsShopModule.h"
#include "shop/CheastConfigs.h"
#include "ui/Rewards/RewardViewItem.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;
using engine::Ref;

namespace {

const TextStyle kLeftDark{ui::TextAlignment::Left, ScreenPalette::kBrown, false};
// Wide enough for three columns of cards: centres at -300, 0 and 300 with cards 280 wide reach 440
// to each side, and the page reaches 470.
constexpr float kPageWidth = 940;

// Makes the shared base of a popup: the root with the window component T, its animator and the
// dimming shade. The shade is added before anything the caller builds, so the content lies over
// it. The root is already inactive when it is returned, so the caller fills a window that is not
// on screen.
template <typename T>
T* MakeWindow(GameObject* parent, const char* name, ui::Color dim = {0.05f, 0.04f, 0.08f, 0.7f}) {
    GameObject* root = PopupRoot(name, parent);
    auto* window = root->AddComponent<T>();
    PopupAnimator(root);
    Shade("Dim", root, dim);
    root->SetActive(false);
    return window;
}

// A section of the page: hung from the content's top, with its heading.
GameObject* Section(GameObject* content, const char* name, const std::string& heading, float height) {
    GameObject* section = TopNode(name, content, {kPageWidth, height});
    GameObject* banner = Picture("Heading", section, "shop_section_banner", {620, 70}, {}, false)->GetGameObject();
    // Anchored to the section's top edge, so the heading stays in place when the section's height
    // is changed later. With its centre at -45 and a height of 70 it covers 10 to 80 below the
    // edge, and cards must start beneath that.
    banner->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -45});
    Label("Title", banner, {600, 60}, {}, 40, ScreenHelpers::L(heading), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    return section;
}

// What differs between the pack cards; PackCard supplies the rest. Title and description are
// localization keys, and rewardAmount is what one daily collection gives, 0 for packs that are not
// deliveries.
struct PackLook {
    ShopPackType type;
    IAppType product;
    const char* icon;
    const char* title;
    const char* description;
    int rewardAmount;
};
// The order here is the order in which the cards are created and stored in the window's packs.
const PackLook kPacks[] = {
    {ShopPackType::NoAds, IAppType::no_ads_basic, "shop_no_ads", "Shop_Pack_NoAds", "Shop_Pack_NoAds_Desc", 0},
    {ShopPackType::x2Active, IAppType::ActiveX2Forefer, "shop_pack_x2_active", "Shop_Pack_x2Active", "Shop_Pack_x2Active_Desc", 0},
    {ShopPackType::x2Passive, IAppType::PassiveX2Forefer, "shop_pack_x2_passive", "Shop_Pack_x2Passive", "Shop_Pack_x2Passive_Desc", 0},
    {ShopPackType::x2All, IAppType::AllX2Forefer, "shop_pack_x2_all", "Shop_Pack_x2All", "Shop_Pack_x2All_Desc", 0},
    {ShopPackType::Delivery1, IAppType::EveryDayDelivery0, "shop_pack_delivery", "Shop_Pack_Delivery1", "Shop_Pack_Delivery_Desc", 30},
    {ShopPackType::Delivery2, IAppType::EveryDayDelivery1, "shop_pack_delivery", "Shop_Pack_Delivery2", "Shop_Pack_Delivery_Desc", 60},
    {ShopPackType::SuperOffer1, IAppType::MegaInap0, "shop_pack_super", "Shop_Pack_SuperOffer", "Shop_Pack_SuperOffer_Desc", 0},
    {ShopPackType::LocationOffer2, IAppType::LocationInap2, "shop_pack_location", "Shop_Pack_LocationOffer2", "Shop_Pack_LocationOffer_Desc", 0},
    {ShopPackType::LocationOffer3, IAppType::LocationInap3, "shop_pack_location", "Shop_Pack_LocationOffer3", "Shop_Pack_LocationOffer_Desc", 0},
};

// Builds a pack's card with both of its right-hand states, buying and collecting, on the same
// spot. ShopPack::SetPackData later shows one of them. Each pack gets both, though only the
// delivery types can switch to collecting, so the references are filled whatever the type. The
// card's position is left to the caller.
ShopPack* PackCard(GameObject* section, const PackLook& look) {
    GameObject* card = TopNode(std::string("ShopPack_") + ToString(look.type), section, {900, 210});
    Picture("Back", card, "shop_card_wide", {900, 210}, {}, false);
    auto* pack = card->AddComponent<ShopPack>();
    pack->type = look.type;
    pack->iappType = look.product;
    pack->reward_amount = look.rewardAmount;
    Picture("Icon", card, look.icon, {170, 170}, {-340, 0}, false);
    Label("Title", card, {440, 56}, {-30, 55}, 38, ScreenHelpers::L(look.title), TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, true});
    Label("Description", card, {440, 100}, {-30, -25}, 28, ScreenHelpers::L(look.description), kLeftDark);
    // The offer's details, on the picture's corner.
    pack->info_button = ImageButton("InfoButton", card, "offer_info_button", {64, 64}, {-270, 62});
    GameObject* buyState = Node("BuyState", card, {240, 200}, {310, 0});
    // TextButton hands back its caption through the last argument. The caption starts empty and
    // serves as the price label that ShopPack::Init writes to.
    ui::Text* price = nullptr;
    pack->button = TextButton("BuyButton", buyState, "button_green", {230, 100}, {0, 0}, "", 38, {}, &price);
    pack->price = price;
    pack->buy_state = buyState;
    // The super and location packs are sold at a discount: the price they would cost stands
    // crossed out over the button.
    if (look.type == ShopPackType::SuperOffer1 || look.type == ShopPackType::LocationOffer2 || look.type == ShopPackType::LocationOffer3) {
        GameObject* old = Node("AddedPrice", buyState, {220, 40}, {0, 70});
        auto* added = old->AddComponent<ShopPackAddedPrice>();
        // The product and the label are what Refresh reads when the component is enabled. The
        // window's root is inactive during building, so both are in place before the card first
        // shows.
        added->iappType = look.product;
        added->price = Label("Text", old, {220, 40}, {}, 28, "", TextStyle{ui::TextAlignment::Center, {0.45f, 0.4f, 0.4f, 1}, true});
        // The width of 170 is a starting value: Refresh fits it to the text and keeps the height
        // of 6.
        added->m_Strike = Picture("Strike", old, "offer_strike", {170, 6}, {}, false)->GetGameObject();
    }
    GameObject* collectState = Node("CollectState", card, {240, 200}, {310, 0});
    pack->left_amount_text = Label("Left", collectState, {230, 50}, {0, 60}, 32, "", ScreenPalette::kBrownBold);
    GameObject* collectContent = Node("CollectContent", collectState, {240, 110}, {0, -20});
    pack->peek_button = TextButton("CollectButton", collectContent, "button_orange", {230, 100}, {}, ScreenHelpers::L("Shop_Collect"), 36);
    pack->collect_content = collectContent;
    // Lies exactly over CollectContent and starts hidden. SetPackData turns one off as it turns
    // the other on, depending on whether today's collection was made.
    GameObject* wait = Node("WaitBlock", collectState, {240, 110}, {0, -20});
    // The shared style aligns left; the centring is set on this label alone, so the other texts in
    // that style keep theirs.
    Label("Caption", wait, {240, 40}, {0, 22}, 26, ScreenHelpers::L("Shop_Delivery_NextIn"), kLeftDark)->alignment = ui::TextAlignment::Center;
    pack->time_text = Label("Time", wait, {240, 50}, {0, -22}, 34, "", ScreenPalette::kBrownBold);
    pack->wait_block = wait;
    wait->SetActive(false);
    pack->collect_state = collectState;
    collectState->SetActive(false);
    return pack;
}

// Builds one gem pack's card in a grid of three columns. The amount and the price stay empty until
// ShopCardHardCur::Init, which reads the amount from the config stored on the card.
ShopCardHardCur* DollarCard(GameObject* section, const HCIappConfig& config, int index) {
    const float x = -300.f + 300.f * static_cast<float>(index % 3);
    // This is the card's top edge, and half its height comes off where the node is made. Index 4
    // is column 1, row 1: x is 0, the top is at -450 and the centre at -610. Rows are 340 apart,
    // which leaves 20 between cards 320 tall.
    const float y = -110.f - 340.f * static_cast<float>(index / 3);
    GameObject* card = Node(std::string("ShopCardHardCur_") + ToString(config.iappType), section, {280, 320}, {x, y - 160});
    // Offsets count from the middle of the section's top edge, so a taller section does not shift
    // the cards.
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {280, 320}, {}, false);
    auto* view = card->AddComponent<ShopCardHardCur>();
    view->config = config;
    // The pictures are numbered from 0 to 5, and later packs share the last one: index 7 uses
    // shop_gems_5.
    Picture("Icon", card, "shop_gems_" + std::to_string(std::min(index, 5)), {180, 150}, {0, 55}, false);
    view->m_PriceLabel = Label("Amount", card, {240, 56}, {0, -45}, 44, "", ScreenPalette::kBrownBold);
    ui::Text* price = nullptr;
    view->button = TextButton("BuyButton", card, "button_green", {230, 84}, {0, -110}, "", 34, {}, &price);
    view->price = price;
    return view;
}

// Builds a booster card, timed or instant. An instant one gets the cash label; a timed one gets
// the time label and the multiplier's plate. The labels of the other kind are never set, so code
// that handles both kinds has to check them for null.
ShopCardBoost* BoostCard(GameObject* section, BoosterAwesomeness awesomeness, int index, bool instant) {
    const float x = -300.f + 300.f * static_cast<float>(index % 3);
    // Unlike in DollarCard this is already the centre. Index 5 lands at x 300 and y -630; the
    // first row's cards, 340 tall around -270, begin 100 below the section's top.
    const float y = -270.f - 360.f * static_cast<float>(index / 3);
    GameObject* card = Node(std::string(instant ? "ShopCardInst_" : "ShopCardBoost_") + std::to_string(index), section, {280, 340}, {x, y});
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {280, 340}, {}, false);
    auto* view = card->AddComponent<ShopCardBoost>();
    view->awesomeness = awesomeness;
    // The picture has no sprite yet; the reference is kept so that it can be given one later.
    view->icon = Picture("Icon", card, "", {150, 150}, {0, 70}, false);
    if (instant) {
        view->m_CashText = Label("Cash", card, {260, 50}, {0, -30}, 32, "", ScreenPalette::kBrownBold);
    } else {
        view->m_TimeText = Label("Time", card, {260, 50}, {0, -30}, 34, "", ScreenPalette::kBrownBold);
        // The multiplier on its plate over the foot of the picture, as the boosters window shows it.
        GameObject* plate = Picture("ValuePlate", card, "booster_value_plate", {120, 44}, {0, 16}, false)->GetGameObject();
        view->m_ValueText = Label("Value", plate, {120, 44}, {}, 32, "", TextStyle{.color = {1, 0.86f, 0.3f, 1}, .bold = true});
    }
    GameObject* buy = Picture("BuyButton", card, "button_green", {230, 84}, {0, -115}, true)->GetGameObject();
    auto* button = buy->AddComponent<ui::Button>();
    // The button tints this image, so it needs the picture on its own node as its target.
    button->targetGraphic = buy->GetComponent<ui::Image>();
    view->button = button;
    Picture("Gem", buy, "hard_currency", {50, 50}, {-65, 0}, false);
    view->price_text = Label("Price", buy, {130, 60}, {25, 0}, 36, "");
    return view;
}

// Builds a chest's card in a grid of two columns. The paid and the free button share one place;
// the free one starts hidden, so a fresh card offers the chest for gems.
CheastCard* ChestCard(GameObject* section, const CheastConfig& config, int index) {
    const float x = -230.f + 460.f * static_cast<float>(index % 2);
    // The top edge again, with half of 450 taken off below. Index 3 is in column 1, row 1: x is
    // 230, the top is at -580 and the centre at -805.
    const float y = -110.f - 470.f * static_cast<float>(index / 2);
    GameObject* card = Node("CheastCard_" + std::to_string(config.id), section, {440, 450}, {x, y - 225});
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {440, 450}, {}, false);
    auto* view = card->AddComponent<CheastCard>();
    // The card keeps its own config, since the list it comes from lives only as long as
    // BuildShopWindow runs.
    view->m_Config = config;
    Label("Name", card, {400, 56}, {0, 185}, 36, ScreenHelpers::L(config.cheastNameLocalization), ScreenPalette::kBrownBold);
    view->m_CheastImage = Picture("Chest", card, config.Icon(), {230, 190}, {0, 45}, false);
    GameObject* line = Picture("Line", card, "shop_status_plate", {300, 50}, {0, -90}, false)->GetGameObject();
    view->m_Line = line;
    // The count and the time share one place on the plate, so they are meant to take turns. The
    // plate stays hidden until one is needed.
    view->m_LineTextCount = Label("Count", line, {280, 46}, {}, 30, "");
    view->m_LineTextTime = Label("Time", line, {280, 46}, {}, 30, "");
    line->SetActive(false);
    GameObject* buy = Picture("BuyButton", card, "button_green", {280, 90}, {0, -170}, true)->GetGameObject();
    auto* buyButton = buy->AddComponent<ui::Button>();
    buyButton->targetGraphic = buy->GetComponent<ui::Image>();
    Picture("Gem", buy, "hard_currency", {54, 54}, {-80, 0}, false);
    // This price is in gems and comes from the config, so it can be written now, unlike a store
    // price.
    view->m_PriceButtonText = Label("Price", buy, {170, 60}, {30, 0}, 38, std::to_string(config.price));
    view->m_BayButton = buyButton;
    GameObject* free = Picture("FreeButton", card, "button_orange", {280, 90}, {0, -170}, true)->GetGameObject();
    auto* freeButton = free->AddComponent<ui::Button>();
    freeButton->targetGraphic = free->GetComponent<ui::Image>();
    // A video, or no video once the no-ads product is owned.
    auto* video = Picture("Video", free, "shop_video_icon", {60, 50}, {-90, 0}, false);
    video->GetGameObject()->AddComponent<AdsIcon>()->m_AdsIcon = video;
    Label("Text", free, {180, 60}, {30, 0}, 36, ScreenHelpers::L("Shop_Chest_Free"));
    view->m_FreeButton = freeButton;
    free->SetActive(false);
    view->m_InfoButton = ImageButton("InfoButton", card, "offer_info_button", {64, 64}, {175, 110});
    return view;
}

// The daily bonus's card: its picture, what it gives and the button that opens the day cards.
DailyBonusOffer* DailyCard(GameObject* section) {
    GameObject* card = TopNode("DailyBonusOffer", section, {900, 210});
    // Placed just under the heading: with its top at 90 and a height of 210 the card ends at 300,
    // inside the section's 330.
    card->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -90});
    Picture("Back", card, "shop_card_wide", {900, 210}, {}, false);
    auto* offer = card->AddComponent<DailyBonusOffer>();
    Picture("Icon", card, "daily_bonus_notify", {160, 160}, {-340, 0}, false);
    Label("Title", card, {440, 56}, {-30, 55}, 38, ScreenHelpers::L("Shop_Daily_Title"), TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, true});
    Label("Description", card, {440, 100}, {-30, -25}, 28, ScreenHelpers::L("Shop_Daily_Desc"), kLeftDark);
    offer->m_ButtonOpen = TextButton("OpenButton", card, "button_orange", {230, 100}, {310, 0}, ScreenHelpers::L("Shop_Daily_Open"), 38);
    return offer;
}

// One ticket pack: the tickets and the gems it gives, the crossed-out count and the buy button,
// or offline the "no connection" button with its spinner.
TicketShopPanel* TicketCard(GameObject* section, int index) {
    const float x = -300.f + 300.f * static_cast<float>(index % 3);
    // Rows are 440 apart for cards 420 tall. Index 5 is in column 2, row 1: x is 300, the top is
    // at -550 and the centre at -760.
    const float y = -110.f - 440.f * static_cast<float>(index / 3);
    GameObject* card = Node("TicketShopPanel_" + std::to_string(index), section, {280, 420}, {x, y - 210});
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {280, 420}, {}, false);
    auto* panel = card->AddComponent<TicketShopPanel>();
    // Two reward views one above the other, the tickets larger at 130 and the gems smaller at 104.
    // Each is moved after Build, which takes no position.
    RewardViewItem* tickets = RewardViewItem::Build(card, 130);
    tickets->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 95});
    RewardViewItem* hard = RewardViewItem::Build(card, 104);
    hard->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -52});
    // On the card's own plate: no back of their own, dark amounts, no description.
    for (RewardViewItem* item : {tickets, hard}) {
        // Only the alpha matters here: the image component stays on the node but draws nothing.
        if (auto* back = item->GetGameObject()->GetComponent<ui::Image>()) back->color = {1, 1, 1, 0};
        if (ui::Text* amount = item->m_Amount.Get()) amount->color = ScreenPalette::kBrown;
        if (ui::Text* description = item->m_Description.Get()) {
            description->GetGameObject()->SetActive(false);
            // With the reference cleared the item can no longer reach the hidden label, so filling
            // in a reward later cannot bring the description back through it.
            item->m_Description = nullptr;
        }
    }
    panel->m_OfferRewardView = tickets;
    panel->m_HardRewardView = hard;
    // Crossed out in the card's top corner, above the tickets' picture rather than over its edge.
    GameObject* oldPlace = Node("OldCount", card, {120, 44}, {85, 172});
    ui::Text* old = Label("Text", oldPlace, {120, 44}, {}, 30, "", TextStyle{ui::TextAlignment::Center, {0.8f, 0.2f, 0.15f, 1}, true});
    // A plain white picture tinted the same red as the number it crosses out. It comes after the
    // label, so it is drawn over it.
    Picture("Strike", oldPlace, "white", {90, 4}, {}, false)->color = {0.8f, 0.2f, 0.15f, 1};
    panel->m_OldPriceText = old;
    panel->m_OldPricePlace = oldPlace;
    // The whole place is hidden, number and stroke together, so a pack without an old count shows
    // neither.
    oldPlace->SetActive(false);
    ui::Text* price = nullptr;
    panel->m_Look.m_BuyButton = TextButton("BuyButton", card, "button_green", {230, 84}, {0, -160}, "", 34, {}, &price);
    panel->m_PriceText = price;
    ui::Image* spinner = nullptr;
    // The twin has the buy button's size and position, so one can replace the other without moving
    // anything on the card.
    panel->m_Look.m_NoInternetConnectionButton = OfflineTwin("NoConnection", card, {230, 84}, {0, -160}, {.spinnerName = "Loading", .spinnerSize = 60}, &spinner);
    panel->m_Look.m_LoadIcon = spinner;
    return panel;
}

// A buy button of a card: its back, the currency's picture and the price.
ui::Button* PriceButton(GameObject* card, const char* name, const char* sprite, const char* currency, ui::Vector2 pos, ui::Text** price, ui::Image** icon) {
    // The price argument is required and is written without a check, while icon may be null when
    // the caller has no use for the picture.
    GameObject* b = Picture(name, card, sprite, {230, 76}, pos, true)->GetGameObject();
    auto* button = b->AddComponent<ui::Button>();
    button->targetGraphic = b->GetComponent<ui::Image>();
    ui::Image* picture = Picture("Currency", b, currency, {46, 46}, {-70, 0}, false);
    if (icon) *icon = picture;
    *price = Label("Price", b, {150, 56}, {25, 0}, 32, "");
    return button;
}

// Research points of an island, for its coins or for gems.
ShopCardResearch* ResearchCard(GameObject* section, Island island, int amount, int index) {
    // One row only: indexes 0, 1 and 2 give -300, 0 and 300, and there is no wrapping for a
    // fourth. A card 420 tall around -320 runs from 110 to 530 below the section's top, which is
    // 560 high.
    const float x = -300.f + 300.f * static_cast<float>(index);
    GameObject* card = Node("ShopCardResearch_" + std::to_string(amount), section, {280, 420}, {x, -320});
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {280, 420}, {}, false);
    auto* view = card->AddComponent<ShopCardResearch>();
    view->continent = island;
    // Set before Bind and SetIcon are called, since the title and the glow both depend on it.
    view->amount = amount;
    // Built before the icon at the same point, so the larger glow lies behind the picture and
    // shows around it.
    view->shine = Picture("Shine", card, "research_shine", {190, 190}, {0, 95}, false)->GetGameObject();
    view->icon = Picture("Icon", card, "LevelUpResearch", {120, 120}, {0, 95}, false);
    view->m_TitleText = Label("Title", card, {260, 50}, {0, 5}, 28, "", ScreenPalette::kBrownBold);
    ui::Text* softPrice = nullptr;
    ui::Image* softIcon = nullptr;
    // The currency picture is kept here because SetIcon exchanges it for the island's own coin.
    // The gem on the other button stays the same, so that call passes no icon.
    view->soft_button = PriceButton(card, "SoftButton", "button_green", "soft_currency", {0, -75}, &softPrice, &softIcon);
    view->soft_price = softPrice;
    view->priceIcon = softIcon;
    ui::Text* hardPrice = nullptr;
    view->hard_button = PriceButton(card, "HardButton", "button_blue", "hard_currency", {0, -160}, &hardPrice, nullptr);
    view->hard_price = hardPrice;
    return view;
}

}  // namespace

// Builds the shop page and returns its root, still inactive. The tab buttons are made before the
// sections because registering a section looks up its tab's button. The sections follow in the
// order in which they are added to the window's list. Build links the other windows afterwards.
GameObject* ShopScreensPrefab::BuildShopWindow(GameObject* parent) {
    auto* window = MakeWindow<ShopWindow>(parent, "ShopWindow");
    GameObject* root = window->GetGameObject();
    GameObject* page = Picture("Panel", root, "shop_window_panel", {1000, 1720}, {0, -40}, true)->GetGameObject();
    // The group sits on the panel rather than the root, so fading it leaves the dimmed background
    // as it is.
    window->alpha_group = page->AddComponent<ui::CanvasGroup>();
    Picture("Header", page, "sm_banner", {640, 110}, {0, 790}, false)->color = {0.95f, 0.55f, 0.2f, 1};
    Label("Title", page, {600, 90}, {0, 792}, 56, ScreenHelpers::L("Shop_Title"), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    window->m_CloseButton = CloseButton(page, {450, 800}, 100);

    // The tab bar.
    struct Tab {
        ShopTabs tab;
        const char* icon;
        const char* text;
    };
    const Tab tabs[] = {{ShopTabs::Offers, "shop_tab_offers", "Shop_Tab_Offers"},       {ShopTabs::DailyBonus, "daily_bonus_notify", "Shop_Tab_Daily"},
                        {ShopTabs::Dollars, "shop_tab_dollars", "Shop_Tab_Dollars"},     {ShopTabs::Boosts, "shop_tab_boosts", "Shop_Tab_Boosts"},
                        {ShopTabs::Instances, "shop_tab_instances", "Shop_Tab_Instances"}, {ShopTabs::Researches, "LevelUpResearch", "Shop_Tab_Research"},
                        {ShopTabs::Cheasts, "shop_tab_chests", "Shop_Tab_Chests"},
                        {ShopTabs::Tickets, "art_tickets1", "Shop_Tab_Tickets"}};
    GameObject* tabBar = Node("TabBar", page, {940, 150}, {0, 650});
    auto* scroll = page->AddComponent<ShopScrollModule>();
    // The list is indexed by the tab's own value, so its size rests on Tickets having the highest
    // value used below. A tab added after it needs a larger size here, or its entry would be
    // written past the end.
    scroll->pairs.resize(static_cast<std::size_t>(ShopTabs::Tickets) + 1);
    std::map<ShopTabs, ui::Button*> tabButtons;
    // The window spreads the shown tabs over the bar.
    for (const Tab& tab : tabs) {
        GameObject* b = Picture(std::string("Tab_") + tab.text, tabBar, "shop_tab_back", {128, 140}, {}, true)->GetGameObject();
        auto* button = b->AddComponent<ui::Button>();
        button->targetGraphic = b->GetComponent<ui::Image>();
        Picture("Icon", b, tab.icon, {76, 76}, {0, 20}, false);
        Label("Text", b, {122, 40}, {0, -46}, 24, ScreenHelpers::L(tab.text), ScreenPalette::kBrownBold);
        // The buttons are kept twice: by tab for the sections below, and in bar order in the
        // window's m_TabButtons.
        tabButtons[tab.tab] = button;
        window->m_TabButtons.push_back(Ref<ui::Button>(button));
    }

    // The scrolled page.
    const ScrollList list = VerticalList(DragArea("Viewport", page, {kPageWidth, 1400}, {0, -130}), "Content", {kPageWidth, 3000});
    // The viewport, 1400 tall around -130, starts at 570, just under the tab bar whose lower edge
    // is at 575. The content's height of 3000 is a starting value that is not worked out from the
    // sections here.
    GameObject* content = list.content;
    scroll->content = list.contentRect;
    scroll->m_ScrollRect = list.scroll;
    window->scroll_module = scroll;

    // Registers a section in two places: in the window's list, in page order, and in the scroll
    // module's entry for its tab. The contains check matters because indexing the map with an
    // unknown tab would add a null button to it. Calling this twice for one tab would add a second
    // list entry but replace the scroll entry.
    const auto addSection = [&](ShopTabs tab, GameObject* section) {
        auto* rect = section->GetComponent<ui::RectTransform>();
        window->m_Sections.emplace_back(tab, Ref<ui::RectTransform>(rect));
        scroll->pairs[static_cast<std::size_t>(tab)] = {tabButtons.contains(tab) ? Ref<ui::Button>(tabButtons[tab]) : Ref<ui::Button>(), Ref<ui::RectTransform>(rect)};
    };

    GameObject* offers = Section(content, "Offers", "Shop_Section_Offers", 300);
    for (const PackLook& look : kPacks) window->packs.push_back(Ref<ShopPack>(PackCard(offers, look)));
    addSection(ShopTabs::Offers, offers);
    // The no-ads card is one of the offers.
    scroll->pairs[static_cast<std::size_t>(ShopTabs::NoAds)] = {Ref<ui::Button>(), Ref<ui::RectTransform>(offers->GetComponent<ui::RectTransform>())};

    GameObject* daily = Section(content, "DailyBonus", "Shop_Section_Daily", 330);
    DailyBonusOffer* dailyOffer = DailyCard(daily);
    dailyOffer->m_Section = daily;
    dailyOffer->m_TabButton = tabButtons[ShopTabs::DailyBonus];
    window->m_DailyBonusOffer = dailyOffer;
    addSection(ShopTabs::DailyBonus, daily);

    const auto hc = BigHCIappConfig::LoadBuiltIn();
    // Rounded up to whole rows of three: 7 packs give (7 + 2) / 3 = 3 rows and a height of 1120.
    // The third row's cards end at 1110, so the section covers them with 10 to spare.
    const int rows = static_cast<int>((hc->configs.size() + 2) / 3);
    GameObject* dollars = Section(content, "Dollars", "Shop_Section_Dollars", 100.f + 340.f * static_cast<float>(rows));
    for (std::size_t i = 0; i < hc->configs.size(); ++i)
        window->m_Dollars.push_back(Ref<ShopCardHardCur>(DollarCard(dollars, hc->configs[i], static_cast<int>(i))));
    addSection(ShopTabs::Dollars, dollars);

    const BoosterAwesomeness ranks[] = {BoosterAwesomeness::Poor, BoosterAwesomeness::Normal, BoosterAwesomeness::Awesome};
    // The day's pool holds two timed boosters of each rank, and the boosters window sends the
    // player here to buy any of them: a card for each, two rows, ranks in the pool's order.
    GameObject* boosts = Section(content, "Boosts", "Shop_Section_Boosts", 820);
    // Dividing by 2 gives each rank two neighbouring cards: 0 and 1 are Poor, 2 and 3 Normal, 4
    // and 5 Awesome. In rows of three, the Normal pair is split between the first and the second
    // row.
    for (int i = 0; i < 6; ++i) window->booster_cards.push_back(Ref<ShopCardBoost>(BoostCard(boosts, ranks[i / 2], i, false)));
    // This section alone fills the scroll entry for Boosts. The one built next joins only the
    // window's list under the same tab; passing it to addSection would make the tab lead there
    // instead.
    addSection(ShopTabs::Boosts, boosts);
    // The sealed boosters follow the boosters of the day; they have no tab of their own.
    window->m_Sections.emplace_back(ShopTabs::Boosts, Ref<ui::RectTransform>(ShopBoostersPrefab::BuildSuperBoosters(window, content)->GetComponent<ui::RectTransform>()));
    GameObject* instants = Section(content, "Instances", "Shop_Section_Instances", 460);
    // One card for each rank, in a single row. The row ends 440 below the top, inside the
    // section's 460.
    for (int i = 0; i < 3; ++i) window->instant_cards.push_back(Ref<ShopCardBoost>(BoostCard(instants, ranks[i], i, true)));
    addSection(ShopTabs::Instances, instants);

    GameObject* research = Section(content, "Researches", "Shop_Section_Research", 560);
    const int researchAmounts[] = {1, 10, 50};
    // Island1 is a starting value that SetIcon replaces. Of the three amounts, 10 and 50 get the
    // glow and the title with a number, while 1 gets neither.
    for (int i = 0; i < 3; ++i) window->research_cards.push_back(Ref<ShopCardResearch>(ResearchCard(research, Island::Island1, researchAmounts[i], i)));
    addSection(ShopTabs::Researches, research);
    window->m_ResearchPanel = research;

    const auto chests = CheastConfigs::LoadBuiltIn();
    // Rounded up to whole rows of two: 3 chests give (3 + 1) / 2 = 2 rows and a height of 1050,
    // and the second row ends at 1030.
    const int chestRows = static_cast<int>((chests.size() + 1) / 2);
    GameObject* chestSection = Section(content, "Cheasts", "Shop_Section_Chests", 110.f + 470.f * static_cast<float>(chestRows));
    for (std::size_t i = 0; i < chests.size(); ++i) window->cheasts.push_back(Ref<CheastCard>(ChestCard(chestSection, chests[i], static_cast<int>(i))));
    addSection(ShopTabs::Cheasts, chestSection);
    window->m_CheastPanel = chestSection;
    window->m_CheastButton = tabButtons[ShopTabs::Cheasts];

    constexpr int kTicketPacks = 6;
    // Six packs make (6 + 2) / 3 = 2 rows, so the height is 980 and the second row ends at 970.
    // Changing the number of packs changes the height with it.
    GameObject* ticketSection = Section(content, "Tickets", "Shop_Section_Tickets", 100.f + 440.f * static_cast<float>((kTicketPacks + 2) / 3));
    for (int i = 0; i < kTicketPacks; ++i) window->m_TicketShopPanels.push_back(Ref<TicketShopPanel>(TicketCard(ticketSection, i)));
    // What tickets are, from the corner of the section's heading.
    window->m_TicketInfoButton = ImageButton("TicketInfoButton", ticketSection, "offer_info_button", {64, 64}, {370, -45});
    // Re-anchored to the middle of the top edge, so the offset of -45 puts the button level with
    // the heading's centre.
    window->m_TicketInfoButton->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    addSection(ShopTabs::Tickets, ticketSection);
    window->m_TicketsPanel = ticketSection;
    window->m_TicketsButton = tabButtons[ShopTabs::Tickets];
    return root;
}

namespace {
// Builds one card of the chest opening and returns its references. The same builder serves the
// cards of the grid and the copies that fly to them, so both look alike. Only a tappable card gets
// a button; for the others view.button stays empty.
OpenCheastWindow::CardView ChestCardView(GameObject* parent, const std::string& name, ui::Vector2 pos, bool tappable) {
    OpenCheastWindow::CardView view;
    GameObject* card = Node(name, parent, {210, 236}, pos);
    view.root = card;
    view.back = Picture("Back", card, "shop_chest_card", {210, 236}, {}, false);
    view.preview = Picture("Preview", card, "", {150, 150}, {0, 22}, false);
    view.name = Label("Name", card, {200, 40}, {0, -78}, 24, "", ScreenPalette::kBrownBold);
    view.plusAmount = Label("Plus", card, {120, 50}, {52, 88}, 36, "", TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    GameObject* mark = Picture("New", card, "shop_new_badge", {90, 44}, {-56, 92}, false)->GetGameObject();
    Label("Text", mark, {86, 40}, {}, 24, ScreenHelpers::L("Shop_Card_New"));
    view.newMark = mark;
    if (tappable) {
        auto* tap = card->AddComponent<ui::Button>();
        // The back is made without taking touches, and a button needs a graphic that does. The
        // flying copies keep it off, so they do not catch taps meant for the grid beneath them.
        view.back->raycastTarget = true;
        tap->targetGraphic = view.back.Get();
        view.button = tap;
    }
    // A place stays hidden until it has a card to show.
    card->SetActive(false);
    return view;
}
}  // namespace

// Builds the chest opening: the chest with its animation, the grid of cards, the flying copies and
// the collect button. The order of creation is also the drawing order, so the glow lies behind the
// chest and the flying copies over the grid.
GameObject* ShopScreensPrefab::BuildOpenCheastWindow(GameObject* parent) {
    auto* window = MakeWindow<OpenCheastWindow>(parent, "OpenCheastWindow", {0.05f, 0.03f, 0.1f, 0.88f});
    GameObject* root = window->GetGameObject();
    // The chest comes in low, hops up to where it bursts open over its shine.
    constexpr ui::Vector2 kChestShown{0, 380}, kChestOpen{0, 500};
    // Stands at the open position, not where the chest first appears, so the chest meets its glow
    // only after moving up.
    auto* shine = Picture("Shine", root, "sm_glow", {280, 280}, kChestOpen, false);
    shine->color = {1, 0.9f, 0.5f, 0.7f};
    shine->GetGameObject()->SetActive(false);
    window->cheast = Picture("Chest", root, "", {300, 248}, kChestShown, false);
    auto* anim = window->cheast->GetGameObject()->AddComponent<TweenAnimCheastOpen>();
    // The animation works on these same nodes, so it gets the chest, its glow and the starting
    // position here.
    anim->img = window->cheast;
    anim->shine = shine;
    anim->default_pos = kChestShown;
    window->cheast_anim = anim;
    window->cheast_target_position = kChestOpen;
    window->title = Label("Title", root, {900, 90}, {0, 700}, 58, "", TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    constexpr ui::Vector2 kGrid{0, -130};
    GameObject* grid = Node("Grid", root, {960, 1000}, kGrid);
    // The flying copies over the grid, in its coordinates: they start at the open chest.
    GameObject* flyers = Node("Flyers", root, {960, 1000}, kGrid);
    window->flyerCardRoot = flyers;
    // Turns the chest's position in the root into one inside the flyers' node, by taking off that
    // node's own offset: (0, 500) less (0, -130) gives (0, 630).
    window->startPositionCard = {kChestOpen.x - kGrid.x, kChestOpen.y - kGrid.y};
    for (int i = 0; i < kChestCardPlaces; ++i) {
        // The numbers centre a line of four: -345, -115, 115 and 345. A different m_CardsInLine
        // would need a different first x to stay centred.
        const float x = -345.f + 230.f * static_cast<float>(i % OpenCheastWindow::m_CardsInLine);
        const float y = 370.f - 250.f * static_cast<float>(i / OpenCheastWindow::m_CardsInLine);
        window->m_Cards.push_back(ChestCardView(grid, "Card_" + std::to_string(i), {x, y}, true));
        // Flyer i has the same coordinates as card i. Both parents have one size and position, so
        // these are also the spot where the flight has to end.
        window->m_Flyers.push_back(ChestCardView(flyers, "Flyer_" + std::to_string(i), {x, y}, false));
    }
    // Collecting is this window's way of closing, so the button is stored as the close button.
    window->m_CloseButton = TextButton("CollectButton", root, "button_green", {360, 110}, {0, -760}, ScreenHelpers::L("Shop_Chest_Collect"), 44);
    return root;
}

// Builds the chest storage: four rows, hidden until they are filled, and a label for when there is
// nothing to list. A whole row is the button that opens its chest.
GameObject* ShopScreensPrefab::BuildCheastStorageWindow(GameObject* parent) {
    auto* window = MakeWindow<CheastStorageWindow>(parent, "CheastStorageWindow");
    GameObject* root = window->GetGameObject();
    GameObject* p = Picture("Panel", root, "popup_plate", {900, 1000}, {0, 0}, true)->GetGameObject();
    Picture("Header", p, "sm_banner", {640, 100}, {0, 440}, false)->color = {0.95f, 0.55f, 0.2f, 1};
    Label("Title", p, {600, 80}, {0, 442}, 46, ScreenHelpers::L("Shop_Storage_Title"), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    window->m_CloseButton = CloseButton(p, {400, 450}, 90);
    window->m_Empty = Label("Empty", p, {700, 80}, {0, 0}, 38, ScreenHelpers::L("Shop_Storage_Empty"), ScreenPalette::kBrownBold)->GetGameObject();
    for (int i = 0; i < 4; ++i) {
        CheastStorageWindow::StoredCheast row;
        // Rows stand at 290, 90, -110 and -310, 200 apart for plates 190 tall. A fifth would reach
        // below the panel's lower edge at -500.
        GameObject* r = Picture("StoredCheast_" + std::to_string(i), p, "shop_card_wide", {800, 190}, {0, 290.f - 200.f * static_cast<float>(i)}, true)->GetGameObject();
        auto* button = r->AddComponent<ui::Button>();
        button->targetGraphic = r->GetComponent<ui::Image>();
        row.root = r;
        row.button = button;
        row.icon = Picture("Icon", r, "", {180, 150}, {-290, 0}, false);
        row.name = Label("Name", r, {380, 60}, {0, 20}, 38, "", TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, true});
        Label("Open", r, {380, 50}, {0, -40}, 30, ScreenHelpers::L("Shop_Storage_Tap"), kLeftDark);
        GameObject* badge = Picture("Notify", r, "notify_button", {80, 80}, {330, 50}, false)->GetGameObject();
        row.notify = badge;
        row.count = Label("Count", badge, {76, 60}, {}, 36, "");
        r->SetActive(false);
        // The row is stored last because the list takes a copy; references set on the local one
        // afterwards would not reach the window.
        window->m_Rows.push_back(row);
    }
    return root;
}

// Builds the gem top-up popup: the missing amount above, the pack that is offered below, and its
// price on the button. These three texts stay empty here because they depend on the payment that
// fell short.
GameObject* ShopScreensPrefab::BuildBuyDollarsWindow(GameObject* parent) {
    auto* window = MakeWindow<BuyDollarsWindow>(parent, "BuyDollarsWindow");
    GameObject* root = window->GetGameObject();
    GameObject* p = Picture("Panel", root, "popup_plate", {860, 760}, {0, 0}, true)->GetGameObject();
    Picture("Header", p, "sm_banner", {620, 100}, {0, 320}, false)->color = {0.3f, 0.56f, 0.88f, 1};
    Label("Title", p, {580, 80}, {0, 322}, 44, ScreenHelpers::L("Shop_TopUp_Title"), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    window->m_CloseButton = CloseButton(p, {380, 330}, 90);
    Label("NotEnoughText", p, {700, 60}, {0, 200}, 36, ScreenHelpers::L("Shop_TopUp_NotEnough"), ScreenPalette::kBrownBold);
    GameObject* missing = Node("Missing", p, {400, 80}, {0, 130});
    Picture("Gem", missing, "hard_currency", {64, 64}, {-90, 0}, false);
    window->not_enough_lbl = Label("Amount", missing, {240, 80}, {40, 0}, 52, "", ScreenPalette::kBrownBold);
    Label("OfferText", p, {700, 60}, {0, 40}, 36, ScreenHelpers::L("Shop_TopUp_Offer"), ScreenPalette::kBrownBold);
    Picture("Pack", p, "shop_gems_2", {200, 166}, {0, -80}, false);
    window->to_buy_lbl = Label("PackAmount", p, {300, 70}, {0, -190}, 50, "", ScreenPalette::kBrownBold);
    ui::Text* price = nullptr;
    window->m_BuyButton = TextButton("BuyButton", p, "button_green", {340, 100}, {0, -290}, "", 40, {}, &price);
    window->price_lbl = price;
    ui::Image* spinner = nullptr;
    // Shares the buy button's place and size, so the two can be exchanged. Its caption is empty
    // and it carries a spinner.
    window->m_BuyNoInternetButton = OfflineTwin("NoInternetButton", p, {340, 100}, {0, -290}, {.caption = "", .fontSize = 36, .spinnerSize = 64}, &spinner);
    window->m_LoadIcon = spinner;
    return root;
}

// Builds the shop's windows under one parent and returns the shop window. The parts come first and
// the links after them, since a link needs both ends. The opening is raised only once the other
// windows exist; any window added to the parent later would again lie over it.
ShopWindow* ShopScreensPrefab::Build(GameObject* windowsRoot, ChestsShopModule* chests) {
    auto* shop = BuildShopWindow(windowsRoot)->GetComponent<ShopWindow>();
    auto* open = BuildOpenCheastWindow(windowsRoot)->GetComponent<OpenCheastWindow>();
    auto* storage = BuildCheastStorageWindow(windowsRoot)->GetComponent<CheastStorageWindow>();
    // The result is not kept, because ShopScreensController opens this window through
    // BuyDollarsWindow::Show.
    BuildBuyDollarsWindow(windowsRoot);
    ShopBoostersPrefab::Build(windowsRoot, shop);
    shop->m_ChestsModule = chests;
    shop->m_OpenCheastWindow = open;
    // The shop and the storage share the one opening window instead of each having its own.
    storage->m_OpenWindow = open;
    // The opening shows over the storage and the shop.
    open->GetGameObject()->SetSiblingIndex(static_cast<int>(windowsRoot->GetChildCount()) - 1);
    // The controller gets an object of its own. On one of the windows, which start inactive, its
    // Update would not run while that window was closed, and shortages would go unnoticed.
    GameObject::Create("ShopScreensController")->AddComponent<ShopScreensController>();
    return shop;
}
