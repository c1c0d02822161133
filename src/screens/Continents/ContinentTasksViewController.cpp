/*
 * Fills the continent windows from task data and hands button taps back to the game through
 * callbacks. Init has to run before UpdateView and CompleteTask, because it creates the
 * configurators that turn mine configs into window settings, and both methods return early without
 * them. A refresh only writes contents; showing a window is a separate step that comes after its
 * contents or callbacks are set. Scene references may be unset, in which case the step that needs
 * them is skipped.
 */
#include "screens/Continents/ContinentTasksViewController.h"

#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/IContinentMap.h"
#include "continents/SuperManagerShopController.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "platform/engine/Log.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"

// Only registers the instance; everything that touches windows waits for Initing.
MasterFSM::OperationStatus ContinentTasksViewController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ContinentTasksViewController::Initing() {
    Init();
    return MasterFSM::kDone;
}

// Can be run again: the configurators are replaced, and old listeners and subscriptions are
// dropped before new ones are added, so one tap or event is not handled twice.
void ContinentTasksViewController::Init() {
    m_TasksViewSettingsConfigurator = std::make_unique<TasksViewSettingsConfigurator>(GameRewardViews());
    m_AddTaskRewardSettingsConfigurator = std::make_unique<AddTaskRewardSettingsConfigurator>(GameRewardViews());
    if (m_TasksWindow) m_TasksWindow->Initialize();
    if (m_ButtonInfoTaskWindow) {
        m_ButtonInfoTaskWindow->onClick.RemoveAllListeners();
        // The listener outlives this call, so it holds a Ref and tests it on each tap instead of
        // relying on a raw this.
        engine::Ref<ContinentTasksViewController> self(this);
        m_ButtonInfoTaskWindow->onClick.AddListener([self] {
            if (!self || !self->m_TasksWindow) return;
            // Opened from the info button, the window gets a complete action but a null enter
            // action, so the bottom block shows the complete button and hides both enter buttons.
            self->m_TasksWindow->SetButtonsCallback(
                [self] {
                    // The map is looked up at the tap, not while binding, so it need not exist yet
                    // when Init runs.
                    IContinentMap* map = self ? self->m_Map.Get() : nullptr;
                    if (!map) {
                        engine::Debug::LogError("ContinentTasksViewController >> no continent map, the mine is kept");
                        return;
                    }
                    // The windows close only when the map calls back; until then they stay as they
                    // are.
                    map->CompleteLocationWithConfirm([self] {
                        if (self) self->CloseAllWindows();
                    });
                },
                nullptr);
            self->m_TasksWindow->Show();
        });
        // The button starts hidden and appears when EnableTasks is called.
        m_ButtonInfoTaskWindow->GetGameObject()->SetActive(false);
    }
    if (m_AddTaskRewardWindow) m_AddTaskRewardWindow->Init();
    m_Subscriptions.clear();
    // The level-up is passed on through this class's own OnLevelUp, so its listeners need not know
    // the upgrade screens.
    if (m_SuperManagerScreens) m_Subscriptions.push_back(m_SuperManagerScreens->OnLevelUp.Subscribe([this] { LevelUp(); }));
    if (m_SuperManagerScreens && m_SuperManagerScreens->m_UpGradeManagerWindow)
        m_Subscriptions.push_back(m_SuperManagerScreens->m_UpGradeManagerWindow->OnEndClose.Subscribe([](Window*) {
            // The shop is fetched when the upgrade window has closed, as there may be no instance
            // at either moment.
            if (auto* shop = SuperManagerShopController::Instance()) shop->UpdateShopWhenUpgradeClose();
        }));
}

void ContinentTasksViewController::EnableTasks() {
    if (m_ButtonInfoTaskWindow) m_ButtonInfoTaskWindow->GetGameObject()->SetActive(true);
}

void ContinentTasksViewController::DisableTasks() {
    if (m_ButtonInfoTaskWindow) m_ButtonInfoTaskWindow->GetGameObject()->SetActive(false);
}

