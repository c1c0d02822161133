/*
 * Compares how much the trade, lift and mine groups produce and keeps a flag for trade and lift
 * when one falls far behind another. Initing reads the switch and subscribes to location, manager,
 * mine and upgrade events; PostInit makes the first check, and later events repeat it. A check
 * drives the view's hint and stores the same result in a map, from which CheckStatus answers
 * without calculating again.
 */
#include "tutorial/ClueImbalance/ClueImbalanceController.h"

#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/Interfaces/IManagerController.h"
#include "tutorial/ClueImbalance/IClueImbalanceView.h"
#include "world/Locations/ICurrentLocation.h"

namespace Tutorial::ClueImbalance {

MasterFSM::OperationStatus ClueImbalanceController::Initing() {
    Init();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ClueImbalanceController::PostInit() {
    CheckImbalance();
    return MasterFSM::kDone;
}

void ClueImbalanceController::Init() {
    auto* provider = m_ConfigsProvider.Get();
    std::shared_ptr<ConstantsBalance::ConstantsConfig> constants;
    if (provider)
        if (auto found = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>(); found.Success) constants = found.Value;
    if (!constants) {
        // Without the constants nothing is subscribed either, so the check stays off unless Init
        // runs again.
        m_IsEnableClueImbalance = false;
        engine::Debug::Log("ClueImbalanceController >> OFF mechanic");
        return;
    }
    m_IsEnableClueImbalance = constants->GetValue<bool>(m_EnableClueImbalance, false);
    // Whatever the switch says; it only gates the check.
    m_Subscriptions.clear();
    if (auto* location = m_CurrentLocation.Get())
        m_Subscriptions.push_back(location->OnAfterLocationChange().Subscribe([this](LocationKey) {
            // The view's position is reset before the check, which may show the hint again for the
            // new location.
            if (auto* view = m_ClueImbalanceView.Get()) view->ResetPosition();
            CheckImbalance();
        }));
    if (auto* managers = m_ManagerController.Get())
        m_Subscriptions.push_back(managers->OnManagerPlaced().Subscribe([this](LineKey, bool) { CheckImbalance(); }));
    if (auto* mines = m_MinesState.Get()) m_Subscriptions.push_back(mines->OnMineAdded().Subscribe([this](int) { CheckImbalance(); }));
    if (auto* container = m_ProductionControllersContainer.Get())
        for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade})
            if (IProductionController* controller = container->GetProductionController(group))
                m_Subscriptions.push_back(controller->OnUpgraded().Subscribe([this](int, int) { CheckImbalance(); }));
}

void ClueImbalanceController::CheckImbalance() {
    if (!m_IsEnableClueImbalance) return;
    // Filled once and then kept. The order matters: the loop below leaves out the last entry, so
    // the mine group has to stay at the end.
    if (m_Productivities.empty())
        if (auto* container = m_ProductionControllersContainer.Get())
            for (ProductionGroup group : {ProductionGroup::Trade, ProductionGroup::Lift, ProductionGroup::Mine})
                m_Productivities.push_back(container->GetProductionController(group));
    auto* location = m_CurrentLocation.Get();
    const LocationKey key = location ? location->CurrentKey() : LocationKey{};
    // Each group's productivity once a check.
    std::map<IProductionController*, Utility::Datas::BigIntegerWrapper> productivity;
    // The returned reference points into the map. Inserting another entry does not move it, so the
    // comparison below can use two results at once.
    auto of = [&](IProductionController* controller) -> const Utility::Datas::BigIntegerWrapper& {
        auto found = productivity.find(controller);
        if (found == productivity.end()) found = productivity.emplace(controller, controller->GetProductivity(key)).first;
        return found->second;
    };
    auto* view = m_ClueImbalanceView.Get();
    // The last entry, the shafts, is never tested.
    for (std::size_t i = 0; i + 1 < m_Productivities.size(); ++i) {
        IProductionController* line = m_Productivities[i];
        if (!line) {
            engine::Debug::LogError("m_Productivities[" + std::to_string(i) + "] == null");
            // Ends the whole check; groups later in the list keep the status and hint they had.
            return;
        }
        bool flagged = false;
        for (std::size_t j = 0; j < m_Productivities.size() && !flagged; ++j) {
            IProductionController* other = m_Productivities[j];
            if (j == i || !other) continue;
            // Strictly less than a third: against 31 a line making 10 is flagged (30 < 31),
            // against 30 it is not. One such group is enough and ends the inner loop. A line at
            // its maximum level is not flagged, as an upgrade could not help.
            flagged = of(line) * Utility::Datas::BigIntegerWrapper(3) < of(other) && line->GetLevelAtLine(0) < line->GetMaxLevel(0);
        }
        // The hint is also hidden on each check that finds no imbalance, so it goes away after a
        // sufficient upgrade. The status is stored even without a view.
        if (view) flagged ? view->ShowAnimation(line) : view->HideAnimationImbalance(line);
        SetStatus(line, flagged);
    }
}

void ClueImbalanceController::SetStatus(IProductionController* controller, bool status) {
    if (!controller) {
        engine::Debug::LogError("productionController == null");
        return;
    }
    m_MapStatus[controller->Group()] = status;
}

bool ClueImbalanceController::CheckStatus(ProductionGroup group) {
    const auto found = m_MapStatus.find(group);
    // No entry means no check has stored a status for this group. That holds for the mine group,
    // and for the others until their first check.
    if (found == m_MapStatus.end()) {
        engine::Debug::LogError("productionGroup == ProductionGroup.Mine");
        return false;
    }
    return found->second;
}

}  // namespace Tutorial::ClueImbalance
