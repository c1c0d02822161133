/*
 * Builds the offer screens in code: each method creates a tree of nodes and hands its parts to the
 * window or view component through public references, leaving sprites and texts empty where an
 * offer supplies them. The two description windows share BuildOfferPanel and BuildBuyPanel, which
 * fill the references of their base, OfferOverviewWindow. Positions are offsets from the parent's
 * centre with y upwards, so a panel 1560 high runs from -780 to 780; the HUD slider is anchored to
 * a corner instead. Build makes the windows and the OfferWindows object, while banners and the
 * slider have separate calls that take their own parent.
 */
#include "screens/Offers/OffersScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Offers/OfferWindows.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;
using engine::Ref;

namespace {

// The offer's background, head and icon inside `panel` (size `size`); the title ribbon at
// `headY`, the icon at `iconY`.
void BuildBackPart(BackPartWindow& back, GameObject* panel, ui::Vector2 size, float headY, float iconY, float iconSize) {
    // The image and its gradient component sit on one object, and the back part holds a reference
    // to each; the same goes for the overlay below.
    ui::Image* body = Picture("Back", panel, "offer_panel", size, {}, true);
    back.m_BackImage = body;
    back.m_Back = body->GetGameObject()->AddComponent<UIGradient>();
    // The overlay covers the lower part of the panel: at 940 by 1560 it is 916 by 858, centred
    // 327.6 below the middle, and so runs from about -757 to 101.
    ui::Image* overlay = Picture("Gradient", panel, "offer_gradient", {size.x - 24, size.y * 0.55f}, {0, -size.y * 0.21f}, false);
    back.m_GradientImage = overlay;
    back.m_BackGradient = overlay->GetGameObject()->AddComponent<UIGradient>();
    back.m_Pattern = Picture("Pattern", panel, "", {size.x - 24, size.y - 24}, {}, false);
    back.m_MainIcon = Picture("MainIcon", panel, "", {iconSize, iconSize}, {0, iconY}, false);
    ui::Image* ribbon = Picture("Ribbon", panel, "offer_ribbon", {size.x - 120, 130}, {0, headY}, false);
    back.m_Ribbon = ribbon;
    back.m_TitleText = Label("Title", ribbon->GetGameObject(), {size.x - 260, 100}, {0, 6}, 50, "", ScreenPalette::kWhiteBold);
    // Hangs 100 below the ribbon's centre. With headY 700 the ribbon covers 635 to 765 and the
    // timer 574 to 626, which leaves 9 between them.
    GameObject* timer = Picture("Timer", panel, "shop_status_plate", {300, 52}, {0, headY - 100}, false)->GetGameObject();
    back.m_TimerRoot = timer;
    back.m_TimerText = Label("Text", timer, {280, 48}, {}, 32, "", ScreenPalette::kWhiteBold);
    timer->SetActive(false);
}

// Serves both the main block and the sub-blocks. The outline is 12 larger than the fon in each
// direction, which leaves a rim of 6 showing around it.
MainDescription* BuildBlock(GameObject* parent, const std::string& name, ui::Vector2 size, ui::Vector2 pos, float logoSize, float fontSize) {
    GameObject* root = Node(name, parent, size, pos);
    auto* block = root->AddComponent<MainDescription>();
    block->m_Outline = Picture("Outline", root, "offer_block", {size.x + 12, size.y + 12}, {}, false);
    block->m_Fon = Picture("Fon", root, "offer_block", size, {}, false);
    // Only an empty root is made for the logo, because the picture depends on the offer; the size
    // is stored next to it for whatever builds the logo there.
    block->m_LogoSize = logoSize;
    block->m_LogoRoot = Node("Logo", root, {logoSize, logoSize}, {-size.x / 2 + logoSize / 2 + 20, 0});
    // The 70 is made of 20 left of the logo, 20 between logo and text, and 30 at the right edge.
    // In the main block, 860 wide with a logo of 180, the logo spans -410 to -230 and the text,
    // 610 wide and centred at 95, spans -210 to 400. Change these offsets together, or the columns
    // overlap.
    const float textWidth = size.x - logoSize - 70;
    const float textX = -size.x / 2 + logoSize + 40 + textWidth / 2;
    block->m_DescriptionText = Label("Description", root, {textWidth, size.y - 60}, {textX, 18}, fontSize, "", ScreenPalette::kWhiteBoldLeft);
    block->m_AmountText = Label("Amount", root, {textWidth, 50}, {textX, -size.y / 2 + 32}, fontSize + 4, "", ScreenPalette::kWhiteBoldLeft);
    // The shield sticks out of the top right corner: on the 860 by 250 block it reaches x 445
    // against an edge of 430, and y 158 against 125.
    GameObject* shield = Picture("Shield", root, "offer_shield", {190, 86}, {size.x / 2 - 80, size.y / 2 - 10}, false)->GetGameObject();
    block->m_Shield = shield;
    block->m_ShieldText = Label("Text", shield, {176, 80}, {}, 24, "", ScreenPalette::kWhiteBold);
    shield->SetActive(false);
    return block;
}

// The window's panel of `size`: its back part (see BuildBackPart) and the corner cross at `closeAt`.
GameObject* BuildOfferPanel(OfferOverviewWindow* window, ui::Vector2 size, float headY, float iconY, float iconSize, ui::Vector2 closeAt) {
    GameObject* panel = Node("Panel", window->GetGameObject(), size, {0, 0});
    BuildBackPart(window->m_BackWindow, panel, size, headY, iconY, iconSize);
    ui::Button* close = CloseButton(panel, closeAt, 96);
    window->m_CloseButton = close;
    // The window keeps the button and the back part keeps the same object's picture, so replacing
    // the cross means setting both references.
    window->m_BackWindow.m_CloseButtonImage = close->GetGameObject()->GetComponent<ui::Image>();
    return panel;
}

// The buy button with its price, the crossed-out old price and the shield, around `y`.
void BuildBuyPanel(GameObject* panel, float y, float width, OfferOverviewWindow* window) {
    ui::Text* caption = nullptr;
    // TextButton returns its caption label through the last argument, and that label becomes the
    // price text.
    window->m_BuyButton = TextButton("BuyButton", panel, "button_green", {380, 120}, {0, y}, "", 46, {}, &caption);
    window->m_PriceText = caption;
    // The old price and the shield are centred 140 in from the panel's sides, with the button
    // between them. At width 940 the old price ends at -230, the button spans -190 to 190 and the
    // shield starts at 225. At width 900 those gaps of 40 and 35 shrink to 20 and 15, so a much
    // narrower panel would make the parts collide.
    GameObject* old = Node("OldPrice", panel, {200, 60}, {-width / 2 + 140, y});
    ui::Text* oldText = Label("Text", old, {200, 60}, {}, 36, "", TextStyle{ui::TextAlignment::Center, {0.85f, 0.85f, 0.85f, 1}, true});
    Picture("Strike", old, "offer_strike", {180, 8}, {}, false);
    // The window gets the inner text, but the object switched off is its parent, so that the
    // strike line hides together with the price.
    window->m_OldPriceText = oldText;
    old->SetActive(false);
    GameObject* badge = Picture("Shield", panel, "offer_shield", {210, 100}, {width / 2 - 140, y + 10}, false)->GetGameObject();
    window->m_BuyBottomShield = badge;
    window->m_BuyBottomTextShield = Label("Text", badge, {196, 92}, {}, 26, "", ScreenPalette::kWhiteBold);
    badge->SetActive(false);
}

}  // namespace

