/*
 * Builds the super-manager shop window as a tree of nodes in code and stores the parts that change
 * later in the window's fields. BuildShopWindow lays out the panel and calls the other two
 * builders for the gem row and the tab bar. The card groups have to exist before the pools are set
 * up, because each pool creates its cards inside a group's grid. Labels are localized once, while
 * building; amounts and prices are filled in afterwards.
 */
#include "screens/Continents/SuperManagerShopPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace {

// The purple of the briefcases and the Zedo rarity, under white titles.

void FitHeight(GameObject* node) {
    // The fitter takes its height from the layout on the same node, so use it on nodes that have a
    // layout group. The width stays as given.
    auto* fitter = node->AddComponent<ui::ContentSizeFitter>();
    fitter->verticalFit = ui::FitMode::PreferredSize;
}

// One group of cards under its heading; the cards go into the grid.
GameObject* CardGroup(const char* name, GameObject* content, const std::string& heading, engine::Ref<GameObject>& grid) {
    // The heights of 100 here and 370 for the cards are only starting values; the fitters replace
    // them as cards are added.
    GameObject* group = Node(name, content, {940, 100});
    StackColumn(group, 8);
    FitHeight(group);
    auto* plate = Picture("Heading", group, "sm_banner", {600, 70}, {}, false);
    plate->color = ScreenPalette::kPurpleHeader;
    Label("Text", plate->GetGameObject(), {580, 60}, {}, 36, heading, ScreenPalette::kWhiteBold);
    GameObject* cards = Node("Cards", group, {920, 370});
    auto* gridLayout = cards->AddComponent<ui::GridLayoutGroup>();
    // Three columns take 3 * 290 + 2 * 14 = 898 of the 920 available. A wider cell or gap soon
    // overflows the row, because the column count is fixed.
    gridLayout->cellSize = {290, 370};
    gridLayout->spacing = {14, 14};
    gridLayout->constraint = ui::GridConstraint::FixedColumnCount;
    gridLayout->constraintCount = 3;
    gridLayout->childAlignment = ui::TextAnchor::UpperCenter;
    FitHeight(cards);
    // The caller gets both levels: the grid as the parent for cards, and the whole group, heading
    // included, as the result.
    grid = cards;
    return group;
}

}  // namespace

SuperManagerShopWindow* SuperManagerShopPrefab::BuildShopWindow(GameObject* windowsRoot) {
    auto* w = WindowFrame<SuperManagerShopWindow>(windowsRoot, "SuperManagerShopWindow");
    GameObject* root = w->GetGameObject();

    // The rows below are placed by hand. Measured from their centres, the gem row covers 595 to
    // 665, the tabs 495 to 585, the buy panel 320 to 480, the count 262 to 318 and the list -750
    // to 250, so making one taller means moving its neighbours.
    GameObject* p = Picture("Panel", root, "sm_window_panel", {1000, 1600}, {0, -60}, true)->GetGameObject();
    Picture("Header", p, "sm_banner", {760, 110}, {0, 720}, false)->color = ScreenPalette::kPurpleHeader;
    Label("Title", p, {700, 90}, {0, 722}, 52, TextLocalizer::Localize("mainland/supermanager_shop_title"), ScreenPalette::kWhiteBold);
    w->m_CloseButton = CloseButton(p, {440, 730}, 100);
    auto* rules = Picture("Rules", p, "sm_info_mark", {80, 80}, {-430, 730}, true);
    w->m_Info = rules->GetGameObject()->AddComponent<ui::Button>();
    // The button is added to an existing picture, so it has to be told which graphic shows its
    // pressed state.
    w->m_Info->targetGraphic = rules;

    w->m_Indicators = BuildGemIndicators(p, {0, 630});
    // Found by the node name that BuildGemIndicators gives its root; the call above must come
    // first, and the name must change in both places.
    w->m_CurrencyRoot = p->Find("Currency");

    w->m_SelectWindowButtonPanel = BuildTabBar(p, {0, 540});

    GameObject* buy = Picture("BuyPanel", p, "continent_task_line", {900, 160}, {0, 400}, false)->GetGameObject();
    w->m_ButtonPanel = buy;
    Picture("Chest", buy, "sm_shop_card", {130, 130}, {-370, 0}, false);
    Label("Text", buy, {380, 120}, {-100, 0}, 32, TextLocalizer::Localize("mainland/supermanager_shop_buy"), TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, true, false});
    // The purchase card sits on the buy panel itself, so the node kept as m_ButtonPanel also
    // carries the price and the button.
    auto* card = buy->AddComponent<SuperManagerPurchaseCard>();
    auto* button = Picture("Buy", buy, "button_green", {260, 110}, {300, 0}, true);
    card->m_Button = button->GetGameObject()->AddComponent<ui::Button>();
    card->m_Button->targetGraphic = button;
    card->m_IconCurrency = Picture("Gem", button->GetGameObject(), "Icons/Currency/Continent/BlueGems", {60, 60}, {-80, 0}, false);
    card->m_PriceText = Label("Price", button->GetGameObject(), {170, 90}, {30, 0}, 38, {}, ScreenPalette::kWhiteBold);
    w->m_ButtonBuySuperManager = card;

    w->m_CountManager = Label("Count", p, {900, 56}, {0, 290}, 36, {}, TextStyle{ui::TextAlignment::Center, ScreenPalette::kBrown, true, false});

    GameObject* content = VerticalList(DragArea("Viewport", p, {960, 1000}, {0, -250}), "Content", {960, 1000}, {.spacing = 24, .fitRows = true, .clamped = true}).content;
    w->m_ScrollContent = content;
    // CardGroup sets these two grids, and the pools below take them as parents.
    engine::Ref<GameObject> hiredGrid, purchasedGrid;
    // The column follows creation order: managers not hired, then hired ones, then the gem offers.
    // The field names differ from the headings: m_PanelHired and m_HiredPool belong to the group
    // headed as not hired, m_PanelPurchased and m_PurchasedPool to the hired one.
    w->m_PanelHired = CardGroup("NotHired", content, TextLocalizer::Localize("mainland/supermanager_shop_not_hired"), hiredGrid);
    w->m_PanelPurchased = CardGroup("Hired", content, TextLocalizer::Localize("mainland/supermanager_shop_hired"), purchasedGrid);
    w->m_GemOffers = ContinentCurrencyOfferViewManager::Build(content);
    // Both pools use the same card builder, so a card looks alike in either group; only the parent
    // differs.
    w->m_HiredPool.Init(hiredGrid.Get(), [](GameObject* parent) { return SuperManagerScreensPrefab::BuildCardWithPieces(parent); });
    w->m_PurchasedPool.Init(purchasedGrid.Get(), [](GameObject* parent) { return SuperManagerScreensPrefab::BuildCardWithPieces(parent); });
    return w;
}

