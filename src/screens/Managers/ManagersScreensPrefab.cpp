/*
 * Builds in code the object trees of the managers window, its list cards and the review banners,
 * and hands the parts to the components that drive them. The helpers in the unnamed namespace each
 * make one part under a given parent. BuildWindow sets them out on one panel, while the list calls
 * BuildLine later, whenever its pool has no free card. Several parts share one place and take
 * turns by their active flag, so the state they start in matters as much as their position.
 */
#include "screens/Managers/ManagersScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "production/Managers/ManagerController.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Managers/ManagersWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace Windows::Managers {

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// The small buttons of the cards leave their captions a thinner margin.
constexpr CaptionStyle kTabCaption{.inset = {16, 10}};

// Common, senior, executive, super.
constexpr std::array<ui::Color, 4> kRarityColors = {ui::Color{0.55f, 0.78f, 0.45f, 1}, ui::Color{0.35f, 0.6f, 0.95f, 1},
                                                    ui::Color{0.72f, 0.45f, 0.92f, 1}, ui::Color{0.98f, 0.7f, 0.25f, 1}};

// The card parts both cards share: the tinted back, the portrait, the name and the rank.
void BuildCardBase(BannerBase& card, GameObject* root, ui::Vector2 size, float iconSize, float iconX, float textX) {
    // The body is created before the tinted back, and both before the portrait and the texts, so
    // that the later ones lie on top.
    Picture("Body", root, "manager_card_body", size)->raycastTarget = false;
    card.banner_back = Picture("Back", root, "manager_card", size);
    card.banner_back->raycastTarget = false;
    card.manager_icon = Picture("Icon", root, "", {iconSize, iconSize}, {iconX, 0});
    card.manager_icon->raycastTarget = false;
    // The texts hang from the card's top edge: on a card 280 high the name is centred at 140 - 48
    // = 92 and the rank at 140 - 96 = 44. On a lower card they keep the same distance from the
    // edge.
    card.lbl_name = Label("Name", root, {440, 54}, {textX, size.y / 2 - 48}, 40, {}, ui::TextAlignment::Left);
    card.lbl_rare = Label("Rank", root, {440, 44}, {textX, size.y / 2 - 96}, 32, {}, ui::TextAlignment::Left);
    card.empty_manager_sprite = "manager_empty";
    card.rarity_colors = kRarityColors;
}

// The bar an ability's countdown fills, `width` wide at `pos`, built hidden.
void BuildTimerBar(ManagerInfoBlock* block, GameObject* parent, float width, ui::Vector2 pos) {
    GameObject* slider = Picture("TimerSlider", parent, "manager_timer_back", {width, 44}, pos)->GetGameObject();
    // Leaves a rim of 6 on every side: 12 less than the width of the back, and 32 of its 44 in
    // height.
    auto* fill = Picture("Fill", slider, "white", {width - 12, 32});
    // A filled image is cut off by its fill amount, so the countdown can run without resizing the
    // bar.
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->raycastTarget = false;
    block->timer_slider = slider;
    block->timer_fill = fill;
    slider->SetActive(false);
}

// The ability row: icon, description and, in the same place, the duration or the countdown bar.
ManagerInfoBlock* BuildInfoBlock(GameObject* parent, ui::Vector2 pos, float textWidth) {
    // The extra 80 makes room for the icon. With a text width of 420 the block is 500 wide, from
    // -250 to 250; the icon covers -246 to -194 and the description -180 to 240.
    GameObject* root = Node("InfoBlock", parent, {textWidth + 80, 120}, pos);
    auto* block = root->AddComponent<ManagerInfoBlock>();
    block->icon_effect = Picture("EffectIcon", root, "", {52, 52}, {-textWidth / 2 - 10, 28});
    block->icon_effect->raycastTarget = false;
    block->lbl_effect = Label("Effect", root, {textWidth, 48}, {30, 28}, 26, {}, ui::TextAlignment::Left);
    BuildTimerBar(block, root, textWidth + 40, {10, -30});
    block->lbl_duration = Label("Duration", root, {textWidth + 20, 44}, {10, -30}, 28, {}, ui::TextAlignment::Left);
    return block;
}

