/*
 * Builds the continent screens in code: nodes, pictures, labels and buttons are created at fixed
 * positions, and the parts the window classes need later are stored in their fields. The Make
 * helpers each build one row or small view; most are handed to pools as factories, so that the
 * windows can ask for as many rows as their data needs. Build is the entry point: it creates the
 * controller, has the other methods build the windows, and links the results to it. Texts known up
 * front are localized here, and what changes during play is left to the window classes.
 */
#include "screens/Continents/ContinentScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/ContinentTasksViewController.h"

#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowSystemBuilder.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace {

// Both styles leave the two flags after the colour at their defaults; labels that need particular
// flags spell out a style of their own.
const TextStyle kBrownLeft{ui::TextAlignment::Left, ScreenPalette::kBrown};
const TextStyle kBrownCentre{ui::TextAlignment::Center, ScreenPalette::kBrown};

// Lays out an icon and a count side by side for any size, working from the node's centre. The icon
// takes a square slot as wide as the row is high, and the count takes the rest after a gap of 6.
// For 250 by 36 the icon is 32 wide, centred at -107, and the count is 208 wide, centred at 21, so
// it runs from -83 to the right edge at 125.
TaskRewardView* MakeRewardView(GameObject* parent, float width, float height, float fontSize) {
    GameObject* node = Node("Reward", parent, {width, height});
    auto* view = node->AddComponent<TaskRewardView>();
    view->m_Icon = Picture("Icon", node, "", {height - 4, height - 4}, {-width / 2 + height / 2, 0}, false);
    view->m_Count = Label("Count", node, {width - height - 6, height}, {height / 2 + 3, 0}, fontSize, {},
                          TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, false, false});
    return view;
}

// Builds one task row: condition above, rewards below, done mark at the right. The texts give up
// 160 of the width and shift left by 50 to leave room for the mark. At 780 wide they run from -360
// to 260, while the mark, centred at 340, covers 310 to 370. The reward popup uses the same row
// outside a pool.
TaskViewLine* MakeLine(GameObject* parent, ui::Vector2 size) {
    auto* plate = Picture("TaskLine", parent, "continent_task_line", size, {}, false);
    GameObject* node = plate->GetGameObject();
    auto* line = node->AddComponent<TaskViewLine>();
    // The plate is listed as a colourized element, so the line can tint it; the texts and the mark
    // are not on that list.
    line->m_ColorizedElements.emplace_back(plate);
    line->m_ConditionText = Label("Condition", node, {size.x - 160, 40}, {-50, 18}, 28, {}, TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, false, false});
    GameObject* rewards = Node("Rewards", node, {size.x - 160, 36}, {-50, -22});
    StackRow(rewards, 12, ui::TextAnchor::MiddleLeft);
    // Rewards are pooled per line, with the row node as parent, so each line owns its own views
    // and one line refilling its rewards leaves the others alone.
    line->m_RewardsPool.Init(rewards, [](GameObject* root) { return MakeRewardView(root, 250, 36, 26); });
    line->m_CompleteMark = Picture("Done", node, "continent_task_done", {60, 60}, {size.x / 2 - 50, 0}, false)->GetGameObject();
    return line;
}

// Gives the buttons of the mine panel and the theme reward one size and font. The last argument is
// a localization key, not the text to show.
ui::Button* SmallButton(const char* name, GameObject* parent, const char* sprite, ui::Vector2 pos, const char* key) {
    return TextButton(name, parent, sprite, {220, 90}, pos, TextLocalizer::Localize(key), 32);
}

// Unlike the task reward view, the icon and the collected mark are children of the plate, so their
// positions count from the plate's centre. The mark at 16, -14 therefore sits on the plate's lower
// right corner.
ContinentTasksReward* MakeMineReward(GameObject* parent) {
    GameObject* node = Node("Reward", parent, {190, 46});
    auto* view = node->AddComponent<ContinentTasksReward>();
    view->m_Background = Picture("Plate", node, "", {46, 46}, {-72, 0}, false);
    view->m_Icon = Picture("Icon", view->m_Background->GetGameObject(), "", {38, 38}, {}, false);
    view->m_AmountText = Label("Count", node, {136, 46}, {25, 0}, 28, {}, TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, false, false});
    view->m_CollectedMark = Picture("Collected", view->m_Background->GetGameObject(), "continent_task_done", {30, 30}, {16, -14}, false)->GetGameObject();
    return view;
}

