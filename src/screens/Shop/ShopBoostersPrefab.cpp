/*
 * Builds the sealed boosters' section and three pop-up windows out of nodes, pictures and labels,
 * and stores pointers to the changing parts in the view components, which fill them later. The
 * helpers at the top make the pieces that several trees share or repeat: the titled panel, the gem
 * price button, the booster card and the odds lines. Build makes the windows and gives two of them
 * to the shop; BuildSuperBoosters is a separate call that adds its cards to the shop window's own
 * list.
 */
#include "screens/Shop/ShopBoostersPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/Views/ViewAssets.h"
#include "progression/Boosters/BigBoosterConfig.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Shop/SuperBoosterCard.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;
using engine::Ref;

namespace {

const TextStyle kBrownBoldLeft{ui::TextAlignment::Left, ScreenPalette::kBrown, true};

// Makes the plate, banner, title and close button common to the odds window and the chest window.
// The close button comes back through `close`, which is written without a check and so must not be
// null.
GameObject* BoosterPanel(GameObject* root, const std::string& title, ui::Vector2 size, ui::Color header, ui::Button** close) {
    GameObject* panel = Picture("Panel", root, "popup_plate", size, {0, 0}, true)->GetGameObject();
    // Positions count from the panel's centre, so this puts the header's middle 60 below the upper
    // edge: a panel 1500 high gives 690.
    const float top = size.y / 2 - 60;
    Picture("Header", panel, "sm_banner", {620, 100}, {0, top}, false)->color = header;
    Label("Title", panel, {580, 80}, {0, top + 2}, 44, title, ScreenPalette::kWhiteBold);
    *close = CloseButton(panel, {size.x / 2 - 50, top + 10}, 90);
    return panel;
}

// The button is returned and its price label goes out through `price`, which must not be null; the
// caller keeps both, since the amount is set later.
ui::Button* GemButton(GameObject* parent, const char* name, ui::Vector2 size, ui::Vector2 pos, ui::Text** price) {
    GameObject* b = Picture(name, parent, "button_green", size, pos, true)->GetGameObject();
    auto* button = b->AddComponent<ui::Button>();
    button->targetGraphic = b->GetComponent<ui::Image>();
    // The gem keeps its distance from the left edge at any width. On a button 280 wide it is
    // centred at -80, and the price takes 170 around 30, from -55 to 115.
    Picture("Gem", b, "hard_currency", {54, 54}, {-size.x / 2 + 60, 0}, false);
    *price = Label("Price", b, {size.x - 110, 60}, {30, 0}, 38, "", ScreenPalette::kWhiteBold);
    return button;
}

// Makes the card for place `index` of a grid two wide. `config` is read throughout and must not be
// null.
SuperBoosterCard* SuperCard(GameObject* section, std::shared_ptr<const SuperBoosterConfig> config, int index) {
    const float x = -230.f + 460.f * static_cast<float>(index % 2);
    // The integer division gives the row and the remainder above gives the column. Index 3 lands
    // in the right column at x 230, its upper edge at -110 - 490 = -600.
    const float y = -110.f - (ShopBoostersPrefab::kCardHeight + 20) * static_cast<float>(index / 2);
    GameObject* card = Node("SuperBoosterCard_" + std::to_string(config->ID()), section, {ShopBoostersPrefab::kCardWidth, ShopBoostersPrefab::kCardHeight},
                            {x, y - ShopBoostersPrefab::kCardHeight / 2});
    // Anchored to the middle of the section's top edge, so the negative y above runs downwards
    // from there.
    card->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture("Back", card, "shop_card", {ShopBoostersPrefab::kCardWidth, ShopBoostersPrefab::kCardHeight}, {}, false);
    auto* view = card->AddComponent<SuperBoosterCard>();
    Label("Name", card, {320, 56}, {0, 195}, 36, ScreenHelpers::L("Shop_SuperBooster_" + std::to_string(config->ID())), ScreenPalette::kBrownBold);
    Picture("Glow", card, "booster_hypno", {250, 250}, {0, 55}, false);
    view->icon = Picture("Icon", card, config->Icon(), {200, 200}, {0, 55}, false);
    view->info_button = ImageButton("InfoButton", card, "offer_info_button", {64, 64}, {175, 195});
    view->value_text = Label("Chance", card, {400, 60}, {0, -85}, 30, "", ScreenPalette::kBrownBold);
    ui::Text* price = nullptr;
    view->button = GemButton(card, "BuyButton", {280, 90}, {0, -175}, &price);
    view->price_text = price;
    // Comes last for two reasons: the view already has its labels and icon when it takes the
    // config, and the move leaves `config` empty for any read after it.
    view->SetConfig(std::move(config));
    return view;
}

// One line of the odds list, its height on the page left for the caller to set. The label spans
// -260 to 180 and the time 180 to 340, so widening either makes them overlap.
ShopChancesLine* ChanceLine(GameObject* parent) {
    GameObject* line = Node("ShopChancesLine", parent, {700, 80});
    line->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* view = line->AddComponent<ShopChancesLine>();
    view->icon = Picture("Icon", line, "", {64, 64}, {-300, 0}, false);
    view->label = Label("Label", line, {440, 60}, {-40, 0}, 30, "", kBrownBoldLeft);
    view->time_text = Label("Time", line, {160, 60}, {260, 0}, 30, "", ScreenPalette::kBrownBold);
    return view;
}

GameObject* ChanceSeparator(GameObject* parent) {
    auto* line = Picture("Separator", parent, "white", {660, 3}, {}, false);
    line->color = {0.25f, 0.19f, 0.17f, 0.25f};
    line->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    return line->GetGameObject();
}

}  // namespace