// The card of the manager who stands on the selected line, with the button to take him off above
// the one that starts his ability.
ManagerBanner* BuildBanner(GameObject* parent, ui::Vector2 pos) {
    GameObject* root = Node("ManagerBanner", parent, {900, 280}, pos);
    auto* banner = root->AddComponent<ManagerBanner>();
    BuildCardBase(*banner, root, {900, 280}, 210, -320, 10);
    banner->btn_discard = TextButton("Discard", root, "button_orange", {210, 84}, {320, 80}, TextLocalizer::Localize("ManagerPopup_Button_Unassign"), 30, kTabCaption);
    banner->info_block = BuildInfoBlock(root, {-20, -60}, 420);
    banner->info_block->button_activate =
        TextButton("Activate", root, "button_blue", {210, 84}, {320, -80}, TextLocalizer::Localize("ManagerPopup_Button_Activate"), 30, kTabCaption);
    // Hidden until the window is filled; ManagersWindow::Validate then settles whether this card
    // or the empty banner is seen.
    root->SetActive(false);
    return banner;
}

// Has the size, portrait place and position of the real banner, so the panel doesn't shift when
// one replaces the other.
GameObject* BuildEmptyBanner(GameObject* parent, ui::Vector2 pos) {
    auto* back = Picture("EmptyBanner", parent, "manager_card_body", {900, 280}, pos);
    Picture("Frame", back->GetGameObject(), "manager_card", {900, 280})->color = {0.5f, 0.5f, 0.55f, 1};
    Picture("Icon", back->GetGameObject(), "manager_empty", {210, 210}, {-320, 0})->raycastTarget = false;
    Label("Name", back->GetGameObject(), {560, 60}, {110, 50}, 42, TextLocalizer::Localize("MineOverview_Status_NoManager"), ui::TextAlignment::Left);
    Label("Hint", back->GetGameObject(), {560, 100}, {110, -40}, 30, TextLocalizer::Localize("ManagerPopup_Hint_NoManager"),
          ui::TextAlignment::Left);
    return back->GetGameObject();
}

ManagerTabButton* BuildTab(GameObject* parent, ManagerType type, const char* key, const std::string& icon) {
    GameObject* root = Node("Tab", parent, {210, 90});
    auto* tab = root->AddComponent<ManagerTabButton>();
    // Must be set before the tab's Init, which copies it into the click handler.
    tab->type = type;
    tab->round_passive = "manager_tab_round_passive";
    tab->round_active = "manager_tab_round_active";
    tab->simple_passive = "manager_tab_simple_passive";
    tab->simple_active = "manager_tab_simple_active";
    // The back alone is mirrored on the right end, so it is a sibling of the icon and the text.
    tab->back_image = Picture("Back", root, tab->round_passive, {210, 90});
    tab->button = root->AddComponent<ui::Button>();
    // The button sits on the root, which has no picture of its own, so the back serves as the
    // graphic it tints.
    tab->button->targetGraphic = tab->back_image.Get();
    tab->icon_image = Picture("Icon", root, icon, {52, 52}, {-68, 0});
    tab->icon_image->raycastTarget = false;
    Label("Text", root, {140, 80}, {30, 0}, 26, TextLocalizer::Localize(key));
    // Starts hidden to match a new tab's unselected state; SetSelected switches it from then on.
    tab->check = Picture("Check", root, "manager_tab_check", {34, 34}, {86, 30})->GetGameObject();
    tab->check->SetActive(false);
    return tab;
}

ButtonsSwitcher* BuildTabs(GameObject* parent, ui::Vector2 pos) {
    GameObject* root = Node("Tabs", parent, {900, 90}, pos);
    auto* switcher = root->AddComponent<ButtonsSwitcher>();
    // Tabs are 210 wide, which leaves 10 between neighbours. Four of them take 3 * 220 + 210 = 870
    // of the row's 900, while all six would need 1310.
    switcher->m_TabStep = 220;
    const struct {
        ManagerType type;
        const char* key;
        const char* icon;
    } tabs[] = {{ManagerType::MineSpeed, "ManagerPopup_Tab_MineSpeed", "manager_effect_minespeed"},
                {ManagerType::LoadSpeed, "ManagerPopup_Tab_LoadSpeed", "manager_effect_loadspeed"},
                {ManagerType::Sale, "ManagerPopup_Tab_Sale", "manager_effect_sale"},
                {ManagerType::MoveSpeed, "ManagerPopup_Tab_MoveSpeed", "manager_effect_movespeed"},
                {ManagerType::CargoAmount, "ManagerPopup_Tab_CargoAmount", "manager_effect_cargoamount"},
                {ManagerType::Super, "ManagerPopup_Tab_Super", "SuperManager"}};
    for (const auto& tab : tabs) switcher->buttons.emplace_back(BuildTab(root, tab.type, tab.key, tab.icon));
    // No line is selected yet, so no tab is shown; the window names the group to the switcher when
    // it is filled.
    switcher->HideAll();
    return switcher;
}