// Builds one mine row that can be shown in two mirrored layouts. Each movable part has a pair of
// roots, one per side, and starts under the "upper" one, which is the left side for the road and
// the picture and the right side for the block of texts and buttons. Switching sides means moving
// the part to the other root, so both roots of a pair must stay mirror images: -345 against 345,
// 95 against -95.
MinePanel* MakeMinePanel(GameObject* parent) {
    GameObject* node = Node("MinePanel", parent, {900, 230});
    auto* panel = node->AddComponent<MinePanel>();
    // The plate is a child of its own so that the mirrored layout can flip it alone.
    auto* plate = Picture("Background", node, "continent_task_line", {900, 230}, {}, true);
    panel->m_Background = plate;
    // Tapping a mine that can't be bought yet tells why; the buttons lie above it.
    auto* back = plate->GetGameObject()->AddComponent<ui::Button>();
    back->targetGraphic = plate;
    panel->m_BackButton = back;
    // The road climbs through the mine's picture and crosses over the panel's top to the next
    // mine on the other side; even mines have the picture on the left, odd ones on the right.
    panel->m_RoadRoots = {Node("RoadLeft", node, {44, 242}, {-345, 0}), Node("RoadRight", node, {44, 242}, {345, 0})};
    // Both crossing roots share one position, because the crossing spans the whole width either
    // way. Its 734 is the distance between the outer edges of the two roads: 345 + 22 = 367 on
    // each side. At 121 it lies in the middle of the 12 units between this panel's top at 115 and
    // the next row.
    panel->m_LittleRoadRoots = {Node("CrossingLeft", node, {734, 30}, {0, 121}), Node("CrossingRight", node, {734, 30}, {0, 121})};
    panel->m_Road = Picture("Road", panel->m_RoadRoots.upper.Get(), "", {44, 242}, {}, false);
    panel->m_LittleRoad = Picture("LittleRoad", panel->m_LittleRoadRoots.upper.Get(), "", {734, 30}, {}, false);
    panel->m_MineRoots = {Node("MineLeft", node, {170, 170}, {-345, 0}), Node("MineRight", node, {170, 170}, {345, 0})};
    panel->m_RewardsRoots = {Node("BlockRight", node, {660, 230}, {95, 0}), Node("BlockLeft", node, {660, 230}, {-95, 0})};
    panel->m_Mine = Picture("Mine", panel->m_MineRoots.upper.Get(), "Mine", {170, 170}, {}, false);
    // Everything on the text side hangs under this one node, so the whole block changes sides in a
    // single move and the positions below stay the same in both layouts.
    GameObject* block = Node("Block", panel->m_RewardsRoots.upper.Get(), {660, 230});
    panel->m_RewardsRoot = block;
    panel->m_LevelBackground = Picture("LevelBack", block, "", {330, 58}, {-150, 80}, false);
    panel->m_IconCurrency = Picture("Gem", block, "", {44, 44}, {-285, 80}, false);
    panel->m_LevelText = Label("Level", block, {260, 50}, {-115, 80}, 34, {}, TextStyle{ui::TextAlignment::Left, {1, 1, 1, 1}, true, false});
    GameObject* rewards = Node("Rewards", block, {620, 50}, {0, 22});
    StackRow(rewards, 10, ui::TextAnchor::MiddleLeft);
    panel->m_RewardsPool.Init(rewards, [](GameObject* root) { return MakeMineReward(root); });
    // The price covers -310 to -10 of the block and the tasks button below covers -140 to 80, so
    // the two compete for the same space and are not meant to be seen together.
    GameObject* price = Node("Price", block, {300, 50}, {-160, -55});
    panel->m_PriceRoot = price;
    panel->m_PriceCurrencyIcon = Picture("Coin", price, "", {46, 46}, {-125, 0}, false);
    panel->m_PriceText = Label("Amount", price, {230, 50}, {25, 0}, 32, {}, TextStyle{ui::TextAlignment::Left, ScreenPalette::kBrown, false, false});
    // The buy, open, restart and enter buttons are built on the same spot, so the panel must show
    // at most one of them at a time. The tasks button ends at 80 and they begin at 90, so it can
    // stand beside any of them.
    panel->m_BuyButton = SmallButton("Buy", block, "button_green", {200, -55}, "mainland/buy_mine");
    panel->m_OpenButton = SmallButton("Open", block, "button_blue", {200, -55}, "mainland/open_mine");
    panel->m_RestartButton = SmallButton("Restart", block, "button_orange", {200, -55}, "mainland/restart_mine");
    panel->m_TasksButton = SmallButton("Tasks", block, "button_blue", {-30, -55}, "mainland/tasks_button");
    panel->m_EnterButton = SmallButton("Enter", block, "button_green", {200, -55}, "mainland/enter_mine");
    // Carries the same caption as the open button but stands up in the level line, clear of the
    // row of buttons below.
    panel->m_OpenLevelButton = SmallButton("FreeOpen", block, "button_grey", {200, 80}, "mainland/open_mine");
    return panel;
}

