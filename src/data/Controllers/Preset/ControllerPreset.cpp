/*
 * Takes over a loaded preset record, or falls back to a default one.
 */
#include "data/Controllers/Preset/ControllerPreset.h"

#include "core/DebugExtension.h"

void ControllerPreset::Load(std::unique_ptr<Data> record) {
    if (auto* typed = dynamic_cast<PresetData*>(record.get())) {
        // The cast only borrowed the pointer, so `record` must let go before `m_Data` owns it.
        record.release();
        m_Data.reset(typed);
        return;
    }
    if (record) DebugExtension::LogError(*this, std::string("a record of another kind: ") + record->RecordTypeName());
    m_Data = std::make_unique<PresetData>();
    m_Data->SetDefault();
}

MasterFSM::OperationStatus ControllerPreset::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