GameObject* OffersScreensPrefab::BuildOverviewWindow(GameObject* parent) {
    auto* window = PopupWindow<OverviewInappWindow>(parent, "OverviewInappWindow");
    const ui::Vector2 size{940, 1560};
    GameObject* panel = BuildOfferPanel(window, size, 700, 470, 280, {420, 730});

    window->m_MainDescription = BuildBlock(panel, "MainDescription", {860, 250}, {0, 190}, 180, 36);
    // Blocks 150 high at steps of 170 leave gaps of 20: slot 0 is centred at -40 and slot 1 at
    // -210, filling 35 down to -285. A third slot would be centred at -380 and run into the bottom
    // text, which starts at -375.
    for (int i = 0; i < kSubDescriptionSlots; ++i)
        window->m_SubMainDescription.emplace_back(
            BuildBlock(panel, "SubDescription_" + std::to_string(i), {860, 150}, {0, -40.f - 170.f * static_cast<float>(i)}, 110, 32));

    // The super-manager block, over the sub-blocks' place: an offer that sells a manager has none.
    GameObject* managerRoot = Node("ManagerDescription", panel, {860, 320}, {0, -120});
    auto* manager = managerRoot->AddComponent<ManagerMainDescription>();
    manager->m_Outline = Picture("Outline", managerRoot, "offer_block", {872, 332}, {}, false);
    manager->m_Fon = Picture("Fon", managerRoot, "offer_block", {860, 320}, {}, false);
    manager->m_PortraitBack = Picture("PortraitBack", managerRoot, "", {200, 200}, {-310, 10}, false);
    manager->m_PortraitImage = Picture("Portrait", managerRoot, "", {180, 180}, {-310, 10}, false);
    manager->m_IconTypeImage = Picture("Type", managerRoot, "", {60, 60}, {-230, 90}, false);
    manager->m_LevelBackImage = Picture("LevelBack", managerRoot, "shop_status_plate", {150, 44}, {-310, -115}, false);
    manager->m_LevelText = Label("Level", managerRoot, {140, 40}, {-310, -115}, 28, "", ScreenPalette::kWhiteBold);
    // The text column is 560 wide and centred at 110, so it starts at -170, clear of the type icon
    // that ends at -200.
    manager->m_NameManager = Label("Name", managerRoot, {560, 56}, {110, 110}, 38, "", ScreenPalette::kWhiteBoldLeft);
    manager->m_ZoneManager = Label("Zone", managerRoot, {560, 44}, {110, 60}, 30, "", ScreenPalette::kWhiteBoldLeft);
    manager->m_DescriptionManager = Label("Description", managerRoot, {560, 120}, {110, -40}, 28, "", ScreenPalette::kWhiteBoldLeft);
    manager->m_LableDescription = Label("Label", managerRoot, {560, 40}, {110, -125}, 28, "", ScreenPalette::kWhiteBoldLeft);
    managerRoot->SetActive(false);

    // Covers 30 down to -270, the same area as the sub-blocks and the manager block, so showing it
    // along with either would put one over the other.
    GameObject* rewardsRoot = Node("RewardDescription", panel, {860, 300}, {0, -120});
    auto* rewards = rewardsRoot->AddComponent<RewardDescription>();
    rewards->m_Back = Picture("Back", rewardsRoot, "offer_block", {860, 300}, {}, false);
    rewards->m_Title = Picture("TitleBack", rewardsRoot, "offer_ribbon", {500, 70}, {0, 130}, false);
    // Both references point to the one ribbon picture, so a colour set through either changes the
    // same image and the later one wins.
    rewards->m_Outline = rewards->m_Title;
    rewards->m_TitleText = Label("Title", rewardsRoot, {480, 60}, {0, 132}, 34, "", ScreenPalette::kWhiteBold);
    rewards->m_SubDescription = Label("Description", rewardsRoot, {820, 44}, {0, -125}, 28, "", ScreenPalette::kWhiteBold);
    for (int i = 0; i < kAwardTiles; ++i) {
        OfferAwardTile tile;
        // Tiles 180 wide at steps of 200 are centred at -300, -100, 100 and 300, so the row spans
        // -390 to 390 in a block that ends at 430. A fifth would be centred at 500, outside it, so
        // raising kAwardTiles needs new spacing too.
        GameObject* t = Node("Award_" + std::to_string(i), rewardsRoot, {180, 180}, {-300.f + 200.f * static_cast<float>(i), 0});
        tile.root = t;
        tile.back = Picture("Back", t, "shop_chest_card", {180, 180}, {}, false);
        tile.icon = Picture("Icon", t, "", {120, 120}, {0, 18}, false);
        tile.amount = Label("Amount", t, {170, 44}, {0, -64}, 30, "", ScreenPalette::kOfferInkBold);
        rewards->m_Awards.push_back(tile);
    }
    rewardsRoot->SetActive(false);

    GameObject* bottomRoot = Node("BottomDescription", panel, {860, 90}, {0, -420});
    auto* bottom = bottomRoot->AddComponent<BottomDescription>();
    bottom->m_DescriptionText = Label("Text", bottomRoot, {860, 90}, {}, 32, "", ScreenPalette::kWhiteBold);
    bottomRoot->SetActive(false);
    window->m_BottomDescription = bottom;
    window->m_RewardDescription = rewards;
    window->m_MainManagerMainDescription = manager;

    // Added before the buy panel, which is centred at the same -655, so that the button and prices
    // come after the plate they sit on.
    window->m_BottomPanel = Picture("BottomPanel", panel, "offer_bottom_panel", {size.x - 24, 230}, {0, -655}, false);
    BuildBuyPanel(panel, -655, size.x, window);
    return window->GetGameObject();
}

