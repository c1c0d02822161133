/*
 * Chooses the record a pass starts with: the loaded one, else one from the takeover, else a new
 * one.
 */
#include "battlepass/Data/BattlePassDataController.h"

#include "platform/engine/Log.h"

void BattlePassDataController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<BattlePassData*>(data.get());
    // A record of another type stays with `data` and is freed at return; loading goes on as if
    // none had come.
    if (data && !record) engine::Debug::LogError(std::string("BattlePassDataController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership leaves `data` before m_Data takes the same pointer, otherwise it would be
        // deleted twice.
        data.release();
        m_Data.reset(record);
        // A record of its own wins over the old save: the old save was taken over before.
        if (m_Takeover) m_Takeover->NoteOwnRecordLoaded();
    } else if (auto taken = m_Takeover ? m_Takeover->TryTake(m_Id) : nullptr) {
        m_Data = std::move(taken);
    } else {
        m_Data = std::make_unique<BattlePassData>(m_Id);
    }
    // Fills in only a missing id; one already in the record is kept.
    if (m_Data->ID().empty()) m_Data->SetId(m_Id);
}

MasterFSM::OperationStatus BattlePassDataController::Initing() {
    if (m_Takeover) m_Takeover->FinishIfDue();
    return MasterFSM::kDone;
}