// Builds the title row between themes. The road is made first so that the plate and the ribbon
// cover it, and the lock and the coming-soon plate are made last to lie on top. Both of those are
// stored as objects, which lets the separator switch each on or off as a whole.
ThemesSeparator* MakeSeparator(GameObject* parent) {
    GameObject* node = Node("ThemeTitle", parent, {900, 130});
    auto* title = node->AddComponent<ThemesSeparator>();
    title->m_Road = Picture("Road", node, "", {900, 70}, {}, false);
    title->m_Background = Picture("Background", node, "", {760, 120}, {}, false);
    title->m_Ribbon = Picture("Ribbon", node, "", {560, 78}, {0, -4}, false);
    // The text is a child of the ribbon and follows it; its offset of 4 up undoes the ribbon's own
    // shift of 4 down.
    title->m_RibbonText = Label("RibbonText", title->m_Ribbon->GetGameObject(), {480, 60}, {0, 4}, 38, {}, TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, false});
    title->m_Lock = Picture("Lock", node, "achievement_lock", {60, 60}, {-330, 0}, false)->GetGameObject();
    auto* soon = Picture("ComingSoon", node, "booster_value_plate", {220, 50}, {250, 46}, false);
    Label("Text", soon->GetGameObject(), {210, 44}, {}, 26, TextLocalizer::Localize("mainland/coming_soon"), kBrownCentre);
    title->m_ComingSoonImage = soon->GetGameObject();
    return title;
}

// Builds the row that offers the reward for a whole theme. The plate is a button of its own, as on
// the mine panel, and the collect button is made after it so that it lies above and gets its taps
// first.
CompleteThemePanel* MakeThemeReward(GameObject* parent) {
    GameObject* node = Node("ThemeReward", parent, {900, 170});
    auto* panel = node->AddComponent<CompleteThemePanel>();
    panel->m_Road = Picture("Road", node, "", {900, 70}, {}, false);
    auto* plate = Picture("Background", node, "continent_task_line", {860, 170}, {}, true);
    panel->m_Background = plate;
    auto* back = plate->GetGameObject()->AddComponent<ui::Button>();
    back->targetGraphic = plate;
    panel->m_BackButton = back;
    panel->m_RewardBackground = Picture("RewardBack", node, "", {150, 150}, {-330, 0}, false);
    panel->m_RewardIcon = Picture("Chest", node, "cards_chest", {120, 120}, {-330, 4}, false);
    panel->m_AmountText = Label("Amount", node, {120, 50}, {-220, -40}, 34, {}, kBrownLeft);
    // The description has a root of its own, so that it can be hidden or moved without touching
    // the icon and the amount.
    GameObject* description = Node("DescriptionRoot", node, {480, 100}, {90, 0});
    panel->m_DescriptionRoot = description;
    panel->m_DescriptionText = Label("Description", description, {480, 100}, {}, 30, {}, kBrownLeft);
    panel->m_CollectButton = SmallButton("Collect", node, "button_green", {310, 0}, "mainland/collect");
    return panel;
}

}  // namespace