ManagerLinesBlock* BuildList(GameObject* parent, ui::Vector2 pos, ui::Vector2 size) {
    auto* view = Picture("Lines", parent, "manager_list_back", size, pos);
    GameObject* root = view->GetGameObject();
    // Cuts off the cards that reach past the edges of the view while the content moves.
    root->AddComponent<ui::RectMask2D>();
    auto* list = root->AddComponent<ManagerLinesBlock>();
    list->m_Background = view;
    // The content starts with no height; ManagerLinesBlock::SetViewSettings gives it one step for
    // each card placed.
    const ScrollList lines = VerticalList(root, "Content", {size.x, 0}, {.clamped = true});
    list->m_ScrollRect = lines.scroll;
    list->m_Content = lines.content;
    // A card from BuildLine is 230 high, so 20 stays free between two cards. Change the two
    // together.
    list->m_LineStep = 250;
    // Called by the list only when no pooled card is free, with the content object as the parent.
    list->m_Prefab = [](GameObject* lines) { return ManagersScreensPrefab::BuildLine(lines); };
    // A child of the view and not of the content, so the hint stays in place whatever the scroll
    // position.
    list->m_EmptyLineText = Label("EmptyHint", root, {size.x - 80, 200}, {}, 38);
    list->m_EmptyLineText->GetGameObject()->SetActive(false);
    return list;
}

// Hands the currency icon back through `currencyIcon`, because the window and not the button
// component keeps it and changes its sprite.
BuyManagerButton* BuildHireButton(GameObject* parent, ui::Vector2 pos, ui::Image*& currencyIcon) {
    auto* image = Picture("HireButton", parent, "button_green", {440, 130}, pos);
    GameObject* root = image->GetGameObject();
    auto* button = root->AddComponent<ui::Button>();
    button->targetGraphic = image;
    auto* hire = root->AddComponent<BuyManagerButton>();
    hire->button = button;
    hire->back = image;
    hire->m_LableView = Label("Label", root, {420, 50}, {0, 28}, 38, TextLocalizer::Localize("ManagerPopup_Button_Hire"));
    // This sprite holds until ManagersWindow::AtShow puts the current location's currency in its
    // place.
    currencyIcon = Picture("Currency", root, "soft_currency", {46, 46}, {-95, -28});
    currencyIcon->raycastTarget = false;
    hire->m_PriceView = Label("Price", root, {220, 50}, {50, -28}, 38, {}, ui::TextAlignment::Left);
    return hire;
}

}  // namespace

// Both kinds of card share one layout; `shaft` chooses the component and adds the parts only a
// shaft has. `mine` stays null for the other kind and is tested before those parts are built.
ManagerBannerReview* ManagersScreensPrefab::BuildReviewBanner(GameObject* parent, bool shaft) {
    constexpr ui::Vector2 kSize{860, 200};
    constexpr float kIncomePlatePadding = ManagerBannerReviewMine::kIncomePlatePadding;
    GameObject* root = TopNode(shaft ? "ShaftBanner" : "ManagerBanner", parent, kSize);
    ManagerBannerReview* banner = nullptr;
    ManagerBannerReviewMine* mine = nullptr;
    if (shaft) banner = mine = root->AddComponent<ManagerBannerReviewMine>();
    else banner = root->AddComponent<ManagerBannerReview>();
    BuildCardBase(*banner, root, kSize, 150, -335, -30);
    // The shared 440 wide texts would run from -250 to 190, under the info block that begins at
    // 295 - 110 = 185. At 400 they end at 170 and start at -230, in line with the level and
    // income.
    banner->lbl_name->GetComponent<ui::RectTransform>()->SetSizeDelta({400, 54});
    banner->lbl_rare->GetComponent<ui::RectTransform>()->SetSizeDelta({400, 44});
    banner->lvlText = Label("Level", root, {400, 40}, {-30, -30}, 28, {}, ui::TextAlignment::Left);
    banner->incomeText = Label("Income", root, {400, 40}, {-30, -68}, 28, {}, ui::TextAlignment::Left);
    if (mine) {
        // The shaft's own income and share take the place of the line's total, in dark ink on
        // a light plate as in the upgrade window's lines, where the share's green reads.
        mine->incomePlate = Picture("ShaftIncomePlate", root, "upgrade_param_back", {kIncomePlatePadding * 2, 44}, {-230 - kIncomePlatePadding, -68}, false);
        // With the pivot on its left edge the plate grows to the right when its width changes.
        // That edge lies one padding to the left of -230, where the text begins, and the starting
        // width is just the two paddings.
        mine->incomePlate->GetGameObject()->GetComponent<ui::RectTransform>()->SetPivot({0, 0.5f});
        mine->incom = Label("ShaftIncome", root, {400, 40}, {-30, -68}, 28, {},
                            TextStyle{.alignment = ui::TextAlignment::Left, .color = ScreenPalette::kDeepBrown, .wordWrapping = false});
        // Made before the info block, so it darkens the card's other parts while the button and
        // the timer stay above it. It takes no taps.
        auto* shade = Picture("Shadow", root, "white", kSize);
        shade->color = {0, 0, 0, 0.35f};
        shade->raycastTarget = false;
        mine->shadow = shade->GetGameObject();
        mine->shadow->SetActive(false);
    }
    GameObject* blockRoot = Node("InfoBlock", root, {220, 180}, {295, 0});
    // Only the button, the timer and the duration are filled in; icon_effect and lbl_effect stay
    // unset on a review card.
    auto* block = blockRoot->AddComponent<ManagerInfoBlock>();
    block->button_activate =
        TextButton("Activate", blockRoot, "button_blue", {210, 80}, {0, 42}, TextLocalizer::Localize("ManagerPopup_Button_Activate"), 30, kTabCaption);
    BuildTimerBar(block, blockRoot, 210, {0, -46});
    block->lbl_duration = Label("Duration", blockRoot, {216, 44}, {0, -46}, 24);
    banner->info_block = block;
    return banner;
}

