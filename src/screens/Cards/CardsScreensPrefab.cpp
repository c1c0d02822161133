/*
 * Builds the cards window and its HUD button in code, creating the nodes, adding the components
 * and filling in their scene references. BuildWindow makes the panel and calls the helpers for the
 * tabs, the banner and the cards; the card builder serves both the grid and the popup, and
 * LevelBar serves the cards and the banner. One rarity colour config is loaded and shared by them
 * all. BuildHudButton stands apart from this and looks the window up only when it is tapped.
 */
#include "screens/Cards/CardsScreensPrefab.h"

#include <array>

#include "core/CustomEventTrigger.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// The texts of the cards keep to one line.
constexpr ui::Vector2 kSlotSize{280, 360};

// The sizes follow from the width: at 250 the back is 210 wide, the fill 198, and the circle's
// centre sits at -125 + 32 = -93, flush with the left edge. The bar is moved 20 to the right to
// make room for the circle.
CardsLevelProgressView* LevelBar(GameObject* parent, ui::Vector2 pos, float width) {
    GameObject* root = Node("LevelProgress", parent, {width, 60}, pos);
    auto* view = root->AddComponent<CardsLevelProgressView>();
    Picture("Back", root, "upgrade_bar_back", {width - 40, 40}, {20, 0}, false);
    auto* fill = Picture("Fill", root, "cards_bar_fill", {width - 52, 30}, {20, 0}, false);
    // CardsLevelProgressView sets only the fill amount, so the picture has to be of the filled
    // type and run horizontally to act as a bar.
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    view->level_progress_image = fill;
    view->progress_lbl = Label("Progress", root, {width - 60, 40}, {20, 0}, 28, {}, ScreenPalette::kWhiteLine);
    view->circle = Picture("Circle", root, "cards_level_circle", {64, 64}, {-width / 2 + 32, 0}, false);
    // The level number is a child of the circle and keeps its place in it for any bar width.
    view->level_lbl = Label("Level", view->circle->GetGameObject(), {60, 60}, {}, 32, {}, ScreenPalette::kDeepBrownLine);
    return view;
}

// Card must be CardsCard or derive from it, since the builder fills the fields of CardsCard.
// Anything a derived card adds, such as the popup's button, is left to the caller.
template <typename Card>
Card* BuildCollectionCard(const char* name, GameObject* parent, ui::Vector2 pos, std::shared_ptr<const ColoredEnumsConfig> colors) {
    GameObject* root = Node(name, parent, kSlotSize, pos);
    auto* card = root->AddComponent<Card>();
    card->colors_config = std::move(colors);
    card->background = Picture("Background", root, "cards_card_back", kSlotSize, {}, true);
    // The catcher sits on the background, which covers the whole slot, so a tap on any part of the
    // card area can count. CardsCard::Init binds to it later.
    card->click_catcher = card->background->GetGameObject()->template AddComponent<Utility::UIElements::CustomEventTrigger>();
    // The character, the value and the level bar hang under this one node, so a locked card hides
    // them all with a single switch.
    GameObject* active = Node("ActivePart", root, kSlotSize);
    card->active_part = active;
    card->character_preview = Picture("Character", active, "", {200, 220}, {0, 50}, false);
    card->value_lbl = Label("Value", active, {240, 50}, {0, -95}, 40, {}, ScreenPalette::kDeepBrownLine);
    card->level_progress = LevelBar(active, {0, -148}, 250);
    // The cover hangs on the root and not under ActivePart, because SetPassiveState turns
    // ActivePart off while it shows the cover.
    card->passive_image = Picture("Locked", root, "", kSlotSize, {}, false);
    auto* check = Picture("Check", root, "cards_check", {72, 72}, {110, 150}, false);
    card->check = check->GetGameObject();
    // The check starts hidden to match m_Selected, which starts false; SetSelected changes both
    // together.
    check->GetGameObject()->SetActive(false);
    // The chest-opening marks, hidden until a chest shows what it gave.
    card->openCard = Node("OpenCard", root, kSlotSize);
    card->newTextCard = Label("New", root, {200, 50}, {0, 150}, 36, TextLocalizer::Localize("Cards_New"), ScreenPalette::kWhiteLine)->GetGameObject();
    card->newTextCard->SetActive(false);
    // The amount and level marks are kept as texts because SetGetCardState writes to them. The
    // "New" mark and the arrow are kept as plain objects, since they are only switched on and off.
    card->plusAmountCard = Label("PlusAmount", root, {200, 50}, {-60, 100}, 36, {}, ScreenPalette::kDeepBrownLine);
    card->plusAmountCard->GetGameObject()->SetActive(false);
    card->lblLvlArrow = Label("LevelArrow", root, {80, 50}, {90, 100}, 36, {}, ScreenPalette::kDeepBrownLine);
    card->lblLvlArrow->GetGameObject()->SetActive(false);
    card->arrowLvlUp = Picture("ArrowUp", root, "upgrade_arrow", {48, 48}, {120, 100}, false)->GetGameObject();
    card->arrowLvlUp->SetActive(false);
    return card;
}

