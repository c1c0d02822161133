/*
 * Builds the object trees of the offline-income windows in code and wires their parts into the
 * window components. Texts and sprites left empty here are placeholders that the components fill
 * at run time. Build is the entry that makes both windows and the coins' canvas, and it alone
 * connects the canvas to the collection window's coin animation. The two windows share VideoButton
 * for their video buttons, and BuildRow serves as the row template of the instant-collection list.
 */
#include "screens/CollectMoney/CollectMoneyScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Views/ADSButton.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Offers/OffersScreensPrefab.h"
#include "shop/Offers/IOfferBanner.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Dark text on the light panels; button texts are white.
constexpr TextStyle kWarmInkText{.color = ScreenPalette::kWarmInk};
constexpr TextStyle kWarmInkLeft{.alignment = ui::TextAlignment::Left, .color = ScreenPalette::kWarmInk};
constexpr TextStyle kWarmInkRight{.alignment = ui::TextAlignment::Right, .color = ScreenPalette::kWarmInk};

// A button with the video sign on its left and a text beside it; while no video can be had
// the button greys out and a loader turns in place of the sign.
ui::Text* VideoButton(const char* name, GameObject* parent, const char* sprite, ui::Vector2 pos, const std::string& text, ui::Button** made) {
    *made = ImageButton(name, parent, sprite, {440, 130}, pos);
    GameObject* object = (*made)->GetGameObject();
    auto* ads = object->AddComponent<ADSButton>();
    ads->btn = *made;
    ads->open_sprite = sprite;
    ads->locked_sprite = "button_grey";
    ui::Image* sign = Picture("Video", object, "barrier_video", {80, 80}, {-160, 0});
    // The sign and the loader lie over the button, so they are taken out of raycasts to leave the
    // tap to it.
    sign->raycastTarget = false;
    ads->open_part = sign->GetGameObject();
    ui::Image* loader = Picture("Loading", object, "shop_spinner", {70, 70}, {-160, 0});
    loader->raycastTarget = false;
    ads->loading = loader;
    // The loader is registered twice: as the picture that turns and as the part belonging to the
    // locked state.
    ads->lock_part = loader->GetGameObject();
    // Measured from centres, the sign covers x from -200 to -120 and the text from -120 to 200, so
    // they meet without overlapping inside the 440 wide button.
    return Label("Text", object, {320, 110}, {40, 0}, 40, text);
}

}  // namespace

// Two states of equal size lie on the same spot of the panel: start_state with the plain amount
// and the video button, end_state with the multiplied amount. The window shows one at a time,
// while the title, time and collect button belong to the panel and stay in both.
GameObject* CollectMoneyScreensPrefab::BuildCollectWindow(GameObject* parent) {
    GameObject* root = PopupRoot("CollectMoneyWindow", parent);
    GameObject* panel = Picture("Panel", root, "popup_plate", {920, 1180})->GetGameObject();
    auto* window = root->AddComponent<CollectMoneyWindow>();
    Label("Title", panel, {820, 90}, {0, 460}, 60, TextLocalizer::Localize("CollectMoney_Title"), kWarmInkText);
    Label("Away", panel, {820, 60}, {0, 380}, 40, TextLocalizer::Localize("CollectMoney_Away"), kWarmInkText);
    window->time_lbl = Label("Time", panel, {820, 70}, {0, 318}, 48, {}, kWarmInkText);
    window->eventIcons = Picture("ResourceIcon", panel, "", {90, 90}, {300, 318});
    // Created without a sprite; SetLocation activates it only when the location has a picture to
    // show.
    window->eventIcons->raycastTarget = false;
    // The fallback for the heap of gold when the location gives no sprite name.
    window->DefaultSpriteGold = "lot_of_money_island1";

    GameObject* start = Node("start_state", panel, {920, 800}, {0, -20});
    window->start_state = start;
    window->goldImage = Picture("Gold", start, "", {384, 288}, {0, 150});
    window->center_value_lbl = Label("Value", start, {600, 100}, {40, -50}, 76, {}, kWarmInkText);
    // The coins of both states go into m_IconCoins, so SetLocation can give them the location's
    // currency sprite in one loop.
    window->m_IconCoins.emplace_back(Picture("Coin", start, "", {90, 90}, {-300, -50}));
    ui::Button* ads = nullptr;
    // The text is empty here because it contains the multiplier, which SetLocation formats in.
    window->ads_lbl = VideoButton("AdsButton", start, "button_orange", {0, -250}, "", &ads);
    window->ads_button = ads;

    // After the video: what it would have been, small, and the multiplied amount.
    GameObject* end = Node("end_state", panel, {920, 800}, {0, -20});
    window->end_state = end;
    window->goldImageAfter = Picture("Gold", end, "", {448, 336}, {0, 150});
    window->before_value_lbl = Label("Before", end, {600, 60}, {0, -40}, 38, {}, kWarmInkText);
    window->before_value_lbl->color = {0.45f, 0.4f, 0.35f, 1};
    window->after_value_lbl = Label("After", end, {600, 100}, {40, -130}, 76, {}, kWarmInkText);
    window->m_IconCoins.emplace_back(Picture("Coin", end, "", {90, 90}, {-300, -130}));
    // SetLocation sets both states again for each offer; this covers the time before the first
    // one.
    end->SetActive(false);

    // A child of the panel rather than of a state, so the player can collect with or without the
    // video.
    window->collect_button = ImageButton("CollectButton", panel, "button_green", {440, 130}, {0, -480});
    Label("Text", window->collect_button->GetGameObject(), {420, 110}, {}, 48, TextLocalizer::Localize("CollectMoney_Collect"));

    // Attached to the root because it lies outside the panel: the panel is 1180 high and ends at
    // -590, and the banner is centred at -688.
    window->m_OfferBannerExtension = OffersScreensPrefab::BuildBanner(root, OfferBannerPlaces::CollectMoney, {0, -688});

    window->_coinAnimation._scale = 1;
    window->_coinAnimation._scatterRadius = 260;
    FinishPopup(root);
    return root;
}

