/*
 * Builds the object trees of the offer windows, shop cards, shop section and HUD button in code,
 * and stores their parts in the fields of the components that later fill them. Helpers in the
 * unnamed namespace make the pieces that recur: reward cells, the old price, the buy buttons, the
 * timer plate and the pack card. Positions are offsets within the parent with y pointing up, and
 * siblings added later lie over earlier ones. Prices, amounts and times start as empty texts, set
 * later through the stored references. Shop cards and the shop section start hidden.
 */
#include "screens/Offers/LimitedOffersScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Offers/LimitedOfferWindows.h"
#include "screens/Offers/SuperOfferButton.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;
using engine::Ref;

namespace {

const TextStyle kOfferInkPlain{ui::TextAlignment::Center, ScreenPalette::kOfferInk, false};
const TextStyle kOfferInkBoldLeft{ui::TextAlignment::Left, ScreenPalette::kOfferInk, true};
// Leaves a margin of 20 on each side of the 900 wide shop cards.
constexpr float kOfferPageWidth = 940;

// A reward cell: a card with the reward's picture and its amount under it.
OfferRewardView* RewardCell(GameObject* parent, const std::string& name, float size, ui::Vector2 pos, const char* back = "shop_chest_card") {
    // Everything scales with size. At 210 the icon is 130.2 high and centred at 21, so it ends at
    // -44.1, and the amount's box starts just below it at -46.2.
    GameObject* cell = Node(name, parent, {size, size}, pos);
    Picture("Back", cell, back, {size, size}, {}, false);
    auto* view = cell->AddComponent<OfferRewardView>();
    // The picture name is empty because the reward is not known yet; SetReward on the view
    // supplies the content.
    view->m_Image = Picture("Icon", cell, "", {size * 0.62f, size * 0.62f}, {0, size * 0.1f}, false);
    view->m_Text = Label("Amount", cell, {size - 10, size * 0.26f}, {0, -size * 0.35f}, size * 0.18f, "", ScreenPalette::kOfferInkBold);
    return view;
}

// The crossed-out price, hidden until there is one.
ui::Text* OldPrice(GameObject* parent, ui::Vector2 pos, float width, float fontSize) {
    // The text has to be a direct child of this node: the code that sets the price shows or hides
    // the text's parent, and so takes the strike line along.
    GameObject* old = Node("OldPrice", parent, {width, fontSize + 14}, pos);
    ui::Text* text = Label("Text", old, {width, fontSize + 14}, {}, fontSize, "", TextStyle{ui::TextAlignment::Center, {0.45f, 0.4f, 0.4f, 1}, true});
    // The line covers 80 percent of the box, 192 of a width of 240, and is added after the text so
    // that it crosses over it.
    Picture("Strike", old, "offer_strike", {width * 0.8f, 6}, {}, false);
    old->SetActive(false);
    return text;
}

// The window's buy button with its price, and the waiting button that stands in offline.
void BuyButtons(TimedOfferWindow* window, GameObject* panel, ui::Vector2 pos) {
    ui::Text* price = nullptr;
    // TextButton hands the caption's text back through its last argument; the caption starts empty
    // and becomes the price label.
    window->m_BuyButton = TextButton("BuyButton", panel, "button_green", {380, 120}, pos, "", 46, {}, &price);
    window->m_PriceText = price;
    ui::Image* spinner = nullptr;
    // Same size and place as the buy button, so switching between the two when the connection
    // changes does not move anything in the window.
    window->m_BuyNoInternetButton = OfflineTwin("NoInternetButton", panel, {380, 120}, pos, {.caption = ""}, &spinner);
    window->m_LoadIcon = spinner;
}

// Returns the label, not the plate, since callers only need to write the time. The label is inset
// by 8 at the sides and 2 above and below: a plate of 320 by 56 holds a text box of 304 by 52.
ui::Text* TimerPlate(GameObject* parent, ui::Vector2 pos, ui::Vector2 size, float fontSize) {
    GameObject* plate = Picture("Timer", parent, "shop_status_plate", size, pos, false)->GetGameObject();
    return Label("Text", plate, {size.x - 16, size.y - 4}, {}, fontSize, "", ScreenPalette::kWhiteBold);
}

// A card of the shop's fragment offers: picture, title, text, reward cells, countdown and button.
GameObject* OfferPackCard(GameObject* parent, const char* name, const char* icon, const char* title, const char* text, int rewards, bool withOldPrice) {
    GameObject* card = TopNode(name, parent, {900, 300});
    Picture("Back", card, "shop_card_wide", {900, 300}, {}, false);
    auto* pack = card->AddComponent<OfferShopPack>();
    auto* adapter = card->AddComponent<OfferShopCardAdapter>();
    // The adapter reaches the card only through this reference; while it is empty, its setters,
    // Show and Close do nothing.
    adapter->m_Pack = pack;
    Picture("Icon", card, icon, {210, 210}, {-330, 10}, false);
    Label("Title", card, {420, 56}, {-10, 105}, 38, ScreenHelpers::L(title), kOfferInkBoldLeft);
    Label("Description", card, {420, 60}, {-10, 55}, 26, ScreenHelpers::L(text), TextStyle{ui::TextAlignment::Left, ScreenPalette::kOfferInk, false});
    // Cells are 130 wide in steps of 145, which leaves gaps of 15: the first is centred at -130
    // and the second at 15.
    for (int i = 0; i < rewards; ++i)
        pack->m_RewardViews.push_back(RewardCell(card, "Reward_" + std::to_string(i), 130, {-130.f + 145.f * static_cast<float>(i), -62}));
    pack->m_TimerText = TimerPlate(card, {-330, -118}, {220, 44}, 26);
    ui::Text* price = nullptr;
    pack->m_Button = TextButton("BuyButton", card, "button_green", {240, 110}, {310, -50}, "", 38, {}, &price);
    pack->m_PriceText = price;
    // Without an old price the reference stays empty, and OfferShopCardAdapter::SetPrice then
    // skips switching the price's parent.
    pack->m_OldText = withOldPrice ? OldPrice(card, {310, 40}, 200, 30) : nullptr;
    // Hidden from the start, so that a card with no price, rewards or action yet is not seen in
    // the shop.
    card->SetActive(false);
    return card;
}

}  // namespace