GameObject* OffersScreensPrefab::BuildSmartOfferWindow(GameObject* parent) {
    auto* window = PopupWindow<SmartOfferWindow>(parent, "SmartOfferWindow");
    const ui::Vector2 size{900, 1080};
    GameObject* panel = BuildOfferPanel(window, size, 470, 210, 300, {400, 500});
    // The outline leaves a rim of 10 around the fon. Only the outline is kept by the window, which
    // recolours it for each offer; the fon's colour is fixed here.
    window->m_Outline = Picture("Outline", panel, "offer_block", {820, 250}, {0, -110}, false);
    Picture("Fon", panel, "offer_block", {800, 230}, {0, -110}, false)->color = {0.12f, 0.1f, 0.2f, 0.55f};
    // Left empty on purpose: SmartOfferWindow::SetSettings builds the template named by the offer
    // inside it.
    window->m_Content = Node("Content", panel, {780, 220}, {0, -110});
    BuildBuyPanel(panel, -400, size.x, window);
    ui::Image* spinner = nullptr;
    // Has the same size and centre as the buy button, 380 by 120 at -400, because one stands in
    // for the other depending on the connection. Move or resize them together.
    window->m_BuyNoInternetButton = OfflineTwin("NoInternetButton", panel, {380, 120}, {0, -400}, {.caption = ""}, &spinner);
    window->m_LoadIcon = spinner;
    return window->GetGameObject();
}

