/*
 * Takes over a loaded record by copying it; a null record starts a new one silently, one of
 * another type does so with an error.
 */
#include "shop/ChestDataController.h"

#include "core/DebugExtension.h"

void ChestDataController::Load(std::unique_ptr<::Data> data) {
    auto* chests = dynamic_cast<ChestsData*>(data.get());
    if (data && !chests) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", a new one is started");
    m_Data = chests ? *chests : ChestsData();
}