GameObject* LimitedOffersScreensPrefab::BuildDragonWindow(GameObject* parent) {
    auto* window = PopupWindow<DragonSuperManagerOfferWindow>(parent, "DragonSuperManagerOfferWindow", kPopupDim);
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {860, 1240}, {}, true)->GetGameObject();
    // The banner's top edge meets the panel's: 560 plus half of 120 is 620, half of the panel's
    // 1240. The elemental and skin windows place theirs by the same sum, so a new panel height
    // needs a new offset here.
    Picture("Header", panel, "sm_banner", {660, 120}, {0, 560}, false)->color = {0.78f, 0.22f, 0.16f, 1};
    Label("Title", panel, {600, 96}, {0, 563}, 50, ScreenHelpers::L("DragonOffer_Title"), ScreenPalette::kWhiteBold);
    window->m_CloseButton = CloseButton(panel, {390, 580}, 96);
    // Added before the art so that the glow lies behind it.
    Picture("Shine", panel, "sm_glow", {520, 420}, {0, 300}, false)->color = {1, 0.6f, 0.3f, 0.6f};
    Picture("Art", panel, "dragon_offer_art", {440, 330}, {0, 300}, false);
    window->m_TimerText = TimerPlate(panel, {0, 110}, {320, 56}, 32);
    Label("Text", panel, {760, 100}, {0, 20}, 32, ScreenHelpers::L("DragonOffer_Text"), kOfferInkPlain);
    // The number of cells made here must equal the number of rewards passed to SetRewardsInfo,
    // which refuses any other count. Cells of 210 in steps of 240 leave gaps of 30, starting at
    // -240.
    for (int i = 0; i < kDragonRewards; ++i)
        window->m_RewardViews.push_back(RewardCell(panel, "Reward_" + std::to_string(i), 210, {-240.f + 240.f * static_cast<float>(i), -170}));
    // Sits in the gap between the cells, which end at -275, and the buy button, which starts at
    // -390; its own box reaches from -310 to -360.
    window->m_OldText = OldPrice(panel, {0, -335}, 240, 36);
    BuyButtons(window, panel, {0, -450});
    return window->GetGameObject();
}

// The only one of the three pack cards with an old price, and it takes its cell count from the
// same constant as the dragon window, so one reward list fits both.
GameObject* LimitedOffersScreensPrefab::BuildDragonShopCard(GameObject* parent) {
    return OfferPackCard(parent, "DragonShopOffer", "dragon_offer_art", "DragonOffer_Title", "DragonOffer_Card", kDragonRewards, true);
}
GameObject* LimitedOffersScreensPrefab::BuildSmallPackCard(GameObject* parent) {
    return OfferPackCard(parent, "SmallFragmentsOffer", "fragments_pack_small", "FragmentsOffer_Small_Title", "FragmentsOffer_Text", kPackRewards, false);
}
// Differs from the small pack in name, picture and title only; description and cell count are
// shared.
GameObject* LimitedOffersScreensPrefab::BuildBigPackCard(GameObject* parent) {
    return OfferPackCard(parent, "BigFragmentsOffer", "fragments_pack_big", "FragmentsOffer_Big_Title", "FragmentsOffer_Text", kPackRewards, false);
}