// Redraws the tasks window and the info button's text without showing either. A key with no mine
// config leaves the previous contents standing.
void ContinentTasksViewController::UpdateView(const ContinentTasksDataController& dataController, const AllMinesTasksConfig& config,
                                              const LocationKey& key) {
    const MineTasksConfig* mine = config.GetMineConfigs(key);
    if (!mine || !m_TasksViewSettingsConfigurator) return;
    const std::vector<bool> flags = dataController.GetStatusesAtLocation(key);
    // A MineIndex of 2 is passed as 3 and then 2. The settings live only until this method
    // returns, so the window reads all it needs inside SetSettings.
    const TasksViewSettings settings =
        m_TasksViewSettingsConfigurator->Configure(key, flags, *mine, mine->MineIndex() + 1, mine->MineIndex(), config.HasNextMineData(key));
    if (m_TasksWindow) m_TasksWindow->SetSettings(&settings);
    if (m_ButtonInfoTaskWindowText) m_ButtonInfoTaskWindowText->SetText(settings.TitleText);
}

// EnableTasks comes first, and runs even when there is no window. The callbacks are set on every
// opening because the info button installs its own pair on the same window.
void ContinentTasksViewController::OpenTasksWindow(std::function<void()> completeCallback, std::function<void()> enterCallback, const LocationKey& key) {
    if (auto* tasks = ContinentTasksController::Instance()) tasks->EnableTasks(key);
    if (!m_TasksWindow) return;
    m_TasksWindow->SetButtonsCallback(std::move(completeCallback), std::move(enterCallback));
    m_TasksWindow->Show();
}

void ContinentTasksViewController::CompleteTask(int lastCompletedTask, const AllMinesTasksConfig& config, const LocationKey& key) {
    if (!m_AddTaskRewardSettingsConfigurator || !m_AddTaskRewardWindow) return;
    auto settings = m_AddTaskRewardSettingsConfigurator->Configure(config.GetMineConfigs(key), lastCompletedTask);
    // No settings for this task means no popup, rather than an empty one.
    if (!settings) return;
    m_AddTaskRewardWindow->SetSettings(&*settings);
    m_AddTaskRewardWindow->Show();
}

// sendLog runs before the window is shown, and also when there is no window; completeCallback is
// left to the window to call.
void ContinentTasksViewController::CompleteMine(std::function<void()> completeCallback, std::function<void()> sendLog) {
    if (m_CompleteMineWindow) m_CompleteMineWindow->Init([completeCallback] {
        if (completeCallback) completeCallback();
    });
    if (sendLog) sendLog();
    if (m_CompleteMineWindow) m_CompleteMineWindow->Show();
}

void ContinentTasksViewController::ShowMineCompletionPopup(std::function<void()> completeMineCallback) {
    if (!m_MineCompletionPopup) return;
    m_MineCompletionPopup->InitWindow(std::move(completeMineCallback));
    m_MineCompletionPopup->Show();
}

void ContinentTasksViewController::ShowMineConfirmationPopup(std::function<void()> confirm) {
    // The wrapper gives the popup a callable that is never empty: with no confirm a tap does
    // nothing, where calling an empty std::function would throw.
    ShowMineCompletionPopup([confirm] {
        if (confirm) confirm();
    });
}

void ContinentTasksViewController::UpdateContinentWindow(const ContinentMinesWindowSettings& settings, bool isOpenCheats) {
    if (!m_MinesWindow) return;
    // The tabs are wired on the first refresh instead of in Init, so handlers assigned in between
    // are still picked up. Init copies them here once; handlers assigned after the first refresh
    // have no effect.
    if (!m_MinesWindowReady) {
        m_MinesWindowReady = true;
        // The managers tab opens the super-manager shop; without one, the collection.
        std::function<void()> openManager = m_OpenShopWindow;
        engine::Ref<SuperManagerScreensController> screens = m_SuperManagerScreens;
        // The fallback applies only when no shop handler is set. With neither a handler nor the
        // screens, openManager stays empty.
        if (!openManager && screens) openManager = [screens] {
            if (screens) screens->ShowSuperManagersWindow();
        };
        m_MinesWindow->Init(openManager, m_OpenBriefcase, m_OpenEquipment);
    }
    m_MinesWindow->SetSettings(&settings, isOpenCheats);
}

