#include "screens/Continents/ContinentScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace {

const ui::Color kDark{0.25f, 0.19f, 0.17f, 1};
const TextStyle kDarkLeft{ui::TextAlignment::Left, kDark};
const TextStyle kDarkCentre{ui::TextAlignment::Center, kDark};

template <typename T>
T* MakeWindow(GameObject* parent, const char* name, bool popup) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen(name, parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    auto* window = root->AddComponent<T>();
    auto* exec = root->AddComponent<ExecPopup>();
    exec->alpha_group = group;
    exec->m_OpenOverlay = popup;
    root->SetActive(false);
    return window;
}

TaskRewardView* MakeRewardView(GameObject* parent, float width, float height, float fontSize) {
    GameObject* node = Node("Reward", parent, {width, height});
    auto* view = node->AddComponent<TaskRewardView>();
    view->m_Icon = Picture("Icon", node, "", {height - 4, height - 4}, {-width / 2 + height / 2, 0}, false);
    view->m_Count = Label("Count", node, {width - height - 6, height}, {height / 2 + 3, 0}, fontSize, {},
                          TextStyle{ui::TextAlignment::Left, kDark, false, false});
    return view;
}

// Rewards stand side by side from the left of their row.
void RowLayout(GameObject* row, float spacing) {
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = ui::TextAnchor::MiddleLeft;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
}

TaskViewLine* MakeLine(GameObject* parent, ui::Vector2 size) {
    auto* plate = Picture("TaskLine", parent, "continent_task_line", size, {}, false);
    GameObject* node = plate->GetGameObject();
    auto* line = node->AddComponent<TaskViewLine>();
    line->m_ColorizedElements.emplace_back(plate);
    line->m_ConditionText = Label("Condition", node, {size.x - 160, 40}, {-50, 18}, 28, {}, TextStyle{ui::TextAlignment::Left, kDark, false, false});
    GameObject* rewards = Node("Rewards", node, {size.x - 160, 36}, {-50, -22});
    RowLayout(rewards, 12);
    line->m_RewardsPool.Init(rewards, [](GameObject* root) { return MakeRewardView(root, 250, 36, 26); });
    line->m_CompleteMark = Picture("Done", node, "continent_task_done", {60, 60}, {size.x / 2 - 50, 0}, false)->GetGameObject();
    return line;
}

}  // namespace

ContinentTasksWindow* ContinentScreensPrefab::BuildTasksWindow(GameObject* windowsRoot) {
    auto* w = MakeWindow<ContinentTasksWindow>(windowsRoot, "ContinentTasksWindow", false);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {900, 1500}, {}, true)->GetGameObject();
    w->m_TitleText = Label("Title", p, {600, 70}, {0, 600}, 50, {}, kDarkCentre);
    w->m_CloseButton = CloseButton(p, {390, 680}, 100);

    GameObject* title = Node("TitleBlock", p, {780, 180}, {0, 460});
    auto* titleBlock = title->AddComponent<TasksTitleBlock>();
    titleBlock->m_MineIcon = Picture("MineIcon", title, "", {160, 160}, {-300, 0}, false);
    titleBlock->m_NextLevelObject = Picture("NextLevel", title, "cards_level_circle", {70, 70}, {-240, -56}, false)->GetGameObject();
    titleBlock->m_NextLevelText = Label("Text", titleBlock->m_NextLevelObject.Get(), {72, 60}, {}, 26);
    Label("Caption", title, {560, 50}, {100, 60}, 32, TextLocalizer::Localize("mainland/tasks/rewards"), kDarkLeft);
    GameObject* rewards = Node("Rewards", title, {560, 60}, {100, -10});
    RowLayout(rewards, 16);
    titleBlock->m_RewardsPool.Init(rewards, [](GameObject* root) { return MakeRewardView(root, 180, 52, 34); });
    w->m_TitleBlock = titleBlock;

    GameObject* lines = Node("TaskLines", p, {800, 960}, {0, -120});
    auto* layout = lines->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* container = lines->AddComponent<TaskLinesContainer>();
    container->m_PoolViewLines.Init(lines, [](GameObject* root) { return MakeLine(root, {780, 86}); });
    w->m_TaskLinesContainer = container;

    GameObject* bottom = Node("BottomBlock", p, {820, 130}, {0, -660});
    auto* block = bottom->AddComponent<TasksBottomBlock>();
    GameObject* entered = Node("AlreadyEntered", bottom, {820, 130});
    block->m_AlreadyEnterButtonsRoot = entered;
    block->m_CompleteMineButton = TextButton("CompleteMine", entered, "button_green", {380, 120}, {-200, 0}, TextLocalizer::Localize("mainland/complete_mine"), 36);
    block->m_AlreadyEnterButton = TextButton("Enter", entered, "button_blue", {380, 120}, {200, 0}, TextLocalizer::Localize("mainland/enter_mine"), 36);
    block->m_FirstEnterButton = TextButton("FirstEnter", bottom, "button_green", {420, 120}, {}, TextLocalizer::Localize("mainland/enter_mine"), 36);
    w->m_BottomBlock = block;
    return w;
}