GameObject* LimitedOffersScreensPrefab::BuildElementalWindow(GameObject* parent) {
    auto* window = PopupWindow<ElementalOfferWindow>(parent, "ElementalOfferWindow", kPopupDim);
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {960, 1300}, {}, true)->GetGameObject();
    Picture("Header", panel, "sm_banner", {660, 120}, {0, 590}, false)->color = {0.25f, 0.45f, 0.8f, 1};
    Label("Title", panel, {600, 96}, {0, 593}, 50, ScreenHelpers::L("ElementalsOffer_Title"), ScreenPalette::kWhiteBold);
    window->m_CloseButton = CloseButton(panel, {440, 610}, 96);
    window->m_TimerText = TimerPlate(panel, {0, 480}, {320, 56}, 32);
    struct Look {
        IAppType product;
        const char* name;
        const char* art;
        ui::Color tint;
    };
    // The order counts: ElementalOfferWindow::SetPanels fills m_Panels by position and Init
    // overwrites each panel's product. Data given in another order would put one elemental's price
    // and rewards under another's name and art.
    const Look looks[] = {{IAppType::CaeruleusOffer, "ElementalsOffer_Caeruleus", "elemental_caeruleus", {0.3f, 0.55f, 0.95f, 1}},
                          {IAppType::ViridisOffer, "ElementalsOffer_Viridis", "elemental_viridis", {0.3f, 0.75f, 0.35f, 1}},
                          {IAppType::RuberOffer, "ElementalsOffer_Ruber", "elemental_ruber", {0.9f, 0.3f, 0.25f, 1}}};
    // The panels stand at -300, 0 and 300. Being 290 wide, they leave gaps of 10, and the outer
    // edges at 445 stay inside the window's half width of 480.
    for (int i = 0; i < 3; ++i) {
        const Look& look = looks[i];
        GameObject* node = Node(std::string("Panel_") + ToString(look.product), panel, {290, 720}, {-300.f + 300.f * static_cast<float>(i), 70});
        Picture("Back", node, "offer_block", {290, 720}, {}, false)->color = look.tint;
        auto* p = node->AddComponent<ElementalOfferPanel>();
        p->m_Type = look.product;
        Label("Name", node, {270, 60}, {0, 320}, 32, ScreenHelpers::L(look.name), ScreenPalette::kWhiteBold);
        Picture("Art", node, look.art, {190, 190}, {0, 190}, false);
        // The cells run downwards from y = 5 in steps of 165, so the second is centred at -160 and
        // there is a gap of 15 between cells of 150.
        for (int c = 0; c < kElementalCells; ++c)
            p->m_Cells.push_back(RewardCell(node, "Reward_" + std::to_string(c), 150, {0, 5.f - 165.f * static_cast<float>(c)}));
        // The node wraps the buy button so that Init can hide button and price with one switch.
        // The bought plate takes the same place, and only one of the two is shown after Init.
        GameObject* open = Node("DontBuyInfo", node, {270, 110}, {0, -295});
        ui::Text* price = nullptr;
        p->m_PurchaseButton = TextButton("BuyButton", open, "button_green", {250, 100}, {}, "", 36, {}, &price);
        p->m_TextPrice = price;
        p->m_DontBuyInfo = open;
        GameObject* bought = Picture("BuyInfo", node, "shop_status_plate", {250, 80}, {0, -295}, false)->GetGameObject();
        Label("Text", bought, {240, 70}, {}, 32, ScreenHelpers::L("ElementalsOffer_Bought"), ScreenPalette::kWhiteBold);
        p->m_BuyInfo = bought;
        // Matches the not-bought look until Init brings the real state; otherwise the plate would
        // cover the buy button.
        bought->SetActive(false);
        window->m_Panels.push_back(p);
    }
    // Spans -350 to -550, clear of the three panels above, which end at -290, and of the window's
    // lower edge at -650.
    GameObject* all = Node("Panel_SetElementals", panel, {880, 200}, {0, -450});
    Picture("Back", all, "offer_block", {880, 200}, {}, false)->color = {0.55f, 0.35f, 0.75f, 1};
    // Gets no bought or not-bought nodes, because SetPanels hides the whole panel once the set is
    // bought. It has no reward cells either, so rewards in its data are not displayed.
    auto* last = all->AddComponent<ElementalOfferPanel>();
    last->m_Type = IAppType::SetElementals;
    Label("Name", all, {500, 140}, {-170, 0}, 34, ScreenHelpers::L("ElementalsOffer_All"), TextStyle{ui::TextAlignment::Left, ScreenPalette::kWhite, true});
    ui::Text* price = nullptr;
    last->m_PurchaseButton = TextButton("BuyButton", all, "button_green", {300, 110}, {260, 0}, "", 40, {}, &price);
    last->m_TextPrice = price;
    window->m_LastPanel = last;
    return window->GetGameObject();
}