// Builds the mines window from top to bottom: title, gem counters, reward slider, tabs, then the
// scrolled road with its overlays. Creation order matters, since later siblings are drawn over
// earlier ones. The rows are not made here by hand: the window takes them from the pools set up
// near the end. The rules window is built along with it and linked through m_InfoWindow.
ContinentMinesWindow* ContinentScreensPrefab::BuildMinesWindow(GameObject* windowsRoot) {
    auto* w = WindowFrame<ContinentMinesWindow>(windowsRoot, "ContinentMinesWindow", false);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {1000, 1560}, {0, -90}, true)->GetGameObject();
    Label("Title", p, {700, 70}, {0, 710}, 50, TextLocalizer::Localize("mainland/mines_title"), TextStyle{ui::TextAlignment::Center, ScreenPalette::kBrown, true, true});
    w->m_CloseButton = CloseButton(p, {440, 730}, 100);

    // The two arrays run in parallel: the same index gives the currency an indicator counts and
    // the sprite beside it. Keep them in step, and the loop's bound with them. The counters stand
    // at -310, 0 and 310.
    const ContinentCurrencyType gems[] = {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems};
    const char* gemSprites[] = {"Icons/Currency/Continent/BlueGems", "Icons/Currency/Continent/PurpleGems", "Icons/Currency/Continent/YellowGems"};
    for (int i = 0; i < 3; ++i) {
        GameObject* node = Node("Gems", p, {280, 60}, {-310.f + 310.f * i, 620});
        auto* indicator = node->AddComponent<Prefabs::UI::Currency::ContinentCurrencyIndicator>();
        indicator->m_CurrencyType = gems[i];
        Picture("Icon", node, gemSprites[i], {56, 56}, {-110, 0}, false);
        indicator->m_AmountText = Label("Amount", node, {200, 56}, {30, 0}, 36, "0", kBrownLeft);
        w->m_Indicators.emplace_back(indicator);
    }

    GameObject* sliderNode = Node("Slider", p, {900, 110}, {0, 520});
    auto* slider = sliderNode->AddComponent<SuperManagerSlider>();
    Picture("Back", sliderNode, "barrier_bar_back", {520, 50}, {-110, 0}, false);
    auto* fill = Picture("Fill", sliderNode, "barrier_bar_fill", {510, 40}, {-110, 0}, false);
    // The fill is drawn as a horizontal part of the full bar, so progress changes how much of it
    // shows and not its size. It is 10 smaller than the back each way, leaving an edge of 5 all
    // round.
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    slider->m_SliderProgress = fill;
    slider->m_ValueText = Label("Value", sliderNode, {500, 50}, {-110, 0}, 30, {}, TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, true});
    // Starts with the blue gem picture; the slider keeps the image, so it can change the sprite
    // for another currency.
    slider->m_CurrencyIcon = Picture("Gem", sliderNode, "Icons/Currency/Continent/BlueGems", {60, 60}, {-400, 0}, false);
    slider->m_RewardIcon = Picture("Reward", sliderNode, "", {80, 80}, {200, 0}, false);
    slider->m_GetRewardButton = TextButton("Get", sliderNode, "button_green", {160, 90}, {345, 0}, TextLocalizer::Localize("mainland/get_reward"), 32);
    w->m_Slider = slider;

    w->m_ManagerTab = TextButton("ManagersTab", p, "button_blue", {290, 90}, {-305, 410}, TextLocalizer::Localize("mainland/tab_managers"), 32);
    w->m_BriefcaseTab = TextButton("BriefcasesTab", p, "button_blue", {290, 90}, {0, 410}, TextLocalizer::Localize("mainland/tab_briefcases"), 32);
    w->m_EquipmentTab = TextButton("EquipmentTab", p, "button_blue", {290, 90}, {305, 410}, TextLocalizer::Localize("mainland/tab_equipment"), 32);

    // The viewport's top edge is at -225 + 570 = 345, just under the tabs, whose lower edge is at
    // 365.
    GameObject* viewport = DragArea("Viewport", p, {940, 1140}, {0, -225});
    // The rows grow from the bottom, so the road is climbed by scrolling up. The content node
    // serves as the parent of the pooled rows and the scroll is kept so the window can drive it.
    const ScrollList list = VerticalList(viewport, "Content", {940, 1140}, {.spacing = 12, .fitRows = true, .fromBottom = true, .clamped = true});
    GameObject* content = list.content;
    w->m_MinePanelsRoot = content;
    w->m_Scroll = list.scroll;
    // Above the road: the cloud over its unexplored end, the tap catcher of a running scroll
    // and the two buttons to the far ends.
    auto* cloud = Picture("Cloud", content, "map_cloud", {900, 200}, {}, false);
    cloud->color = {1, 1, 1, 0.92f};
    w->m_Cloud = cloud->GetGameObject();
    // Fully transparent, yet it still takes taps. It belongs to the viewport and not to the
    // content, so it stays in place while the road moves, and it comes after the content, so it
    // covers the rows whenever it is active.
    auto* touch = Picture("TouchArea", viewport, "", {940, 1140}, {}, true);
    touch->color = {1, 1, 1, 0};
    w->m_TouchArea = touch->GetGameObject();
    // The road's first items are last among the content's children, at the bottom of the
    // screen: the "upper" target (third from the end) is down there, the "lower" one up top.
    auto* up = Picture("ToUpper", p, "arrow_down", {84, 84}, {425, -620}, true);
    w->m_ToUpperButton = up->GetGameObject()->AddComponent<ui::Button>();
    w->m_ToUpperButton->targetGraphic = up;
    auto* down = Picture("ToLower", p, "arrow_up", {84, 84}, {425, 300}, true);
    w->m_ToLowerButton = down->GetGameObject()->AddComponent<ui::Button>();
    w->m_ToLowerButton->targetGraphic = down;
    auto* rules = Picture("Rules", p, "sm_info_mark", {76, 76}, {-420, 712}, true);
    w->m_Info = rules->GetGameObject()->AddComponent<ui::Button>();
    w->m_Info->targetGraphic = rules;
    // The info window goes under the windows root, beside this window and not inside it, so hiding
    // this one does not by itself hide the rules.
    w->m_InfoWindow = BuildInfoWindow(windowsRoot);
    // Four pools share the content as parent, so mine panels, theme titles, theme rewards and
    // spacers mix in one column. Their order on screen is the order of the content's children,
    // which whoever fills the list has to set after taking rows from the pools.
    w->m_PanelsPool.Init(content, [](GameObject* root) { return MakeMinePanel(root); });
    w->m_ThemesPool.Init(content, [](GameObject* root) { return MakeSeparator(root); });
    w->m_CompleteThemePanelsPool.Init(content, [](GameObject* root) { return MakeThemeReward(root); });
    // A spacer has no view class of its own, so its pool holds the bare RectTransform; it only
    // adds 60 units of empty height to the column.
    w->m_CompleteSpacePool.Init(content, [](GameObject* root) { return Node("Space", root, {900, 60})->GetComponent<ui::RectTransform>(); });
    w->m_ViewConfig = ContinentMinesView::ContinentMinesViewConfig::Load();

    // Made last so that the message lies over the list. The text hangs under a separate scalable
    // node, so it can be scaled without stretching the plate behind it.
    auto* tapePlate = Picture("AlertTape", p, "booster_value_plate", {860, 100}, {0, 0}, false);
    auto* tape = tapePlate->GetGameObject()->AddComponent<AlertTape>();
    tape->m_BackImage = tapePlate;
    GameObject* scalable = Node("Scalable", tapePlate->GetGameObject(), {820, 80});
    tape->m_ScalableTransform = scalable;
    tape->m_Text = Label("Text", scalable, {820, 80}, {}, 34, {}, TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, true});
    // Starts hidden, since there is no message until the window raises one.
    tapePlate->GetGameObject()->SetActive(false);
    w->m_AlertTape = tape;
    return w;
}