// Returns the section even when the booster asset is absent; it then holds just its heading.
// `window` is used unchecked for each card, so it must not be null when there are boosters.
GameObject* ShopBoostersPrefab::BuildSuperBoosters(ShopWindow* window, GameObject* content) {
    auto big = ViewAssets::Load<BigBoosterConfig>(BigBoosterConfig::DefaultPath);
    const std::size_t count = big ? big->SuperConfigs().size() : 0;
    // Rounds up so that an odd last card gets a row of its own: 3 boosters make 2 rows and a
    // section 110 + 2 * 490 = 1090 high.
    const float rows = static_cast<float>((count + 1) / 2);
    GameObject* section = TopNode("SuperBoosts", content, {940, 110.f + (kCardHeight + 20) * rows});
    GameObject* banner = Picture("Heading", section, "shop_section_banner", {620, 70}, {}, false)->GetGameObject();
    banner->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -45});
    Label("Title", banner, {600, 60}, {}, 40, ScreenHelpers::L("Shop_Section_SuperBoosts"), ScreenPalette::kWhiteBold);
    // An empty entry makes no card but keeps its place in the grid, which agrees with the height
    // above, where it is counted too.
    for (std::size_t i = 0; i < count; ++i)
        if (auto config = big->SuperConfigs()[i]) window->super_boosters.push_back(Ref<SuperBoosterCard>(SuperCard(section, config, static_cast<int>(i))));
    return section;
}

GameObject* ShopBoostersPrefab::BuildSuperBoosterInfoWindow(GameObject* parent) {
    auto* window = PopupWindow<SuperBoosterInfoWindow>(parent, "SuperBoosterInfoWindow", kPopupDim);
    ui::Button* close = nullptr;
    GameObject* panel = BoosterPanel(window->GetGameObject(), ScreenHelpers::L("Shop_Chances_Title"), {860, 1500}, {0.55f, 0.35f, 0.85f, 1}, &close);
    window->m_CloseButton = close;
    GameObject* list = TopNode("Groups", panel, {800, 1300}, {0, -130});
    struct Rank {
        BoosterAwesomeness awesome;
        const char* key;
    };
    // The order here is the order of window->groups.
    for (const Rank& rank : {Rank{BoosterAwesomeness::Poor, "Shop_Chances_Poor"}, Rank{BoosterAwesomeness::Normal, "Shop_Chances_Normal"},
                             Rank{BoosterAwesomeness::Awesome, "Shop_Chances_Awesome"}}) {
        GameObject* group = TopNode(std::string("ShopChancesGroup_") + ToString(rank.awesome), list, {800, 400});
        auto* view = group->AddComponent<ShopChancesGroup>();
        view->awesome = rank.awesome;
        // The key is stored untranslated, unlike the titles of these windows, which are localized
        // while being built.
        view->localizeName = rank.key;
        view->header = Label("Header", group, {760, 64}, {}, 36, "", ScreenPalette::kBrownBold);
        view->header->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        view->header->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -32});
        // Starts with no height right under the header, which takes the group's first 64 units.
        view->root = TopNode("Lines", group, {760, 0}, {0, -64})->GetComponent<ui::RectTransform>();
        group->SetActive(false);
        window->groups.push_back(Ref<ShopChancesGroup>(view));
    }
    // The window gets functions instead of ready lines, so it can make as many as a booster needs,
    // each under the parent it passes. They capture nothing and stay valid after this builder
    // returns.
    window->m_LineTemplate = [](GameObject* p) { return ChanceLine(p); };
    window->m_Separator = [](GameObject* p) { return ChanceSeparator(p); };
    return window->GetGameObject();
}

