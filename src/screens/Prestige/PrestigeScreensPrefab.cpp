/*
 * Builds the prestige windows in code and wires each created widget into the field of the
 * component that drives it. Build makes the overview and the confirmation under the window root,
 * then a separate object with the PrestigeScreens component. BuildWindow also makes the line
 * template through BuildLine, and BuildConfirmWindow makes the popup through BuildPopup. Texts
 * that depend on a location start empty and are filled by the components later; fixed captions are
 * localized here, once, at build time.
 */
#include "screens/Prestige/PrestigeScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeScreens.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "screens/Prestige/ResetPrestiguePopap.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "world/Prestige/PrestigeController.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Captions keep a thinner margin inside these buttons.
using Windows::Prestige::PrestigeLine;

constexpr ui::TextAlignment kLeft = ui::TextAlignment::Left;

}  // namespace

// One line holds two full-size layouts on the same background: ActivePart for a location that can
// be prestiged and PassivePart for one still to be bought. They occupy the same area, so only one
// should be visible at a time. The icon belongs to the root and is shared by both.
PrestigeLine* PrestigeScreensPrefab::BuildLine(GameObject* parent) {
    GameObject* root = Picture("PrestigeLine", parent, "achievement_info_panel", {920, 230})->GetGameObject();
    auto* line = root->AddComponent<PrestigeLine>();
    line->icon_img = Picture("Icon", root, "Prestige", {120, 120}, {-370, 20});
    // Decorative pictures here take no raycasts, so a tap or drag that starts on them isn't caught
    // by the picture.
    line->icon_img->raycastTarget = false;

    GameObject* active = Node("ActivePart", root, {920, 230});
    line->active_part = active;
    line->name_lbl = Label("Name", active, {420, 50}, {-80, 80}, 38, {}, kLeft);
    Picture("LevelStar", active, "Prestige", {56, 56}, {-370, -72})->raycastTarget = false;
    line->prestige_lvl_lbl = Label("Level", active, {60, 50}, {-310, -72}, 36, {}, kLeft);
    Picture("IncomeIcon", active, "income_icon", {44, 44}, {-250, 30})->raycastTarget = false;
    line->passive_income_lbl = Label("BaseIncome", active, {200, 44}, {-120, 30}, 32, {}, kLeft);
    line->iconCoin = Picture("Coin", active, "soft_currency", {44, 44}, {-250, -20});
    line->iconCoin->raycastTarget = false;
    line->income_lbl = Label("Multiplier", active, {200, 44}, {-120, -20}, 32, {}, kLeft);
    // The four bonus rows are 36 high and 36 apart (80, 44, 8, -28), so they stack without gaps; a
    // taller row needs a larger step too.
    line->prestige_bonus = Label("PrestigeBonus", active, {330, 36}, {170, 80}, 26, {}, kLeft);
    line->cards_bonus = Label("CardsBonus", active, {330, 36}, {170, 44}, 26, {}, kLeft);
    line->research_bonus = Label("ResearchBonus", active, {330, 36}, {170, 8}, 26, {}, kLeft);
    line->total_bonus = Label("TotalBonus", active, {330, 36}, {170, -28}, 26, {}, kLeft);
    line->prestige_button = TextButton("PrestigeButton", active, "button_orange", {260, 76}, {250, -78}, TextLocalizer::Localize("PrestigeLine_Prestige"), 32, ScreenPalette::kSlimCaption);

    GameObject* passive = Node("PassivePart", root, {920, 230});
    line->passive_part = passive;
    line->passive_name_lbl = Label("Name", passive, {520, 50}, {-40, 70}, 38, {}, kLeft);
    Label("Needed", passive, {330, 40}, {-130, 10}, 28, TextLocalizer::Localize("PrestigeLine_Needed"), kLeft);
    line->m_PricePrestigeText = Label("PricePrestige", passive, {120, 40}, {110, 10}, 30, {}, kLeft);
    line->iconPrice = Picture("PriceIcon", passive, "soft_currency", {44, 44}, {-270, -60});
    line->iconPrice->raycastTarget = false;
    line->open_price_lbl = Label("OpenPrice", passive, {260, 44}, {-110, -60}, 32, {}, kLeft);
    line->buy_button = TextButton("BuyButton", passive, "button_green", {260, 76}, {250, -60}, TextLocalizer::Localize("PrestigeLine_Buy"), 32, ScreenPalette::kSlimCaption);
    // A fresh line starts as an active one, with the passive layout off.
    passive->SetActive(false);
    return line;
}

// The panel is 1640 high, so its top edge lies at 820. The viewport is 1460 high and centred at
// -60, which puts its top at 670, just under the title's lower edge at 695. Moving or enlarging
// one of them means checking the other.
GameObject* PrestigeScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("PrestigeWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {1000, 1640})->GetGameObject();
    auto* window = root->AddComponent<PrestigeWindow>();
    Label("Title", panel, {760, 90}, {0, 740}, 56, TextLocalizer::Localize("PrestigeWindow_Title"));
    window->closeButton = CloseButton(panel, {430, 740}, 110);
    // The lines scroll inside the panel: more locations get lines as the player buys them.
    window->root = VerticalList(DragArea("Viewport", panel, {940, 1460}, {0, -60}, {0, 0, 0, 0}), "Lines", {920, 1460}, {.spacing = 14, .fitRows = true}).content;
    // The template hangs on the window's root, outside the scrolling content, and is switched off
    // so that it never shows as a line itself. PrestigeWindow builds its pool from it and puts the
    // lines it pops under window->root.
    PrestigeLine* line = BuildLine(root);
    line->GetGameObject()->SetActive(false);
    window->line_template = line;
    FinishPopup(root);
    return root;
}

