/*
 * Builds the day-card window and the reward pop-up in code, as object trees with their component
 * fields already filled in. BuildWindow lays out the panel, rows and buttons, then calls
 * BuildDayCard once for each card size to make hidden templates, from which the window's pools
 * later supply the real cards. BuildPopUp makes the full-screen fly-in and ties it to the HUD
 * targets. Sizes come from the constants in DailyBonusScreensPrefab, and the window is handed the
 * same cell width and gap, because it places cards by its own arithmetic.
 */
#include "screens/DailyBonus/DailyBonusScreensPrefab.h"

#include <memory>

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/DailyBonus/DailyBonusBigCard.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "screens/Fluyer/TweenFluyer.h"
#include "screens/Fluyer/TweenFluyerParts.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GameUI.h"
#include "ui/Windows/Animators/ExecGetReward.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "world/Rewards/RewardsConstants.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

constexpr TextStyle kWarmInkBold{.color = ScreenPalette::kWarmInk, .bold = true};

// One card of `cells` cells: background, day label, picture, amount (or a hard-currency
// amount, or a booster's time), sparkle, the taken shade and its tick.
DailyBonusCard* BuildDayCard(GameObject* parent, int cells, const std::shared_ptr<const DailyBonusCardColorConfig>& colors) {
    using P = DailyBonusScreensPrefab;
    // A wide card also covers the gaps between the cells it spans: 2 cells give 2 * 140 + 10 =
    // 290, 4 cells give 4 * 140 + 3 * 10 = 590.
    const float width = static_cast<float>(cells) * P::kCellWidth + static_cast<float>(cells - 1) * P::kCellSpacing;
    const float height = P::kCellHeight;
    ui::Image* back = Picture(cells == 1 ? "DailyBonusCard" : "DailyBonusCardX" + std::to_string(cells), parent, "daily_card_future", {width, height});
    back->raycastTarget = false;
    GameObject* root = back->GetGameObject();
    // Both wider sizes use DailyBonusBigCard, which the cast to it further down relies on.
    DailyBonusCard* card = cells == 1 ? root->AddComponent<DailyBonusCard>() : root->AddComponent<DailyBonusBigCard>();
    card->back = back;
    card->color_config = colors;
    card->textS = TextLocalizer::Localize("DailyBonus_Day");
    // Behind the picture: the sparkle of today's card and of the largest cards.
    ui::Image* sparkle = Picture("Particle", root, "booster_flare", {150, 150}, {0, 6}, false);
    card->m_Particle = sparkle->GetGameObject()->AddComponent<ui::ParticleSystem>();
    sparkle->GetGameObject()->SetActive(false);
    card->dayNumber = Label("Day", root, {width - 12, 34}, {0, height / 2 - 22}, 24, {}, kWarmInkBold);
    // A larger card names its reward under the day, with the picture a little lower.
    card->icon = cells == 1 ? Picture("Icon", root, "", {86, 86}, {0, 6}, false) : Picture("Icon", root, "", {76, 76}, {0, -6}, false);
    GameObject* counter = Node("Counter", root, {width - 12, 40}, {0, -height / 2 + 26});
    card->m_CounterAmout = counter;
    card->m_Amount = Label("Amount", counter, {width - 12, 40}, {}, 28, {}, kWarmInkBold);
    // Takes the same place and size as Counter, so showing both at once would print one amount
    // over the other. It starts hidden.
    GameObject* sub = Node("SubCounter", root, {width - 12, 40}, {0, -height / 2 + 26});
    card->m_SubCounter = sub;
    card->m_SubAmount = Label("Amount", sub, {width - 12, 40}, {}, 28, {}, kWarmInkBold);
    sub->SetActive(false);
    GameObject* time = Picture("Time", root, "booster_value_plate", {width - 24, 30}, {0, -height / 2 + 58}, false)->GetGameObject();
    card->m_Time = time;
    card->m_TimeText = Label("TimeText", time, {width - 24, 30}, {}, 20, {}, ScreenPalette::kWhiteBold);
    time->SetActive(false);
    if (cells > 1) {
        auto* big = static_cast<DailyBonusBigCard*>(card);
        big->label = Label("Label", root, {width - 20, 26}, {0, height / 2 - 48}, 20, {}, kWarmInkBold);
    }
    // A taken card is shaded and ticked.
    ui::Image* shade = Picture("Header", root, "white", {width, height}, {}, false);
    shade->color = {0.1f, 0.1f, 0.1f, 0.35f};
    card->header = shade->GetGameObject();
    shade->GetGameObject()->SetActive(false);
    // Made after the shade so that the tick is drawn over it and not dimmed.
    card->check = Picture("Check", root, "cards_check", {56, 56}, {width / 2 - 30, -height / 2 + 34}, false)->GetGameObject();
    card->check->SetActive(false);
    return card;
}

}  // namespace