// Builds the rules window with three text blocks 160 high, set 180 apart, which leaves 20 between
// them. Only the title is localized here; the blocks are stored for the window to fill. A text
// that needs more than its 160 has no spare room to grow into.
ContinentInfoWindow* ContinentScreensPrefab::BuildInfoWindow(GameObject* windowsRoot) {
    auto* w = WindowFrame<ContinentInfoWindow>(windowsRoot, "ContinentInfoWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {860, 820}, {}, true)->GetGameObject();
    Label("Title", p, {700, 80}, {0, 330}, 48, TextLocalizer::Localize("mainland/mainland_rules/title"), kBrownCentre);
    w->m_CloseButton = CloseButton(p, {380, 360}, 100);
    w->m_DescriptionsTop = Label("Top", p, {760, 160}, {0, 170}, 34, {}, kBrownLeft);
    w->m_DescriptionsMiddle = Label("Middle", p, {760, 160}, {0, -10}, 34, {}, kBrownLeft);
    w->m_DescriptionsBottom = Label("Bottom", p, {760, 160}, {0, -190}, 34, {}, kBrownLeft);
    return w;
}

// Builds the task list window in three parts, each with its own component: the title block with
// the mine and its rewards, the pooled task lines, and the buttons at the bottom. The window
// reaches the parts through the three references set here.
ContinentTasksWindow* ContinentScreensPrefab::BuildTasksWindow(GameObject* windowsRoot) {
    auto* w = WindowFrame<ContinentTasksWindow>(windowsRoot, "ContinentTasksWindow", false);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {900, 1500}, {}, true)->GetGameObject();
    w->m_TitleText = Label("Title", p, {600, 70}, {0, 600}, 50, {}, kBrownCentre);
    w->m_CloseButton = CloseButton(p, {390, 680}, 100);

    GameObject* title = Node("TitleBlock", p, {780, 180}, {0, 460});
    auto* titleBlock = title->AddComponent<TasksTitleBlock>();
    titleBlock->m_MineIcon = Picture("MineIcon", title, "", {160, 160}, {-300, 0}, false);
    // The level circle is kept as an object with its text inside, so hiding the circle hides the
    // number too.
    titleBlock->m_NextLevelObject = Picture("NextLevel", title, "cards_level_circle", {70, 70}, {-240, -56}, false)->GetGameObject();
    titleBlock->m_NextLevelText = Label("Text", titleBlock->m_NextLevelObject.Get(), {72, 60}, {}, 26);
    Label("Caption", title, {560, 50}, {100, 60}, 32, TextLocalizer::Localize("mainland/tasks/rewards"), kBrownLeft);
    GameObject* rewards = Node("Rewards", title, {560, 60}, {100, -10});
    StackRow(rewards, 16, ui::TextAnchor::MiddleLeft);
    // Uses the same reward view as the task lines, at a larger size: at 180 by 52 the icon is 48
    // wide and the count gets 122.
    titleBlock->m_RewardsPool.Init(rewards, [](GameObject* root) { return MakeRewardView(root, 180, 52, 34); });
    w->m_TitleBlock = titleBlock;

    GameObject* lines = Node("TaskLines", p, {800, 960}, {0, -120});
    StackColumn(lines, 8);
    auto* container = lines->AddComponent<TaskLinesContainer>();
    // The container is both the pool's parent and the column that stacks the lines, so lines need
    // no positions of their own.
    container->m_PoolViewLines.Init(lines, [](GameObject* root) { return MakeLine(root, {780, 86}); });
    w->m_TaskLinesContainer = container;

    GameObject* bottom = Node("BottomBlock", p, {820, 130}, {0, -660});
    auto* block = bottom->AddComponent<TasksBottomBlock>();
    // The two buttons for a mine already entered share one root, so one switch shows or hides
    // both. The first-enter button stands in the centre over the same area, so either the pair or
    // the single button should be active, not both.
    GameObject* entered = Node("AlreadyEntered", bottom, {820, 130});
    block->m_AlreadyEnterButtonsRoot = entered;
    block->m_CompleteMineButton = TextButton("CompleteMine", entered, "button_green", {380, 120}, {-200, 0}, TextLocalizer::Localize("mainland/complete_mine"), 36);
    block->m_AlreadyEnterButton = TextButton("Enter", entered, "button_blue", {380, 120}, {200, 0}, TextLocalizer::Localize("mainland/enter_mine"), 36);
    block->m_FirstEnterButton = TextButton("FirstEnter", bottom, "button_green", {420, 120}, {}, TextLocalizer::Localize("mainland/enter_mine"), 36);
    w->m_BottomBlock = block;
    return w;
}