GameObject* OffersScreensPrefab::BuildRewardOfferWindow(GameObject* parent) {
    auto* window = PopupWindow<RewardOfferWindow>(parent, "RewardOfferWindow");
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {820, 860}, {}, true)->GetGameObject();
    Picture("Header", panel, "sm_banner", {620, 110}, {0, 370}, false)->color = {0.35f, 0.75f, 0.35f, 1};
    Label("Title", panel, {580, 90}, {0, 372}, 48, ScreenHelpers::L("RewardOffer_Title"), ScreenPalette::kWhiteBold);
    Picture("Shine", panel, "sm_glow", {460, 460}, {0, 90}, false)->color = {1, 0.9f, 0.5f, 0.7f};
    window->m_Art = Picture("Art", panel, "", {320, 320}, {0, 90}, false);
    window->m_Description = Label("Description", panel, {740, 110}, {0, -170}, 42, "", ScreenPalette::kOfferInkBold);
    // Collecting is also how this window closes: there is no corner cross, so m_CloseButton must
    // point here for AtInit to bind it.
    window->m_CloseButton = TextButton("CollectButton", panel, "button_green", {360, 120}, {0, -320}, ScreenHelpers::L("RewardOffer_Collect"), 44);
    return window->GetGameObject();
}

GameObject* OffersScreensPrefab::BuildRewardMineWindow(GameObject* parent) {
    auto* window = PopupWindow<RewardMineWindow>(parent, "RewardMineWindow");
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {820, 800}, {}, true)->GetGameObject();
    window->m_Art = Picture("Art", panel, "", {360, 300}, {0, 110}, false);
    window->m_Title = Label("Title", panel, {740, 110}, {0, -140}, 44, "", ScreenPalette::kOfferInkBold);
    window->m_CloseButton = TextButton("CloseButton", panel, "button_green", {320, 110}, {0, -290}, ScreenHelpers::L("RewardOffer_Collect"), 42);
    return window->GetGameObject();
}

