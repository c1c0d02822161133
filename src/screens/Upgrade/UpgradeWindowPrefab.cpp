/*
 * Builds the upgrade window in code: scene nodes, their pictures and labels, and the components
 * that drive them. BuildWindow creates the popup root and the panel, then calls one helper per
 * block; each helper adds its component, fills the references that component needs and returns it,
 * so the window can store it. Labels whose text depends on the line are created empty and written
 * later by the components. The window skips blocks it has no reference for, so a forgotten
 * assignment shows up as a part that stays blank or dead, not as a crash.
 */
#include "screens/Upgrade/UpgradeWindowPrefab.h"

#include <array>

#include "core/CustomEventTrigger.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Upgrade/UpgradeGroupsConfig.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace Windows::Upgrade;

using namespace ScreenBuilder;

// The texts of the window keep to one line.
constexpr TextStyle kLeftLine{.alignment = ui::TextAlignment::Left, .wordWrapping = false};
constexpr TextStyle kDarkLeftLine{.alignment = ui::TextAlignment::Left, .color = ScreenPalette::kDeepBrown, .wordWrapping = false};
constexpr TextStyle kDarkRightLine{.alignment = ui::TextAlignment::Right, .color = ScreenPalette::kDeepBrown, .wordWrapping = false};
constexpr TextStyle kGreenLine{.color = {0.2f, 0.55f, 0.18f, 1}, .wordWrapping = false};

// A horizontally filled picture, so progress is drawn by changing the filled share and not the
// width. It takes no taps.
ui::Image* UpgradeBar(const char* name, GameObject* parent, const char* sprite) {
    auto* fill = Picture(name, parent, sprite, {552, 44});
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->raycastTarget = false;
    return fill;
}

// Lays out the milestone bar, the reward next to its currency icon, and the gem used for the
// reward flight.
LevelProgress* BuildProgress(GameObject* panel) {
    GameObject* root = Node("LevelProgress", panel, {580, 220}, {170, 420});
    auto* progress = root->AddComponent<LevelProgress>();
    progress->next_upgrade_lbl = Label("NextUpgrade", root, {580, 56}, {0, 80}, 36, {}, ScreenPalette::kDeepBrownLine);
    GameObject* bar = Picture("Bar", root, "upgrade_bar_back", {580, 64}, {0, 10})->GetGameObject();
    // Both fills have the same size and position, so the share after the purchase and the real
    // share can be compared on one scale. At 552 by 44 inside a 580 by 64 bar they leave a rim of
    // 14 at the sides and 10 above and below.
    progress->next_progress_fill = UpgradeBar("NextFill", bar, "upgrade_bar_next");
    progress->real_progress_fill = UpgradeBar("RealFill", bar, "upgrade_bar_fill");
    // A child of the real fill, so its position is relative to that bar.
    auto* separator = Picture("Separator", progress->real_progress_fill->GetGameObject(), "white", {6, 56});
    separator->raycastTarget = false;
    progress->separator = separator->GetGameObject()->GetComponent<ui::RectTransform>();
    GameObject* reward = Node("RewardBlock", root, {300, 80}, {0, -72});
    progress->reward_block = reward;
    Picture("Icon", reward, "hard_currency", {64, 64}, {-50, 0})->raycastTarget = false;
    progress->reward_value = Label("Value", reward, {160, 64}, {70, 0}, 42, {}, kDarkLeftLine);
    // Placed exactly over the reward icon at (-50, 0) and kept inactive, so it does not show as a
    // second gem before a flight.
    auto* gem = Picture("DollarFly", reward, "hard_currency", {64, 64}, {-50, 0});
    gem->raycastTarget = false;
    gem->GetGameObject()->SetActive(false);
    progress->dollar_fly = gem->GetGameObject();
    return progress;
}