// Builds the popup for a finished task: one task line and the layer in which reward icons fly from
// the line to a point near the top. The flight itself is run by AddTaskRewardWindow.
AddTaskRewardWindow* ContinentScreensPrefab::BuildRewardPopup(GameObject* windowsRoot) {
    auto* w = WindowFrame<AddTaskRewardWindow>(windowsRoot, "AddTaskRewardWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {860, 320}, {0, 300}, true)->GetGameObject();
    Label("Title", p, {760, 70}, {0, 90}, 44, TextLocalizer::Localize("mainland/tasks/task_done"), kBrownCentre);
    w->m_TaskViewLine = MakeLine(p, {780, 86});
    // MakeLine puts the row in the centre of its parent, as a list would want it; here there is no
    // list, so it is moved down by hand to clear the title.
    w->m_TaskViewLine->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -30});
    // Used as the start only when the line shows no reward icon; otherwise the icons rise from the
    // first reward.
    w->m_StartGhostFlyPoint = Node("GhostStart", p, {10, 10}, {0, 0});
    w->m_EndGhostFlyPoint = Node("GhostEnd", p, {10, 10}, {0, 130});
    // The ghost layer has the size and centre of the panel and comes after the line and the title,
    // so the icons fly over both. Their positions are counted from its centre.
    GameObject* ghosts = Node("Ghosts", p, {860, 320});
    w->m_GhostRoot = ghosts;
    w->m_GhostPool.Init(ghosts, [](GameObject* root) { return Picture("Ghost", root, "", {48, 48}, {}, false); });
    return w;
}

