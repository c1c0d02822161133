#pragma once
// Owns the continent windows and is the one way the continent tasks show them: the tasks
// window and its task-info button, the task-reward popup, the mine-completed window, the
// hand-back confirmation, closing them all at once, and the super-manager upgrade window the
// continent screens open.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "continents/ContinentMinesWindowSettings.h"
#include "continents/IContinentMap.h"
#include "continents/IContinentTasksView.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Continents/ContinentTaskPopups.h"
#include "screens/Continents/ContinentTasksWindow.h"
#include "screens/Continents/TasksSettingsConfigurators.h"
#include "supermanagers/ISuperManagerFragments.h"

class MineCompletionPopup;
class ContinentMinesWindow;
class SuperManagerScreensController;

class ContinentTasksViewController final : public SoloController<ContinentTasksViewController>,
                                           public MasterFSM::IControlEntity,
                                           public IContinentTasksView,
                                           public Hollin::Injectable {
public:
    static constexpr float m_CloseAllSecondPass = 0.4f;

    // A super manager gained a level in the upgrade window.
    engine::Event<> OnLevelUp;
    // The open upgrade window should redraw the manager's profile.
    engine::Event<> UpdateSupermengerProfileInfo;

    // ---- set in the scene ----
    engine::Ref<ContinentTasksWindow> m_TasksWindow;
    engine::Ref<ui::Button> m_ButtonInfoTaskWindow;
    engine::Ref<ui::Text> m_ButtonInfoTaskWindowText;
    engine::Ref<AddTaskRewardWindow> m_AddTaskRewardWindow;
    engine::Ref<CompleteMineWindow> m_CompleteMineWindow;
    engine::Ref<MineCompletionPopup> m_MineCompletionPopup;
    engine::Ref<ContinentMinesWindow> m_MinesWindow;
    // The mines window's tabs: the super-manager shop, the briefcases and the equipment.
    std::function<void()> m_OpenShopWindow;
    std::function<void()> m_OpenBriefcase;
    std::function<void()> m_OpenEquipment;
    engine::Ref<SuperManagerScreensController> m_SuperManagerScreens;
    std::vector<engine::Ref<Window>> m_WindowsToClose;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Init();

    void EnableTasks() override;
    void DisableTasks() override;
    void UpdateView(const ContinentTasksDataController& dataController, const AllMinesTasksConfig& config, const LocationKey& key) override;
    void CompleteTask(int lastCompletedTask, const AllMinesTasksConfig& config, const LocationKey& key) override;
    void CompleteMine(std::function<void()> completeCallback, std::function<void()> sendLog) override;

    // Refreshes the chain of `key`, starts its listeners and shows the tasks window.
    void OpenTasksWindow(std::function<void()> completeCallback, std::function<void()> enterCallback, const LocationKey& key);
    void ShowMineCompletionPopup(std::function<void()> completeMineCallback);
    void ShowMineConfirmationPopup(std::function<void()> confirm);
    void CloseAllWindows();
    // The continent mines window: drawn anew from settings, shown, and its alert tape.
    void UpdateContinentWindow(const ContinentMinesWindowSettings& settings, bool isOpenCheats);
    void OpenContinentWindow();
    void ShowContinentAlertTape(const std::string& text);

    void ShowUpGradeManagerWindow(int index);
    void UpdateUpGradeManagerWindow(int index);
    void UpdateProfileInfo();
    void SubscribeToUpdateSupermengerProfileInfo(std::function<void()> callback);
    int GetFragmentsCount(int id) const;
    void UpdateStarsCount(int id);
    void LevelUp();

private:
    std::unique_ptr<TasksViewSettingsConfigurator> m_TasksViewSettingsConfigurator;
    std::unique_ptr<AddTaskRewardSettingsConfigurator> m_AddTaskRewardSettingsConfigurator;
    std::optional<engine::Subscription> m_ProfileSubscription;
    bool m_MinesWindowReady = false;
    std::vector<engine::Subscription> m_Subscriptions;
    tween::TweenPtr m_SecondPass;
    Hollin::Inject<IContinentMap> m_Map{this};
    Hollin::Inject<ISuperManagerFragments> m_Fragments{this};
};

HOLLIN_CLASS(ContinentTasksViewController,
             .MonoController().Implements<MasterFSM::IControlEntity, IContinentTasksView>().Stage("GameScenePhase2", 5600));
