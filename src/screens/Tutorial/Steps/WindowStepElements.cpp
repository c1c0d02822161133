/*
 * Lets tutorial steps wait on the state of game windows and controllers, and act on them. A
 * listener reads the state in Init and calls Fire when it matches; only StopExpeditionListener and
 * PrestigeConfirmWindowValidator also subscribe to window events to fire later. The actions do
 * their work in Init, and RopeHider alone does something in End. When a window or controller is
 * not there, the element mostly does nothing, without a log.
 */
#include "screens/Tutorial/Steps/WindowStepElements.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Log.h"
#include "production/Lift/LiftController.h"
#include "production/Views/LiftView.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "supermanagers/SuperManager.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"

namespace {
using Windows::Managers::ManagersWindow;
template <typename T>
T* FetchWindow() {
    WindowController* windows = WindowController::Instance();
    return windows ? windows->GetWindow<T>() : nullptr;
}
}  // namespace

namespace Common::Tutorial {

// Looks once and subscribes to nothing, so a tab chosen after this call does not fire it.
void SelectTypeManagersWindowListener::Init() {
    if (auto* window = FetchWindow<ManagersWindow>(); window && window->GetSelectType() == m_ManagerType) Fire();
}

void CheckAssignSuperManagerListener::Init() {
    auto* window = FetchWindow<ManagersWindow>();
    int index = -1;
    ManagerType type = ManagerType::MoveSpeed;
    // The index and type are compared only if the window reports a selection; both must match.
    if (window && window->GetIndexAndTypeSelectedManager(index, type) && index == m_Index && type == m_ManagerType) Fire();
}

void CheckGetSuperManagerListener::Init() {
    auto* managers = SuperManagersController::Instance();
    auto manager = managers ? managers->GetSuperManager(m_Index) : nullptr;
    if (manager && manager->IsBuy()) Fire();
}

void ExpeditionChecker::Init() {
    auto* expeditions = ExpeditionController::Instance();
    // With m_SucceessOnHas false it fires when there is no expedition. Without a controller it
    // fires in neither case.
    if (expeditions && expeditions->HasExpedition() == m_SucceessOnHas) Fire();
}

void StopExpeditionListener::Init() {
    if (!m_ExpeditionWindow) m_ExpeditionWindow = FetchWindow<ExpeditionWindow>();
    auto* expeditions = ExpeditionController::Instance();
    // Covers an expedition that was over before the subscription below is made.
    if (m_CheckOnStart && expeditions && expeditions->IsFinished()) Fire();
    if (m_ExpeditionWindow) Watch(m_ExpeditionWindow->OnEndTimer.Subscribe([this] { Fire(); }));
}

void PrestigeConfirmWindowValidator::Init() {
    // A condition met already fires at once and needs no subscriptions. Check also returns false
    // for a missing window, which is why that is logged next.
    if (Check()) return;
    PrestigeConfirmWindow* window = m_PrestigeConfirmWindow.Get();
    if (!window) {
        engine::Debug::LogError("PrestigeConfirmWindowValidator >>> m_PrestigeConfirmWindow is null");
        return;
    }
    Watch(window->OnEndShow.Subscribe([this](Window*) { Check(); }));
    WatchAlso(window->OnEndClose.Subscribe([this](Window*) { Check(); }));
}

// Judges the window as it stands at the call. With m_CompleteOnSuccess false, an open window whose
// ValidatePrice() is false gives false == false and fires. A closed window counts only with
// m_SuccessOnClose, and then also at Init, before it was ever open.
bool PrestigeConfirmWindowValidator::Check() {
    PrestigeConfirmWindow* window = m_PrestigeConfirmWindow.Get();
    if (!window) return false;
    const bool fires = (m_SuccessOnClose && !window->IsOpen()) || (window->IsOpen() && window->ValidatePrice() == m_CompleteOnSuccess);
    if (fires) Fire();
    return fires;
}

}  // namespace Common::Tutorial

namespace Common::Tutorial::Action {

void ManagersWindowScrollToManager::Init() {
    if (auto* window = FetchWindow<ManagersWindow>()) window->ContentMoveToManager(m_ManagerType, m_Index);
}

void ShowCardsWindow::Init() {
    if (auto* window = FetchWindow<CardsWindow>()) {
        // The group is chosen first, so the window is already on it when shown.
        window->SelectGroup(ProductionGroup::Mine);
        window->Show();
    }
}

void SetMapStartPosition::Init() {
    if (auto* window = FetchWindow<MapWindow>()) window->SetStartPosition(m_TargetRectTransform.Get());
}

void TutorIncreaseFragments::Init() {
    auto* fragments = Hollin::Beans::Find<SuperManagerFragmentController>();
    if (!fragments) {
        DebugExtension::LogError(*this, "no super-manager fragments controller");
        return;
    }
    fragments->IncreaseFragments(m_Key, m_Count, m_Tutorial);
}

// Any missing link on the way from lift to rope leaves things as they are. With m_HideOnInit true,
// Init passes false and End passes true.
void RopeHider::Apply(bool active) {
    LiftController* lift = LiftController::Instance();
    LiftView* view = lift ? lift->ViewLiftBase() : nullptr;
    if (engine::GameObject* rope = view ? view->Rope() : nullptr) rope->SetActive(active);
}

}  // namespace Common::Tutorial::Action