// The note shown after a prestige. Its texts stay empty until ResetPrestiguePopap::Set fills them,
// so Set has to run before Show.
GameObject* PrestigeScreensPrefab::BuildPopup(GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("ResetPrestiguePopap", parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "achievement_popup_panel", {760, 520})->GetGameObject();
    auto* popup = root->AddComponent<ResetPrestiguePopap>();
    popup->titleImage = Picture("TitleImage", panel, "Prestige", {140, 140}, {0, 160});
    popup->titleText = Label("Title", panel, {700, 110}, {0, 20}, 40);
    popup->incomOld = Label("Old", panel, {240, 70}, {-150, -140}, 48);
    Picture("Arrow", panel, "upgrade_arrow", {70, 70}, {0, -140})->raycastTarget = false;
    popup->incomNew = Label("New", panel, {240, 70}, {150, -140}, 48);
    // The field takes the canvas group of the whole popup, not a picture.
    popup->iconIvan = group;
    FinishPopup(root);
    return root;
}

// The level sits on the left half, centred on x = -200, and the income on the right, each as "now,
// arrow, next" under its caption.
GameObject* PrestigeScreensPrefab::BuildConfirmWindow(GameObject* parent) {
    GameObject* root = PopupRoot("PrestigeConfirmWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_popup_panel", {900, 1120})->GetGameObject();
    auto* window = root->AddComponent<PrestigeConfirmWindow>();
    window->lbl_title = Label("Title", panel, {700, 80}, {0, 480}, 52);
    window->closeButton = CloseButton(panel, {380, 480}, 100);
    GameObject* stars = Node("Stars", panel, {700, 80}, {0, 380});
    for (int i = 0; i < 10; ++i) {
        // Subtracting 4.5 centres ten stars on the row: the first lies at -4.5 * 68 = -306 and the
        // last at 306. With a star width of 62 the row spans 674 of the 700 available. Another
        // star count needs another middle value; the window itself goes by the size of stars_row.
        ui::Image* star = Picture("Star", stars, "Prestige", {62, 62}, {(i - 4.5f) * 68, 0});
        star->raycastTarget = false;
        window->stars_row.emplace_back(star);
    }
    window->ivan = Picture("Character", panel, "manager", {200, 200}, {0, 220});
    window->ivan->raycastTarget = false;
    window->lbl_info = Label("Info", panel, {800, 120}, {0, 60}, 34);
    Label("LevelCaption", panel, {360, 50}, {-200, -40}, 32, TextLocalizer::Localize("PrestigeConfirm_Level"));
    window->lbl_lvl_now = Label("LevelNow", panel, {160, 70}, {-280, -110}, 52);
    Picture("LevelArrow", panel, "upgrade_arrow", {60, 60}, {-200, -110})->raycastTarget = false;
    window->lbl_lvl_next = Label("LevelNext", panel, {160, 70}, {-120, -110}, 52);
    Label("IncomeCaption", panel, {360, 50}, {200, -40}, 32, TextLocalizer::Localize("PrestigeConfirm_Income"));
    // The soft_currency sprite is only a starting picture for this icon, rightCardIcon, priceIcon
    // and bottonLineIcon: SetLocation replaces all four with the location's currency through
    // SetIcon.
    window->leftCardIcon = Picture("LeftIcon", panel, "soft_currency", {48, 48}, {60, -110});
    window->lbl_profin_now = Label("IncomeNow", panel, {140, 70}, {140, -110}, 44);
    Picture("IncomeArrow", panel, "upgrade_arrow", {60, 60}, {230, -110})->raycastTarget = false;
    window->rightCardIcon = Picture("RightIcon", panel, "soft_currency", {48, 48}, {290, -110});
    window->lbl_profin_next = Label("IncomeNext", panel, {140, 70}, {370, -110}, 44);
    Label("PriceCaption", panel, {800, 50}, {0, -210}, 30, TextLocalizer::Localize("PrestigeConfirm_Need"));
    window->priceIcon = Picture("PriceIcon", panel, "soft_currency", {56, 56}, {-120, -280});
    window->lbl_price = Label("Price", panel, {300, 64}, {40, -280}, 44);
    window->bottonLineIcon = Picture("BottomIcon", panel, "soft_currency", {40, 40}, {-300, -210});
    window->button = TextButton("PrestigeButton", panel, "button_orange", {420, 120}, {0, -400}, TextLocalizer::Localize("PrestigeConfirm_Button"), 44, ScreenPalette::kSlimCaption);
    // The popup is a sibling of this window, not a child. ListenClick closes the window, which
    // deactivates its object, and then shows the popup; as a child the popup would vanish along
    // with it.
    window->popap = BuildPopup(parent)->GetComponent<ResetPrestiguePopap>();
    FinishPopup(root);
    return root;
}

// The popup has no call of its own here because BuildConfirmWindow already makes it; a further
// BuildPopup would leave a second one that no window refers to.
void PrestigeScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    BuildConfirmWindow(windowsRoot);
    GameObject::Create("PrestigeScreens")->AddComponent<PrestigeScreens>();
}

ui::Button* PrestigeScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("PrestigeButton", hudCanvas, "Prestige", {kHudColumnX, -324}, kHudColumnSize);
    // The controller is looked up at each tap, so the button can be built before it exists; until
    // then a tap does nothing.
    button->onClick.AddListener([] {
        if (auto* prestige = PrestigeController::Instance()) prestige->ShowWindow();
    });
    return button;
}