AddTaskRewardWindow* ContinentScreensPrefab::BuildRewardPopup(GameObject* windowsRoot) {
    auto* w = MakeWindow<AddTaskRewardWindow>(windowsRoot, "AddTaskRewardWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {860, 320}, {0, 300}, true)->GetGameObject();
    Label("Title", p, {760, 70}, {0, 90}, 44, TextLocalizer::Localize("mainland/tasks/task_done"), kDarkCentre);
    w->m_TaskViewLine = MakeLine(p, {780, 86});
    w->m_TaskViewLine->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -30});
    w->m_StartGhostFlyPoint = Node("GhostStart", p, {10, 10}, {0, 0});
    w->m_EndGhostFlyPoint = Node("GhostEnd", p, {10, 10}, {0, 130});
    GameObject* ghosts = Node("Ghosts", p, {860, 320});
    w->m_GhostRoot = ghosts;
    w->m_GhostPool.Init(ghosts, [](GameObject* root) { return Picture("Ghost", root, "", {48, 48}, {}, false); });
    return w;
}

CompleteMineWindow* ContinentScreensPrefab::BuildCompleteMineWindow(GameObject* windowsRoot) {
    auto* w = MakeWindow<CompleteMineWindow>(windowsRoot, "CompleteMineWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {800, 560}, {}, true)->GetGameObject();
    Label("Title", p, {700, 80}, {0, 190}, 48, TextLocalizer::Localize("mainland/mine_completed"), kDarkCentre);
    Label("Text", p, {700, 140}, {0, 60}, 34, TextLocalizer::Localize("mainland/mine_completed_text"), kDarkCentre);
    w->m_CompleteButton = TextButton("Complete", p, "button_green", {360, 120}, {-190, -160}, TextLocalizer::Localize("mainland/complete_mine"), 36);
    w->m_ContinueButton = TextButton("Continue", p, "button_blue", {360, 120}, {190, -160}, TextLocalizer::Localize("mainland/continue"), 36);
    w->m_CloseButton = CloseButton(p, {360, 240}, 100);
    return w;
}

ContinentTasksViewController* ContinentScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas, SuperManagerScreensController* superManagerScreens) {
    auto* view = GameObject::Create("ContinentTasksViewController")->AddComponent<ContinentTasksViewController>();
    view->m_TasksWindow = BuildTasksWindow(windowsRoot);
    view->m_AddTaskRewardWindow = BuildRewardPopup(windowsRoot);
    view->m_CompleteMineWindow = BuildCompleteMineWindow(windowsRoot);
    view->m_SuperManagerScreens = superManagerScreens;
    for (MineCompletionPopup* popup : engine::Engine::Get().FindObjectsOfType<MineCompletionPopup>(true)) view->m_MineCompletionPopup = popup;
    view->m_WindowsToClose = {view->m_TasksWindow.Get(), view->m_AddTaskRewardWindow.Get(), view->m_CompleteMineWindow.Get()};
    if (view->m_MineCompletionPopup) view->m_WindowsToClose.emplace_back(view->m_MineCompletionPopup.Get());
    if (hudCanvas) {
        ui::Button* button = HudButton("ContinentTasksButton", hudCanvas, "continent_tasks_button", {180, -324});
        view->m_ButtonInfoTaskWindowText = Label("Title", button->GetGameObject(), {150, 40}, {0, -62}, 26);
        view->m_ButtonInfoTaskWindow = button;
        button->GetGameObject()->SetActive(false);
    }
    return view;
}
