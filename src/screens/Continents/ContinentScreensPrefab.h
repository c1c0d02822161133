#pragma once
// Builds the continent task windows under the window layer and the task-info button on the
// HUD, with the controller that drives them.
#include "platform/engine/GameObject.h"

class AddTaskRewardWindow;
class CompleteMineWindow;
class ContinentInfoWindow;
class ContinentMinesWindow;
class ContinentTasksViewController;
class ContinentTasksWindow;
class SuperManagerScreensController;

class ContinentScreensPrefab {
public:
    static ContinentTasksViewController* Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas,
                                               SuperManagerScreensController* superManagerScreens);
    static ContinentTasksWindow* BuildTasksWindow(engine::GameObject* windowsRoot);
    static ContinentMinesWindow* BuildMinesWindow(engine::GameObject* windowsRoot);
    static ContinentInfoWindow* BuildInfoWindow(engine::GameObject* windowsRoot);
    static AddTaskRewardWindow* BuildRewardPopup(engine::GameObject* windowsRoot);
    static CompleteMineWindow* BuildCompleteMineWindow(engine::GameObject* windowsRoot);
};