DailyBonusWindow* DailyBonusScreensPrefab::BuildWindow(GameObject* windowsRoot) {
    GameObject* root = PopupRoot("DailyBonusWindow", windowsRoot);
    // With the constants as they stand a row is 6 * 140 + 5 * 10 = 890 wide and the rows are 6 *
    // 180 + 5 * 14 = 1150 high, so the panel is 970 by 1550. The literal 6 must match
    // DailyBonusWindow::m_CellsInRow, from which the window computes its own row width.
    const float rowWidth = 6 * kCellWidth + 5 * kCellSpacing;
    const float rowsHeight = static_cast<float>(kRows) * kCellHeight + static_cast<float>(kRows - 1) * kRowSpacing;
    GameObject* panel = Picture("Panel", root, "popup_plate", {rowWidth + 80, rowsHeight + 400})->GetGameObject();
    auto* window = root->AddComponent<DailyBonusWindow>();
    // Half the panel's height, 775 here; the title and buttons are placed from it, so they follow
    // if the row count changes.
    const float top = (rowsHeight + 400) / 2;
    Label("Title", panel, {rowWidth - 160, 90}, {0, top - 70}, 56, TextLocalizer::Localize("DailyBonus_Title"), ScreenPalette::kBrownBold);
    window->m_CloseButton = CloseButton(panel, {rowWidth / 2 - 10, top - 70}, 100);

    GameObject* grid = Node("Rows", panel, {rowWidth, rowsHeight}, {0, 30});
    for (int row = 0; row < kRows; ++row) {
        // Centre of each row, measured from the centre of the grid: row 0 is at 575 - 90 = 485,
        // and each next row is 194 lower, down to -485 for the sixth.
        const float y = rowsHeight / 2 - kCellHeight / 2 - static_cast<float>(row) * (kCellHeight + kRowSpacing);
        window->m_Rows.emplace_back(Node("Row" + std::to_string(row + 1), grid, {rowWidth, kCellHeight}, {0, y}));
    }
    window->m_CellWidth = kCellWidth;
    window->m_CellSpacing = kCellSpacing;

    const float buttonsY = -top + 100;
    window->m_GetReward = TextButton("TakeButton", panel, "button_green", {400, 120}, {-220, buttonsY}, TextLocalizer::Localize("DailyBonus_Take"), 44);
    ui::Button* ads = ImageButton("TakeX2Button", panel, "button_orange", {400, 120}, {220, buttonsY});
    window->m_GetRewardAds = ads;
    GameObject* adsObject = ads->GetGameObject();
    auto* look = adsObject->AddComponent<ADSButtonDailyBonus>();
    look->m_ADButton = ads;
    look->m_OpenSprite = "button_orange";
    look->m_LockedSprite = "button_grey";
    look->m_OpenPart = Picture("Video", adsObject, "shop_video_icon", {76, 76}, {-120, 0}, false)->GetGameObject();
    look->m_TicketPart = Picture("Ticket", adsObject, "ad_ticket", {76, 76}, {-120, 0}, false)->GetGameObject();
    look->m_Loading = Picture("Loader", adsObject, "shop_spinner", {64, 64}, {-120, 0}, false);
    // The spinner's own object doubles as the locked part, so hiding one hides the other.
    look->m_LockPart = look->m_Loading->GetGameObject();
    Label("Text", adsObject, {260, 100}, {50, 0}, 44, TextLocalizer::Localize("DailyBonus_TakeX2"), ScreenPalette::kWhiteBold);
    window->m_ADSButtonDailyBonus = look;

    // The templates of the three card sizes, and where free cards wait.
    GameObject* templates = Node("CardTemplates", root, {10, 10});
    // Read once and shared by all three templates. Load gives an object even when the asset is
    // missing, so color_config is not null.
    auto colors = std::shared_ptr<const DailyBonusCardColorConfig>(DailyBonusCardColorConfig::Load());
    window->m_DailyBonusCardPrefab = BuildDayCard(templates, 1, colors);
    window->m_DailyBonusCardPrefabX2 = BuildDayCard(templates, 2, colors);
    window->m_DailyBonusCardPrefabX4 = BuildDayCard(templates, 4, colors);
    // The templates stay in the tree but out of sight; the window takes its cards from pools made
    // over them.
    templates->SetActive(false);
    GameObject* buffer = Node("StartPoolBuffer", root, {10, 10});
    buffer->SetActive(false);
    window->m_StartPoolBuffer = buffer;

    FinishPopup(root);
    return window;
}

GetDailyRewardPopap* DailyBonusScreensPrefab::BuildPopUp(GameObject* windowsRoot, GameObject* hudCanvas) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("GetDailyRewardPopap", windowsRoot);
    ui::Image* dim = root->AddComponent<ui::Image>();
    dim->sprite = "white";
    dim->color = {0, 0, 0, 0};
    auto* popUp = root->AddComponent<GetDailyRewardPopap>();
    // The fly-in: the flyer carries the picture, its shine, rings and sparks, and the title.
    GameObject* flyerObject = Node("Flyer", root, {220, 220});
    auto* flyer = flyerObject->AddComponent<TweenFluyer>();
    TweenFluyerParts::Build(*flyer, root, dim, TextLocalizer::Localize(TweenFluyer::m_DailyBonus));
    popUp->fluyer = flyer;
    // Where each kind of reward is counted on the HUD.
    TweenFluyerParts::AddHudTargets(*flyer, hudCanvas, "DailyFlyerEnd", false);

    auto* exec = root->AddComponent<ExecGetReward>();
    exec->tweenFluyer = flyer;
    // Both objects are hidden only after everything is attached, the flyer separately from its
    // root, so activating the root alone does not bring the flyer up.
    flyerObject->SetActive(false);
    root->SetActive(false);
    return popUp;
}

void DailyBonusScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    // No link between the two is passed here: the window looks the pop-up up through
    // WindowController in its AtInit.
    BuildPopUp(windowsRoot, hudCanvas);
    BuildWindow(windowsRoot);
}