// Builds the question shown for a completed mine. The buttons are only stored here; they do
// nothing until CompleteMineWindow::Init connects them.
CompleteMineWindow* ContinentScreensPrefab::BuildCompleteMineWindow(GameObject* windowsRoot) {
    auto* w = WindowFrame<CompleteMineWindow>(windowsRoot, "CompleteMineWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {800, 560}, {}, true)->GetGameObject();
    Label("Title", p, {700, 80}, {0, 190}, 48, TextLocalizer::Localize("mainland/mine_completed"), kBrownCentre);
    Label("Text", p, {700, 140}, {0, 60}, 34, TextLocalizer::Localize("mainland/mine_completed_text"), kBrownCentre);
    w->m_CompleteButton = TextButton("Complete", p, "button_green", {360, 120}, {-190, -160}, TextLocalizer::Localize("mainland/complete_mine"), 36);
    w->m_ContinueButton = TextButton("Continue", p, "button_blue", {360, 120}, {190, -160}, TextLocalizer::Localize("mainland/continue"), 36);
    w->m_CloseButton = CloseButton(p, {360, 240}, 100);
    return w;
}

namespace {

// The tasks button heads the HUD's side column, so that the column's buttons stand below it
// rather than under it; its level line is part of the entry, not hung below its edge. Without
// a column (a scene built without the HUD's) it stands where the column would start.
ui::Button* BuildTasksButton(GameObject* hudCanvas) {
    constexpr float kIcon = 96, kTitle = 40;
    // The search takes in inactive objects too, so the column is found even while the HUD is
    // hidden.
    auto* column = hudCanvas->GetComponentInChildren<SpecialNotifyManager>(true);
    GameObject* parent = column && column->root ? column->root.Get() : hudCanvas;
    GameObject* object = Node("ContinentTasksButton", parent, {124, kIcon + kTitle});
    // Only the bare canvas needs a position. Anchors and pivot are at the top right corner, so the
    // offset puts the button's own corner 14 in from the right edge and 290 down from the top.
    if (parent == hudCanvas) {
        auto* rect = object->GetComponent<ui::RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition({-14, -290});
    }
    // Index 0 makes it the first entry of the column. On the bare canvas the same call puts it
    // behind the canvas's other children.
    object->SetSiblingIndex(0);
    // The whole entry takes the tap; the icon and the level line only draw.
    ui::Image* hit = Picture("Hit", object, "white", {124, kIcon + kTitle}, {}, true);
    hit->color = {1, 1, 1, 0};
    ui::Button* button = object->AddComponent<ui::Button>();
    // The icon is the target graphic, because the picture that takes the tap is transparent and
    // would show no press. The icon covers -28 to 68 and the title -68 to -28, which fills the
    // entry's 136 exactly.
    button->targetGraphic = Picture("Icon", object, "continent_tasks_button", {kIcon, kIcon}, {0, kTitle / 2}, false);
    Label("Title", object, {150, kTitle}, {0, -kIcon / 2}, 26, {}, TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, false});
    return button;
}

}  // namespace