// Builds one card for the list, which sets its position itself. The optional m_SellButton and
// m_Shadow stay unset, and the info block gets no activate button.
ManagerLine* ManagersScreensPrefab::BuildLine(GameObject* parent) {
    GameObject* root = Node("ManagerLine", parent, {900, 230});
    auto* rect = root->GetComponent<ui::RectTransform>();
    // Anchored to the middle of the content's top edge, so the list can place cards by negative y
    // and they hold their distance from the top when the content's height changes. With a step of
    // 250 the first card covers -10 to -240.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* line = root->AddComponent<ManagerLine>();
    BuildCardBase(*line, root, {900, 230}, 170, -340, -20);
    line->info_block = BuildInfoBlock(root, {-30, -50}, 420);
    line->btn_hire = TextButton("Hire", root, "button_green", {210, 90}, {330, 0}, TextLocalizer::Localize("ManagerPopup_Button_Assign"), 32, kTabCaption);
    return line;
}

// The window component sits on the root and everything visible on the panel. From the top the
// panel holds the title, the banner (590 to 310), the tabs (295 to 205), the list (130 to -630)
// and the bottom button (-645 to -775), so a change of height in one moves the limits of the next.
GameObject* ManagersScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("ManagersWindow", parent);
    GameObject* panel = Picture("Panel", root, "managers_window_panel", {1000, 1600})->GetGameObject();
    auto* window = root->AddComponent<ManagersWindow>();
    window->m_TitleText = Label("Title", panel, {720, 90}, {0, 720}, 54);
    window->close_btn = ImageButton("CloseButton", panel, "manager_close", {110, 110}, {430, 720});
    window->leftArrow = ImageButton("LeftArrow", panel, "arrow_left", {90, 90}, {-440, 610});
    window->rightArrow = ImageButton("RightArrow", panel, "arrow_right", {90, 90}, {440, 610});
    window->m_Arrows = panel->AddComponent<ArrowsManagerWindow>();
    // The window and the arrows component refer to the same two buttons; the window gives the
    // component the actions in AtInit.
    window->m_Arrows->leftArrow = window->leftArrow;
    window->m_Arrows->rightArrow = window->rightArrow;
    // Both banners are at the same position, and only one is meant to be seen at a time.
    window->m_EmptyBanner = BuildEmptyBanner(panel, {0, 450});
    window->banner = BuildBanner(panel, {0, 450});
    window->switcher = BuildTabs(panel, {0, 250});
    window->lines_block = BuildList(panel, {0, -250}, {940, 760});
    // A plain pointer to receive the icon, passed on to the window's reference once the button is
    // built.
    ui::Image* currency = nullptr;
    window->add_btn = BuildHireButton(panel, {0, -710}, currency);
    window->m_CurrencyIcon = currency;
    window->m_ButtonSuperManager =
        TextButton("SuperManagerButton", panel, "button_blue", {440, 130}, {0, -710}, TextLocalizer::Localize("ManagerPopup_Button_SuperManagerShop"), 38);
    // Shares its place with the hire button and must start hidden while that one is visible:
    // ManagersWindow::SetActiveButtonSuperManager returns early when the state already fits, and
    // swaps the two only on a change.
    window->m_ButtonSuperManager->GetGameObject()->SetActive(false);
    FinishPopup(root);
    return root;
}

}  // namespace Windows::Managers