UpgradeContent* BuildContent(GameObject* panel) {
    GameObject* root = Node("Content", panel, {940, 540}, {0, -20});
    auto* content = root->AddComponent<UpgradeContent>();
    // Load gives an empty config when the asset is missing or broken, so this pointer is set in
    // any case.
    content->config = UpgradeGroupsConfig::Load();
    // Rows are 105 apart and 96 high, which leaves gaps of 9: their centres lie at 210, 105, 0,
    // -105 and -210, filling the block's height of 540 with a margin. Row 0 gets its own
    // background because it carries the total. A sixth row would need more height here.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = Picture(("Line" + std::to_string(i)).c_str(), root, i == 0 ? "upgrade_total_back" : "upgrade_param_back",
                                  {920, 96}, {0, 210 - 105.f * static_cast<float>(i)})
                              ->GetGameObject();
        auto* line = row->AddComponent<UpgradeParamLine>();
        line->img_icon = Picture("Icon", row, "", {76, 76}, {-405, 0});
        line->img_icon->raycastTarget = false;
        line->lbl_description = Label("Description", row, {420, 80}, {-130, 0}, 34, {}, kDarkLeftLine);
        line->lbl_current_value = Label("Value", row, {400, 80}, {235, 0}, 36, {}, kDarkRightLine);
        // Rows are added from top to bottom, so an index in lines is also a position on screen.
        content->lines.emplace_back(line);
    }
    return content;
}

UpgradeSelector* BuildSelector(GameObject* panel) {
    GameObject* root = Node("Selector", panel, {940, 110}, {0, -400});
    auto* selector = root->AddComponent<UpgradeSelector>();
    // The null entry marks Max, the one label that is a word and has to be localized; the others
    // read the same in every language.
    const std::array<const char*, 4> labels{"x1", "x10", "x50", nullptr};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -345, -115, 115 and 345; with toggles 210 wide that leaves gaps of 20.
        const ui::Vector2 at{-345 + 230.f * static_cast<float>(i), 0};
        auto* back = Picture(("Toggle" + std::to_string(i)).c_str(), root, "upgrade_toggle_passive", {210, 100}, at);
        GameObject* object = back->GetGameObject();
        auto* toggle = object->AddComponent<UpgradeToggle>();
        // The loop index serves as the step, so it must follow the enum values 0 to 3. The
        // selector finds toggles by the same number, so they must also be added in this order.
        toggle->type = static_cast<UpgradeSteps>(i);
        toggle->btn = object->AddComponent<ui::Button>();
        toggle->btn->targetGraphic = back;
        auto* frame = Picture("Outline", object, "upgrade_toggle_outline", {222, 112});
        // Frame and image let taps through to the back, which is the button's target graphic.
        frame->raycastTarget = false;
        toggle->outline = frame;
        toggle->colorOutline = ui::Color{1, 0.85f, 0.3f, 1};
        toggle->img = Picture("Image", object, "upgrade_toggle_active", {210, 100});
        toggle->img->raycastTarget = false;
        toggle->active = "upgrade_toggle_active";
        toggle->passive = "upgrade_toggle_active";
        toggle->colorlbl = ScreenPalette::kDeepBrown;
        toggle->lbl = Label("Label", object, {200, 90}, {}, 42, labels[static_cast<std::size_t>(i)] ? labels[static_cast<std::size_t>(i)]
                                                                                                   : TextLocalizer::Localize("Upgrade_Step_Max"), ScreenPalette::kWhiteLine);
        selector->toggles.emplace_back(toggle);
    }
    return selector;
}