// Creates the controller and everything it drives, and returns it. The controller is an object of
// its own, not a child of the windows root. hudCanvas may be null, in which case the button and
// its text are left unset; windowsRoot is passed on to each window builder unchecked.
ContinentTasksViewController* ContinentScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas, SuperManagerScreensController* superManagerScreens) {
    auto* view = GameObject::Create("ContinentTasksViewController")->AddComponent<ContinentTasksViewController>();
    view->m_TasksWindow = BuildTasksWindow(windowsRoot);
    view->m_AddTaskRewardWindow = BuildRewardPopup(windowsRoot);
    view->m_CompleteMineWindow = BuildCompleteMineWindow(windowsRoot);
    view->m_SuperManagerScreens = superManagerScreens;
    // This popup is not built here but searched for, inactive ones included, so it must exist
    // before this call. If several are found the last one is kept; if none is, the reference stays
    // empty.
    for (MineCompletionPopup* popup : engine::Engine::Get().FindObjectsOfType<MineCompletionPopup>(true)) view->m_MineCompletionPopup = popup;
    view->m_MinesWindow = BuildMinesWindow(windowsRoot);
    // The mines window and its rules window are not in this list; only the task windows are, plus
    // the completion popup when one was found.
    view->m_WindowsToClose = {view->m_TasksWindow.Get(), view->m_AddTaskRewardWindow.Get(), view->m_CompleteMineWindow.Get()};
    if (view->m_MineCompletionPopup) view->m_WindowsToClose.emplace_back(view->m_MineCompletionPopup.Get());
    if (hudCanvas) {
        ui::Button* button = BuildTasksButton(hudCanvas);
        // The text is looked up by name, so it must match the label's name in BuildTasksButton;
        // renaming only one of them breaks this line.
        view->m_ButtonInfoTaskWindowText = button->GetGameObject()->Find("Title")->GetComponent<ui::Text>();
        view->m_ButtonInfoTaskWindow = button;
        // Hidden from the start; showing it is left to the controller.
        button->GetGameObject()->SetActive(false);
    }
    return view;
}