GameObject* LimitedOffersScreensPrefab::BuildElementalShopPanel(GameObject* parent) {
    GameObject* card = TopNode("ElementalsShopOfferPanel", parent, {900, 260});
    Picture("Back", card, "shop_card_wide", {900, 260}, {}, false);
    auto* panel = card->AddComponent<ElementalsShopOfferPanelController>();
    // The pictures overlap on purpose of space: 130 wide in steps of 95, each covers 35 of the one
    // before. Their centres are -370, -275 and -180, so the group is centred over the timer plate
    // at -275.
    for (int i = 0; i < 3; ++i) {
        const char* arts[] = {"elemental_caeruleus", "elemental_viridis", "elemental_ruber"};
        Picture(std::string("Art_") + std::to_string(i), card, arts[i], {130, 130}, {-370.f + 95.f * static_cast<float>(i), 20}, false);
    }
    Label("Title", card, {380, 56}, {20, 70}, 38, ScreenHelpers::L("ElementalsOffer_Title"), kOfferInkBoldLeft);
    Label("Description", card, {380, 60}, {20, 15}, 26, ScreenHelpers::L("ElementalsOffer_Card"), TextStyle{ui::TextAlignment::Left, ScreenPalette::kOfferInk, false});
    panel->m_TimerText = TimerPlate(card, {-275, -90}, {260, 46}, 28);
    // Has a fixed caption instead of a price, as this button runs the info action given to Show
    // and sells nothing itself.
    panel->m_InfoButton = TextButton("InfoButton", card, "button_orange", {240, 110}, {310, -20}, ScreenHelpers::L("Offer_Banner_Info"), 36);
    // ElementalsShopOfferPanelController::Show switches it on once there is a timer, and Hide
    // switches it off again.
    card->SetActive(false);
    return card;
}

GameObject* LimitedOffersScreensPrefab::BuildSkinOfferWindow(GameObject* parent) {
    auto* window = PopupWindow<SkinOffer>(parent, "SkinOffer", kPopupDim);
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {820, 1080}, {}, true)->GetGameObject();
    Picture("Header", panel, "sm_banner", {640, 120}, {0, 480}, false)->color = {0.2f, 0.6f, 0.55f, 1};
    Label("Title", panel, {580, 96}, {0, 483}, 48, ScreenHelpers::L("SkinOffer_Title"), ScreenPalette::kWhiteBold);
    window->m_CloseButton = CloseButton(panel, {370, 500}, 96);
    Picture("Shine", panel, "sm_glow", {480, 420}, {0, 230}, false)->color = {0.6f, 1, 0.9f, 0.6f};
    Picture("Art", panel, "skin_offer_art", {360, 360}, {0, 230}, false);
    window->m_TimerText = TimerPlate(panel, {0, 20}, {320, 56}, 32);
    Label("Text", panel, {720, 150}, {0, -110}, 32, ScreenHelpers::L("SkinOffer_Text"), kOfferInkPlain);
    // Overlaps the lower right corner of the art, which ends at x = 180 and y = 50, while the
    // badge starts at x = 170 and y = 72. It is added later and so lies on top.
    Picture("Badge", panel, "offer_shield", {200, 96}, {270, 120}, false);
    // A fixed text, not a localized key and not taken from the offer's data, so a change of the
    // bonus has to be made here by hand.
    Label("BadgeText", panel, {190, 90}, {270, 120}, 34, "+60%", ScreenPalette::kWhiteBold);
    BuyButtons(window, panel, {0, -330});
    return window->GetGameObject();
}