// Assembles the green button with its two texts and a grey cover of the same size that has a
// button of its own.
UpgradeButton* BuildBuyButton(GameObject* panel) {
    auto* image = Picture("UpgradeButton", panel, "button_green", {600, 170}, {0, -580});
    GameObject* root = image->GetGameObject();
    auto* button = root->AddComponent<UpgradeButton>();
    button->m_Button = root->AddComponent<ui::Button>();
    button->m_Button->targetGraphic = image;
    const UI::Button::ColorSettings texts{{200, 200, 200, 255}, {255, 255, 255, 255}};
    button->m_UpgradeView._text = Label("Upgrade", root, {560, 64}, {0, 36}, 42, {}, ScreenPalette::kWhiteLine);
    button->m_UpgradeView._textSettings = texts;
    Picture("Coin", root, "soft_currency", {56, 56}, {-120, -34})->raycastTarget = false;
    button->m_PriceView._text = Label("Price", root, {320, 64}, {60, -34}, 46, {}, kLeftLine);
    button->m_PriceView._textSettings = texts;
    auto* cover = Picture("DisableButton", root, "button_grey", {600, 170});
    // Partly transparent, so level and price stay readable through the cover.
    cover->color.a = 0.55f;
    button->m_DisableButton = cover->GetGameObject()->AddComponent<ui::Button>();
    button->m_DisableButton->targetGraphic = cover;
    return button;
}

// The tap catcher sits on the slot's root and the figure ignores taps, so a touch anywhere on the
// card reaches the same handler.
UpgradeIcon* BuildCardSlot(GameObject* panel) {
    auto* back = Picture("UpgradeIcon", panel, "upgrade_card_back", {260, 300}, {-330, 410});
    GameObject* root = back->GetGameObject();
    auto* icon = root->AddComponent<UpgradeIcon>();
    icon->back = back;
    // The sprite given here is a placeholder that stands until SetValues puts in a card's preview.
    icon->character_view = Picture("Character", root, "upgrade_card_slot", {200, 220}, {0, 10});
    icon->character_view->raycastTarget = false;
    icon->colors = ColoredEnumsConfig::Load(UpgradeWindowPrefab::kRarityColorsPath);
    icon->click_catcher = root->AddComponent<Utility::UIElements::CustomEventTrigger>();
    return icon;
}

}  // namespace

// Positions are offsets within a panel of 1000 by 1560. From top to bottom come title, level with
// arrows, card slot beside the progress block, parameter rows, step selector, buy button and
// imbalance plate. The fit is tight at the bottom: the buy button ends at -580 - 85 = -665 and the
// plate starts at -710 + 40 = -670, so changing one size means moving its neighbours.
GameObject* UpgradeWindowPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("UpgradeProductionWindow", parent);
    GameObject* panel = Picture("Panel", root, "upgrade_window_panel", {1000, 1560})->GetGameObject();
    auto* window = root->AddComponent<UpgradeProductionWindow>();
    window->title = Label("Title", panel, {760, 90}, {0, 700}, 56, {}, ScreenPalette::kWhiteLine);
    window->close_btn = ImageButton("CloseButton", panel, "upgrade_close", {110, 110}, {440, 720});
    window->level_lbl = Label("Level", panel, {600, 70}, {0, 615}, 44, {}, ScreenPalette::kWhiteLine);
    window->left_btn = ImageButton("LeftButton", panel, "upgrade_arrow_left", {110, 110}, {-400, 615});
    window->right_btn = ImageButton("RightButton", panel, "upgrade_arrow_right", {110, 110}, {400, 615});
    window->upgrade_icon = BuildCardSlot(panel);
    window->level_progress = BuildProgress(panel);
    window->content = BuildContent(panel);
    window->selector = BuildSelector(panel);
    window->upgrade_btn = BuildBuyButton(panel);
    GameObject* imbalance = Picture("PanelImbalance", panel, "popup_plate", {760, 80}, {0, -710})->GetGameObject();
    Label("Text", imbalance, {720, 70}, {}, 34, TextLocalizer::Localize("Upgrade_Imbalance"), kGreenLine);
    // Hidden from the start; SetClueImbalance on the window turns it on.
    imbalance->SetActive(false);
    window->m_PanelImbalance = imbalance;
    FinishPopup(root);
    return root;
}