// Makes one location's row with empty icon, title and amount, and returns the component whose
// fields point at them.
MineInfo* CollectMoneyScreensPrefab::BuildRow(GameObject* parent) {
    ui::Image* back = Picture("MineInfo", parent, "white", {880, 130});
    back->color = {0.93f, 0.85f, 0.72f, 1};
    GameObject* root = back->GetGameObject();
    if (auto* rect = root->GetComponent<ui::RectTransform>()) {
        // Anchored and pivoted at the top centre, so a row's position is measured down from the
        // top of its parent.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
    }
    auto* slot = root->AddComponent<MineInfo>();
    slot->icon = Picture("Icon", root, "", {100, 100}, {-370, 0});
    slot->icon->raycastTarget = false;
    slot->m_Title = Label("Title", root, {300, 60}, {-150, 20}, 36, {}, kWarmInkLeft);
    // The boost plate: a clock and the boost's time left, shown while the boost runs.
    GameObject* plate = Node("BoostPart", root, {300, 50}, {-150, -30});
    Picture("Clock", plate, "map_clock", {40, 40}, {-130, 0}, false);
    slot->amountBuff = Label("Boost", plate, {250, 50}, {25, 0}, 30, {}, kWarmInkLeft);
    // The clock and the time are children of the plate, so switching this one object shows or
    // hides both.
    slot->bottonPart = plate;
    // The amount ends at the coin of its island.
    slot->amountCurrency = Label("Money", root, {300, 80}, {175, 0}, 44, {}, kWarmInkRight);
    // The amount's box ends at 175 + 150 = 325 and the coin starts at 383 - 32 = 351, so
    // right-aligned amounts of different length keep the same gap of 26.
    slot->CurencyIcon = Picture("Coin", root, "", {64, 64}, {383, 0}, false);
    return slot;
}

// Lays out, from the top, the title with the close button, the scrolling rows, the sum and the two
// video buttons.
GameObject* CollectMoneyScreensPrefab::BuildInstantWindow(GameObject* parent) {
    GameObject* root = PopupRoot("InstantCollectionWindow", parent);
    GameObject* panel = Picture("Panel", root, "popup_plate", {980, 1500})->GetGameObject();
    auto* window = root->AddComponent<InstantCollectionWindow>();
    Label("Title", panel, {760, 90}, {0, 660}, 56, TextLocalizer::Localize("InstantCollection_Title"), kWarmInkText);
    window->closeButton = CloseButton(panel, {420, 660}, 110);
    // The rows scroll inside the panel: thirty locations do not fit at once.
    const ScrollList list = VerticalList(DragArea("Grid", panel, {900, 1000}, {0, 70}), "Content", {900, 1000});
    auto* grid = list.content->AddComponent<GridMineInfo>();
    // The grid receives a function instead of a finished object, so it can build rows under
    // whatever parent it passes.
    grid->m_SlotTemplate = [](GameObject* parent) { return BuildRow(parent); };
    // A row is 130 high, so a step of 150 leaves 20 between neighbours.
    grid->m_SlotStep = 150;
    window->gridMineInfo = grid;

    ui::Button* speedUp = nullptr;
    // The returned label is not kept, since this text is fixed. At x -230 and 230 the two 440 wide
    // buttons leave a gap of 20 between them.
    VideoButton("SpeedUpAll", panel, "button_blue", {-230, -620}, TextLocalizer::Localize("InstantCollection_SpeedUpAll"), &speedUp);
    window->speedup_all = speedUp;
    ui::Button* collect = nullptr;
    VideoButton("CollectAll", panel, "button_green", {230, -620}, TextLocalizer::Localize("InstantCollection_CollectAll"), &collect);
    window->collect_all = collect;
    window->collect_all_lbl = Label("Sum", panel, {440, 60}, {230, -520}, 40, {}, kWarmInkText);
    FinishPopup(root);
    return root;
}

// The canvas is created without a parent, apart from the windows root, so its own sorting order
// places it. The returned object is the full-screen "Coins" node, not the canvas, because the
// flights need that node as their parent.
GameObject* CollectMoneyScreensPrefab::BuildCoinsCanvas() {
    GameObject* canvasObject = GameObject::Create("CollectCoinsCanvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kCoinsSortingOrder;
    canvas->FitToScreen();
    GameObject* coins = WindowSystemBuilder::MakeFullScreen("Coins", canvasObject);
    GameObject* coin = Picture("Coin", coins, "", {84, 84})->GetGameObject();
    // A coin passing over a button must not take its taps.
    coin->GetComponent<ui::Image>()->raycastTarget = false;
    coin->SetActive(false);
    return coins;
}

// The collection window and the coins' canvas must both exist before the animation can be wired,
// so the wiring comes last.
void CollectMoneyScreensPrefab::Build(GameObject* windowsRoot) {
    auto* window = BuildCollectWindow(windowsRoot)->GetComponent<CollectMoneyWindow>();
    BuildInstantWindow(windowsRoot);
    GameObject* coins = BuildCoinsCanvas();
    window->_coinAnimation._parent = coins;
    // Found by name, so it must match the name given to the template in BuildCoinsCanvas.
    window->_coinAnimation._prefab = coins->Find("Coin");
}