void ContinentTasksViewController::OpenContinentWindow() {
    if (m_MinesWindow) m_MinesWindow->Show();
}

void ContinentTasksViewController::ShowContinentAlertTape(const std::string& text) {
    if (m_MinesWindow && m_MinesWindow->m_AlertTape) m_MinesWindow->m_AlertTape->Show(text);
}

// Inactive windows are taken off the stack too, but only those active in the hierarchy are closed.
void ContinentTasksViewController::CloseAllWindows() {
    auto* windows = WindowController::Instance();
    for (auto& window : m_WindowsToClose) {
        if (!window) continue;
        if (windows) windows->RemoveWindowFromStack(window.Get());
        if (window->GetGameObject()->ActiveInHierarchy()) window->Close();
    }
    // A closing animation may put a window back on the stack: a second pass takes it off.
    if (m_SecondPass) m_SecondPass->Kill();
    engine::Ref<ContinentTasksViewController> self(this);
    // Killing the pending pass restarts the delay: calls at 0 and 0.3 leave a single pass at about
    // 0.7. This pass touches only the stack and closes nothing.
    m_SecondPass = tween::Tween::DelayedCall(m_CloseAllSecondPass, [self] {
        if (!self) return;
        auto* windows = WindowController::Instance();
        for (auto& window : self->m_WindowsToClose)
            if (window && windows) windows->RemoveWindowFromStack(window.Get());
    });
}

void ContinentTasksViewController::ShowUpGradeManagerWindow(int index) {
    // The upgrade window is checked here as well as its owner, so a scene without it logs an error
    // and the call is dropped.
    if (!m_SuperManagerScreens || !m_SuperManagerScreens->m_UpGradeManagerWindow) {
        engine::Debug::LogError("ContinentTasksViewController >>> m_UpGradeManagerWindow == null");
        return;
    }
    m_SuperManagerScreens->ShowUpGradeManagerWindow(index);
}

void ContinentTasksViewController::UpdateUpGradeManagerWindow(int index) {
    if (!m_SuperManagerScreens || !m_SuperManagerScreens->m_UpGradeManagerWindow) {
        engine::Debug::LogError("ContinentTasksViewController >>> m_UpGradeManagerWindow == null");
        return;
    }
    m_SuperManagerScreens->UpdateUpGradeManagerWindow(index);
}

// Raises the redraw event only while the upgrade window is active, so a closed one is not
// refilled.
void ContinentTasksViewController::UpdateProfileInfo() {
    const bool open = m_SuperManagerScreens && m_SuperManagerScreens->m_UpGradeManagerWindow &&
                      m_SuperManagerScreens->m_UpGradeManagerWindow->GetGameObject()->ActiveInHierarchy();
    if (open) UpdateSupermengerProfileInfo.Invoke();
}

// There is one slot, so a new callback replaces the previous one even if it came from another
// caller.
void ContinentTasksViewController::SubscribeToUpdateSupermengerProfileInfo(std::function<void()> callback) {
    // At most once: the upgrade window subscribes again on every refill.
    m_ProfileSubscription.reset();
    m_ProfileSubscription.emplace(UpdateSupermengerProfileInfo.Subscribe([callback] {
        if (callback) callback();
    }));
}

// Zero also stands for a missing fragment service, so callers cannot tell that from owning none.
int ContinentTasksViewController::GetFragmentsCount(int id) const {
    return m_Fragments ? m_Fragments->GetFragments(id) : 0;
}

// Calls AddStar once on the manager's data; it neither counts nor redraws. An unknown id or a
// manager without data is ignored.
void ContinentTasksViewController::UpdateStarsCount(int id) {
    auto* managers = SuperManagersController::Instance();
    auto manager = managers ? managers->GetSuperManager(id) : nullptr;
    if (manager && manager->Data()) manager->Data()->AddStar();
}

void ContinentTasksViewController::LevelUp() { OnLevelUp.Invoke(); }