ShopFragmentsGroup* LimitedOffersScreensPrefab::BuildShopFragmentsGroup(ShopWindow* shop) {
    // The new section is placed relative to the first one, so a shop without sections gives
    // nullptr and stays unchanged. Callers have to expect that result.
    if (!shop || shop->m_Sections.empty()) return nullptr;
    // The first section is used only to find the page object that holds the sections, which
    // becomes the new section's parent.
    ui::RectTransform* offers = shop->m_Sections.front().second.Get();
    GameObject* content = offers ? offers->GetGameObject()->GetParent() : nullptr;
    if (!content) return nullptr;
    GameObject* section = TopNode("Fragments", content, {kOfferPageWidth, ShopFragmentsGroup::kHeading});
    GameObject* banner = Picture("Heading", section, "shop_section_banner", {620, 70}, {}, false)->GetGameObject();
    // Anchored to the top centre, so the heading keeps its distance from the section's upper edge
    // when the section's height changes. The position is set afterwards because it is measured
    // from the anchors.
    banner->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -45});
    Label("Title", banner, {600, 60}, {}, 40, ScreenHelpers::L("Shop_Section_Fragments"), ScreenPalette::kWhiteBold);
    GameObject* cards = TopNode("Cards", section, {kOfferPageWidth, ShopFragmentsGroup::kHeading});
    // There are no cards yet; ShopFragmentsGroup::UpdateLayout shows the section once it has
    // counted some.
    section->SetActive(false);
    // Right after the store's offers.
    shop->m_Sections.insert(shop->m_Sections.begin() + 1, {ShopTabs::Fragments, Ref<ui::RectTransform>(section->GetComponent<ui::RectTransform>())});
    // The group sits on an object of its own, not on the section it switches on and off, so hiding
    // an empty section does not deactivate the group with it.
    auto* group = GameObject::Create("ShopFragmentsGroup")->AddComponent<ShopFragmentsGroup>();
    group->m_ShopWindow = shop;
    // Cards are to be made under this node, which FragmentsGroup() hands out, so the heading is
    // kept apart from them.
    group->m_Content = cards;
    group->m_Section = section->GetComponent<ui::RectTransform>();
    return group;
}

SuperOfferButton* LimitedOffersScreensPrefab::BuildSuperOfferButton(GameObject* hudCanvas) {
    if (!hudCanvas) return nullptr;
    // The left edge, below the side buttons and the first shaft, above the new-shaft button's row.
    const ui::Vector2 size{280, 120};
    GameObject* root = Node("SuperOfferButton", hudCanvas, size);
    auto* rect = root->GetComponent<ui::RectTransform>();
    // Fixed to the top left corner with the pivot on the left edge: x = 0 touches the canvas's
    // edge, and y = -1330 counts down from its top, so the 120 high button covers 1270 to 1390
    // below it.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, -1330});
    // Under the developer panel, which opens over the HUD.
    if (GameObject* developer = hudCanvas->Find("DebugPanel")) root->SetSiblingIndex(developer->GetSiblingIndex());
    auto* widget = root->AddComponent<SuperOfferButton>();
    // A small margin from the edge once shown.
    GameObject* right = Node("RightRect", root, {12, 0});
    widget->right_rect = right->GetComponent<ui::RectTransform>();
    GameObject* panel = Node("Panel", root, size);
    auto* panelRect = panel->GetComponent<ui::RectTransform>();
    panelRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    panelRect->SetPivot({0, 0.5f});
    // Pushed left by its full width of 280, the panel covers -280 to 0 and starts just outside the
    // canvas. The root stays in place; only this rect, stored in rect_to_hide, is off the edge.
    panelRect->SetAnchoredPosition({-size.x, 0});
    widget->rect_to_hide = panelRect;
    // A child of the panel, so that pictures, text and tap area move together with it.
    ui::Button* button = ImageButton("Button", panel, "offer_block", size, {});
    if (auto* image = button->GetGameObject()->GetComponent<ui::Image>()) image->color = {0.55f, 0.35f, 0.75f, 1};
    widget->superOfferButton = button;
    const char* arts[] = {"elemental_caeruleus", "elemental_viridis", "elemental_ruber"};
    // Pictures of 60 in steps of 62 stand at -62, 0 and 62. Raised by 22 they end at -8, just
    // above the label's box, which starts at -11.
    for (int i = 0; i < 3; ++i)
        Picture(std::string("Art_") + std::to_string(i), button->GetGameObject(), arts[i], {60, 60}, {-62.f + 62.f * static_cast<float>(i), 22}, false);
    Label("Text", button->GetGameObject(), {260, 46}, {0, -34}, 28, ScreenHelpers::L("SuperOffer_Button"), ScreenPalette::kWhiteBold);
    return widget;
}
