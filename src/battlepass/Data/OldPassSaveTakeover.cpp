/*
 * Moves one stored record to whichever pass asks first and removes the stored original in a
 * separate step. TryTake and NoteOwnRecordLoaded only set m_DeleteDue; FinishIfDue acts on it, so
 * it has to run after them.
 */
#include "battlepass/Data/OldPassSaveTakeover.h"

#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Log.h"

using Controllers::DataLoading::DataController;

DataController* OldPassSaveTakeover::Controller() const {
    return m_DataController ? m_DataController : Hollin::Beans::Find<DataController>();
}

std::unique_ptr<BattlePassData> OldPassSaveTakeover::TryTake(const std::string& passId) {
    if (m_Taken) return nullptr;
    auto* controller = Controller();
    if (!controller) return nullptr;
    auto stored = controller->GetSave(OldControllerTypeName);
    auto* record = dynamic_cast<BattlePassData*>(stored.get());
    if (!record) return nullptr;
    // The cast succeeded, so ownership goes from stored to taken; without the release both would
    // delete the record.
    stored.release();
    std::unique_ptr<BattlePassData> taken(record);
    // A record that already carries an id keeps it, even when it differs from passId.
    if (taken->ID().empty()) taken->SetId(passId);
    if (taken->InappData().m_WasBought) taken->AddBuyCount(IAppType::Pass, 1);
    m_Taken = true;
    m_DeleteDue = true;
    engine::Debug::Log("BattlePass >> the save of the single pass goes to " + passId);
    return taken;
}

void OldPassSaveTakeover::NoteOwnRecordLoaded() {
    auto* controller = Controller();
    if (!controller || m_DeleteDue) return;
    if (controller->GetSave(OldControllerTypeName)) m_DeleteDue = true;
}

void OldPassSaveTakeover::FinishIfDue() {
    if (!m_DeleteDue) return;
    auto* controller = Controller();
    if (!controller) return;
    // On failure m_DeleteDue stays set, so a later call tries again.
    if (!controller->SaveAll()) {
        engine::Debug::LogError("BattlePass >> the taken save pass did not reach the disk, the old pass save is kept");
        return;
    }
    controller->DeleteData(OldControllerTypeName);
    m_DeleteDue = false;
}