// The left side holds the card picture with its worker and equipment, and the right side, centred
// on x = 160, the texts and the level bar. The texts start empty and get their content from
// CardsBanner::SetDescription.
CardsBanner* BuildCardsBanner(GameObject* panel, std::shared_ptr<const ColoredEnumsConfig> colors) {
    GameObject* root = Picture("Banner", panel, "cards_banner_back", {940, 470}, {0, 330}, false)->GetGameObject();
    auto* banner = root->AddComponent<CardsBanner>();
    banner->colors_config = std::move(colors);
    banner->background = Picture("Background", root, "cards_card_back", {300, 400}, {-290, 0}, false);
    // The equipment and the character are children of the background, so their positions count
    // from the centre of the card picture and not from the banner.
    banner->equipment_back = Picture("Equipment", banner->background->GetGameObject(), "", {150, 110}, {60, -120}, false);
    // The mine group needs no entry, because CardsBanner hides the equipment picture for it.
    banner->group_sprites = {{ProductionGroup::Lift, "lift_cabin"}, {ProductionGroup::Trade, "trolley"}};
    banner->character_view = Picture("CharacterView", banner->background->GetGameObject(), "", {240, 280}, {0, 30}, false);
    banner->name_lbl = Label("Name", root, {560, 70}, {160, 170}, 50, {}, ScreenPalette::kWhiteLine);
    banner->rarity_lbl = Label("Rarity", root, {560, 50}, {160, 110}, 36, {}, ScreenPalette::kWhiteLine);
    banner->level_progress = LevelBar(root, {160, 40}, 480);
    banner->value_lbl = Label("Value", root, {560, 70}, {160, -40}, 56, {}, ScreenPalette::kWhiteLine);
    GameObject* hint = Node("HintBox", root, {580, 110}, {160, -145});
    auto* hintBox = hint->AddComponent<HintBox>();
    hintBox->hint_lbl = Label("Hint", hint, {580, 110}, {}, 30, {}, ScreenPalette::kWhiteLine);
    // The hint is a sentence in a box 110 high, so it is allowed to wrap at a font size of 30.
    hintBox->hint_lbl->enableWordWrapping = true;
    // These are localization keys, one for each of the three groups that have a tab.
    hintBox->hint_group = {{ProductionGroup::Mine, "Cards_Hint_Mine"}, {ProductionGroup::Lift, "Cards_Hint_Lift"}, {ProductionGroup::Trade, "Cards_Hint_Trade"}};
    banner->hint_box = hintBox;
    GameObject* bonus = Node("BonusBlock", root, {560, 60}, {160, -210});
    banner->bonus_block = bonus;
    banner->bonus_desc_lbl = Label("BonusDesc", bonus, {360, 60}, {-100, 0}, 30, {}, ScreenPalette::kWhiteLine);
    banner->bonus_value_lbl = Label("BonusValue", bonus, {200, 60}, {180, 0}, 30, {}, ScreenPalette::kWhiteLine);
    // SetDescription switches the bonus block off as well, so it stays hidden when a card is
    // shown.
    bonus->SetActive(false);
    // The front end draws no render textures: the room keeps the worker off screen.
    GameObject* room = GameObject::Create("CameraRoom", root);
    auto* cameraRoom = room->AddComponent<CameraRoom>();
    cameraRoom->root = GameObject::Create("Root", room);
    // CameraRoom parents the worker under Root, so the inactive Root keeps the figure from being
    // drawn while the room still owns it.
    cameraRoom->root->SetActive(false);
    banner->room = cameraRoom;
    return banner;
}

// Creates the three group buttons and hands them to SwapButtons.
SwapButtons* BuildCardsTabs(GameObject* panel) {
    GameObject* root = Node("SwapButtons", panel, {940, 100}, {0, 640});
    auto* tabs = root->AddComponent<SwapButtons>();
    // The sprite for the selected tab comes first. The same two names are used below for the first
    // look of the buttons, so both places must change together.
    tabs->states = {"cards_tab_on", "cards_tab_off"};
    // The order matters: positions 0, 1 and 2 are assigned to the mine, lift and trade buttons
    // after the loop.
    const std::array<std::pair<const char*, const char*>, 3> names{{{"MineButton", "Cards_Tab_Mine"}, {"LiftButton", "Cards_Tab_Lift"}, {"TradeButton", "Cards_Tab_Trade"}}};
    std::array<ui::Button*, 3> buttons{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The centres fall at -310, 0 and 310, which leaves a gap of 10 between buttons 300 wide.
        // The first one starts in the selected look.
        buttons[i] = ImageButton(names[i].first, root, i == 0 ? "cards_tab_on" : "cards_tab_off", {300, 96}, {-310.f + 310.f * static_cast<float>(i), 0});
        Label("Text", buttons[i]->GetGameObject(), {280, 80}, {}, 38, TextLocalizer::Localize(names[i].second), ScreenPalette::kWhiteLine);
    }
    tabs->mine_btn = buttons[0];
    tabs->lift_btn = buttons[1];
    tabs->trade_btn = buttons[2];
    return tabs;
}

}  // namespace