// Four tabs 220 wide stand 230 apart, leaving gaps of 10 and covering 910 of the 940. Only the
// buttons are made here; their actions are attached elsewhere.
SelectWindowButtonPanel* SuperManagerShopPrefab::BuildTabBar(GameObject* panel, ui::Vector2 pos) {
    GameObject* tabs = Node("Tabs", panel, {940, 90}, pos);
    auto* bar = tabs->AddComponent<SelectWindowButtonPanel>();
    bar->m_ManagerButton = TextButton("ManagersTab", tabs, "button_blue", {220, 86}, {-345, 0}, TextLocalizer::Localize("mainland/tab_managers"), 28);
    bar->m_BriefcaseButton = TextButton("BriefcasesTab", tabs, "button_blue", {220, 86}, {-115, 0}, TextLocalizer::Localize("mainland/tab_briefcases"), 28);
    bar->m_EquipmentButton = TextButton("EquipmentTab", tabs, "button_blue", {220, 86}, {115, 0}, TextLocalizer::Localize("mainland/tab_equipment"), 28);
    bar->m_MineButton = TextButton("MinesTab", tabs, "button_blue", {220, 86}, {345, 0}, TextLocalizer::Localize("mainland/tab_mines"), 28);
    return bar;
}

std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> SuperManagerShopPrefab::BuildGemIndicators(GameObject* panel, ui::Vector2 pos) {
    GameObject* currency = Node("Currency", panel, {940, 70}, pos);
    // The types and the sprites are matched by position, so a new gem needs an entry at the same
    // place in both arrays, and the loop's count of 3 raised.
    const ContinentCurrencyType gems[] = {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems};
    const char* gemSprites[] = {"Icons/Currency/Continent/BlueGems", "Icons/Currency/Continent/PurpleGems", "Icons/Currency/Continent/YellowGems"};
    std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> indicators;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -310, 0 and 310, so nodes 280 wide leave gaps of 30 and cover 900 of
        // the 940.
        GameObject* node = Node("Gems", currency, {280, 60}, {-310.f + 310.f * static_cast<float>(i), 0});
        auto* indicator = node->AddComponent<Prefabs::UI::Currency::ContinentCurrencyIndicator>();
        indicator->m_CurrencyType = gems[i];
        Picture("Icon", node, gemSprites[i], {56, 56}, {-110, 0}, false);
        // The zero is a placeholder until the indicator gets its amount.
        indicator->m_AmountText = Label("Amount", node, {200, 56}, {30, 0}, 36, "0", TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown});
        indicators.emplace_back(indicator);
    }
    return indicators;
}