// Built without BoosterPanel because it has no close button: its two exits are the later and use
// buttons, set evenly about the centre with a gap of 40.
GameObject* ShopBoostersPrefab::BuildGetShopBoostPopap(GameObject* parent) {
    auto* window = PopupWindow<GetShopBoostPopap>(parent, "GetShopBoostPopap", kPopupDim);
    GameObject* panel = Picture("Panel", window->GetGameObject(), "popup_plate", {820, 820}, {0, 0}, true)->GetGameObject();
    Picture("Header", panel, "sm_banner", {620, 100}, {0, 350}, false)->color = {0.95f, 0.55f, 0.2f, 1};
    Label("Title", panel, {580, 80}, {0, 352}, 44, ScreenHelpers::L("Shop_BoostPopap_Title"), ScreenPalette::kWhiteBold);
    // Made before the icon at the same centre, so the icon is drawn over it.
    Picture("Glow", panel, "booster_hypno", {330, 330}, {0, 120}, false);
    window->m_IconBooster = Picture("Icon", panel, "", {240, 240}, {0, 120}, false);
    window->m_Description = Label("Description", panel, {720, 120}, {0, -110}, 38, "", ScreenPalette::kBrownBold);
    window->m_LaterButton = TextButton("LaterButton", panel, "button_blue", {300, 110}, {-170, -290}, ScreenHelpers::L("Shop_BoostPopap_Later"), 40);
    window->m_UseButton = TextButton("UseButton", panel, "button_green", {300, 110}, {170, -290}, ScreenHelpers::L("Shop_BoostPopap_Use"), 40);
    return window->GetGameObject();
}

GameObject* ShopBoostersPrefab::BuildCheastInfoWindow(GameObject* parent) {
    auto* window = PopupWindow<CheastInfoWindow>(parent, "CheastInfoWindow", kPopupDim);
    ui::Button* close = nullptr;
    GameObject* panel = BoosterPanel(window->GetGameObject(), ScreenHelpers::L("Chest_Info_Title"), {860, 1200}, {0.95f, 0.55f, 0.2f, 1}, &close);
    window->m_CloseButton = close;
    window->cheast_name = Label("Name", panel, {700, 64}, {0, 420}, 44, "", ScreenPalette::kBrownBold);
    window->cheast_img = Picture("Chest", panel, "", {300, 250}, {0, 250}, false);
    window->cards_count_label = Label("CardsCount", panel, {700, 56}, {0, 95}, 36, "", ScreenPalette::kBrownBold);
    GameObject* legendary = Picture("Legendary", panel, "shop_status_plate", {620, 60}, {0, 30}, false)->GetGameObject();
    auto* block = legendary->AddComponent<LegendaryChanceBlock>();
    block->legendary_chance_label = Label("Text", legendary, {600, 56}, {}, 32, "", ScreenPalette::kWhiteBold);
    window->legendary_block = block;
    // Each row below receives all four looks, so a row is not tied to one rarity and can show
    // whichever the chest promises.
    const std::vector<CheastPromiseConfig> looks = {
        {RarityObject::Common, "chest_promise_common", "Common", "Managers_Type_Common"},
        {RarityObject::Rare, "chest_promise_rare", "Rare", "Managers_Type_Rare"},
        {RarityObject::Zedo, "chest_promise_epic", "Epic", "Managers_Type_Zedo"},
        {RarityObject::Legendary, "chest_promise_legendary", "Legendary", "Managers_Type_Legendary"},
    };
    // The rows are centred at -60, -180, -300 and -420, so the last one ends at -475, just above
    // the buy button's upper edge at -480. A fifth row would run into the button.
    for (int i = 0; i < 4; ++i) {
        GameObject* row = Picture("CheastPromiseBlock_" + std::to_string(i), panel, "shop_card_wide", {720, 110}, {0, -60.f - 120.f * static_cast<float>(i)}, false)
                              ->GetGameObject();
        auto* promise = row->AddComponent<CheastPromiseBlock>();
        promise->configs = looks;
        promise->card_image = Picture("Card", row, "", {70, 90}, {-290, 0}, false);
        promise->card_type_label = Label("Type", row, {380, 60}, {-40, 0}, 34, "", kBrownBoldLeft);
        promise->card_count_label = Label("Count", row, {160, 60}, {250, 0}, 40, "", ScreenPalette::kBrownBold);
        // Rows start hidden, so a chest with fewer promises leaves no blank plates.
        row->SetActive(false);
        window->promise_blocks.push_back(Ref<CheastPromiseBlock>(promise));
    }
    ui::Text* price = nullptr;
    window->buy_button = GemButton(panel, "BuyButton", {320, 100}, {0, -530}, &price);
    window->price_lbl = price;
    return window->GetGameObject();
}

// The windows are made even when there is no shop; just the handing over is skipped. The odds
// window is not handed to the shop at all.
void ShopBoostersPrefab::Build(GameObject* windowsRoot, ShopWindow* shop) {
    BuildSuperBoosterInfoWindow(windowsRoot);
    auto* popap = BuildGetShopBoostPopap(windowsRoot)->GetComponent<GetShopBoostPopap>();
    auto* info = BuildCheastInfoWindow(windowsRoot)->GetComponent<CheastInfoWindow>();
    if (!shop) return;
    shop->m_BoostPopap = popap;
    shop->m_CheastInfoWindow = info;
}
