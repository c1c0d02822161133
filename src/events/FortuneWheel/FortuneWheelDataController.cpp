/*
 * Gives the controller a usable record after each load, so the accessors never meet a null m_Data.
 */
#include "events/FortuneWheel/FortuneWheelDataController.h"

#include <string>

#include "platform/engine/Log.h"

namespace MetaGame::FortuneWheel {

std::shared_ptr<::MetaGame::FortuneWheel::DataOfTrys> FortuneWheelDataController::GetDataOfTrys() {
    // The replacement is stored in the record itself, so counters the caller adds to it are saved
    // too.
    if (!m_Data->DataOfTrys) m_Data->DataOfTrys = std::make_shared<::MetaGame::FortuneWheel::DataOfTrys>();
    return m_Data->DataOfTrys;
}

void FortuneWheelDataController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<FortuneWheelData*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("FortuneWheelDataController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // The cast has succeeded, so ownership passes from the base pointer to m_Data and the
        // record is not freed twice.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<FortuneWheelData>();
    }
}

MasterFSM::OperationStatus FortuneWheelDataController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

}  // namespace MetaGame::FortuneWheel