OfferBannerExtension* OffersScreensPrefab::BuildBanner(GameObject* parent, const std::string& place, engine::Vector2 pos) {
    GameObject* root = Node("OfferBanner", parent, {860, 160}, {pos.x, pos.y});
    auto* banner = root->AddComponent<OfferBannerExtension>();
    // OfferWindows::FindBanners compares this string exactly. Banners may share a place, and all
    // of them are returned.
    banner->m_Place = place;
    banner->m_Outline = Picture("Outline", root, "offer_block", {872, 172}, {}, false);
    banner->m_Shadow = Picture("Shadow", root, "offer_block", {860, 160}, {}, false);
    banner->m_Pattern = Picture("Pattern", root, "", {840, 140}, {}, false);
    banner->m_Description = Label("Description", root, {560, 90}, {-120, 20}, 34, "", ScreenPalette::kWhiteBoldLeft);
    GameObject* coin = Node("Coin", root, {200, 56}, {-110, -46});
    banner->m_IconCoin = Picture("Icon", coin, "", {50, 50}, {-70, 0}, false);
    banner->m_CountCoin = Label("Count", coin, {140, 56}, {30, 0}, 34, "", ScreenPalette::kWhiteBoldLeft);
    banner->m_CoinObject = coin;
    coin->SetActive(false);
    banner->m_InfoButton = TextButton("InfoButton", root, "button_orange", {220, 100}, {300, 0}, ScreenHelpers::L("Offer_Banner_Info"), 36);
    // The text keys follow from the place: "Shop" gives "Offer_Banner_Shop" and
    // "Offer_Banner_Shop_Sub", so a new place needs texts under both keys.
    banner->m_DescriptionSmartOfferMainKey = "Offer_Banner_" + place;
    banner->m_DescriptionSmartOfferSubKey = "Offer_Banner_" + place + "_Sub";
    root->SetActive(false);
    return banner;
}

ButtonSlider* OffersScreensPrefab::BuildHudSlider(GameObject* hudCanvas) {
    // Under the top row, left of the side notifications down the right edge.
    GameObject* root = Node("OfferSlider", hudCanvas, {230, 120});
    auto* rect = root->GetComponent<ui::RectTransform>();
    // Both anchors at (1, 1) tie the slider to the canvas's top right corner, so the offset of 253
    // left and 334 down is measured from there at any canvas size.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetAnchoredPosition({-253, -334});
    // The whole carousel takes the taps; the views only draw.
    auto* hit = root->AddComponent<ui::Image>();
    hit->sprite = "white";
    // With alpha 0 the image is invisible but remains the carousel's tap area.
    hit->color = {1, 1, 1, 0};
    root->AddComponent<ui::RectMask2D>();
    auto* slider = root->AddComponent<ButtonSlider>();
    // The side positions are one root width, 230, from the centre. A view 220 wide parked at -230
    // spans -340 to -120, past the mask's edge at -115, so it is fully clipped until it slides in.
    // A wider view or a shorter step would leave a strip of it visible.
    slider->m_Center = {0, 0};
    slider->m_Left = {-230, 0};
    slider->m_Right = {230, 0};
    slider->m_AdditionalView = Picture("AdditionalView", root, "", {220, 110}, slider->m_Left, false);
    slider->m_CurrentView = Picture("CurrentView", root, "", {220, 110}, {}, false);
    GameObject* timer = Picture("Timer", root, "shop_status_plate", {170, 34}, {0, -40}, false)->GetGameObject();
    slider->m_TimerPanel = timer;
    slider->m_TimerText = Label("Text", timer, {160, 32}, {}, 24, "", ScreenPalette::kWhiteBold);
    timer->SetActive(false);
    slider->m_LeftButton = ImageButton("LeftArrow", root, "offer_arrow_left", {34, 60}, {-96, 0});
    slider->m_RightButton = ImageButton("RightArrow", root, "offer_arrow_right", {34, 60}, {96, 0});
    slider->m_LeftButton->GetGameObject()->SetActive(false);
    slider->m_RightButton->GetGameObject()->SetActive(false);
    root->SetActive(false);
    return slider;
}

void OffersScreensPrefab::Build(GameObject* windowsRoot) {
    BuildOverviewWindow(windowsRoot);
    BuildSmartOfferWindow(windowsRoot);
    BuildRewardOfferWindow(windowsRoot);
    BuildRewardMineWindow(windowsRoot);
    // OfferWindows looks the windows up on each call, so it needs no references to those built
    // above.
    GameObject::Create("OfferWindows")->AddComponent<OfferWindows>();
}