// The window component sits on the popup root, while the visible parts hang under the panel. The
// returned root is the complete window.
GameObject* CardsScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("CardsWindow", parent);
    GameObject* panel = Picture("Panel", root, "cards_window_panel", {1000, 1640}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<CardsWindow>();
    // The shared pointer is copied into the banner and the cards, so they all read the same config
    // object.
    auto colors = ColoredEnumsConfig::Load(kRarityColorsPath);
    window->title = Label("Title", panel, {760, 90}, {0, 740}, 56, {}, ScreenPalette::kWhiteLine);
    // The titles, like the locked covers further down, are listed per group; a new group would
    // need an entry in both lists as well as a tab.
    window->titles = {{ProductionGroup::Mine, "Cards_Title_Mine"}, {ProductionGroup::Lift, "Cards_Title_Lift"}, {ProductionGroup::Trade, "Cards_Title_Trade"}};
    window->close_btn = ImageButton("CloseButton", panel, "upgrade_close", {110, 110}, {440, 740});
    window->swap_buttons = BuildCardsTabs(panel);
    window->banner = BuildCardsBanner(panel, colors);
    window->sprites.list = {{ProductionGroup::Mine, "cards_locked_mine"}, {ProductionGroup::Lift, "cards_locked_lift"}, {ProductionGroup::Trade, "cards_locked_trade"}};
    GameObject* content = Node("Content", panel, {960, 800}, {0, -300});
    window->m_Content = content;
    for (int i = 0; i < kSlots; ++i) {
        // Three columns, filled row by row: slot 0 lies at (-310, 195) and slot 4 at (0, -195).
        // With slots of 280 by 360 the gaps are 30 both ways. The 800 high content holds two rows;
        // a third would be centred at -585, below its edge.
        const ui::Vector2 pos{-310.f + 310.f * static_cast<float>(i % 3), 195.f - 390.f * static_cast<float>(i / 3)};
        window->cards.push_back(BuildCollectionCard<CardsCard>("CardsCard", content, pos, colors));
    }
    // The popup comes from the same builder as the grid cards, so it looks the same and
    // SetNeededCard can fill it from a tapped one.
    auto* popup = BuildCollectionCard<CardsActiveCard>("CardsActiveCard", panel, {}, colors);
    // Scaled by 1.08, the 280 by 360 popup covers about 302 by 389, slightly more than the grid
    // card below it.
    popup->GetGameObject()->localScale = {1.08f, 1.08f, 1};
    // The button is a child of the popup and grows with it. It has to be set before InitPopup,
    // which binds the confirm tap only when there is a button.
    popup->button = ImageButton("SelectButton", popup->GetGameObject(), "button_green", {240, 80}, {0, -220});
    Label("Text", popup->button->GetGameObject(), {220, 70}, {}, 36, TextLocalizer::Localize("Cards_Select"), ScreenPalette::kWhiteLine);
    window->card_popup = popup;

    GameObject* chest = ImageButton("OpenCheastButton", panel, "cards_chest", {150, 130}, {-330, -750})->GetGameObject();
    auto* openCheast = chest->AddComponent<OpenCheastButton>();
    // ImageButton has already put the Button on this object, so it is fetched here and not added
    // again.
    openCheast->btn = chest->GetComponent<ui::Button>();
    openCheast->count_lbl = Label("Count", chest, {80, 50}, {55, 45}, 34, {}, ScreenPalette::kWhiteLine);
    window->open_cheast = openCheast;
    window->buy_cheasts = ImageButton("BuyCheasts", panel, "button_orange", {380, 110}, {200, -750});
    Label("Text", window->buy_cheasts->GetGameObject(), {360, 90}, {}, 40, TextLocalizer::Localize("Cards_BuyChests"), ScreenPalette::kWhiteLine);

    FinishPopup(root);
    return root;
}

// The listener captures nothing and asks for the window at each tap, so the button can be built
// before the window exists.
ui::Button* CardsScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("CardsButton", hudCanvas, "cards_hud_button", {180, -214});
    button->onClick.AddListener([] {
        WindowController* windows = WindowController::Instance();
        // The group is chosen before Show, so the window opens on the mine cards whatever tab was
        // used last. Without a controller or a cards window the tap does nothing.
        if (CardsWindow* window = windows ? windows->GetWindow<CardsWindow>() : nullptr) window->SelectGroup(ProductionGroup::Mine).Show();
    });
    return button;
}
