/*
 * Sends both table errors straight to the engine log under a fixed prefix; the no-rows text names
 * neither line nor location.
 */
#include "production/ProductionLineConfigOld.h"

#include "platform/engine/Log.h"

void ProductionLineConfigOld::LogNoRows() const { engine::Debug::LogError("ProductionLineConfigOld >> infos is null or empty"); }

void ProductionLineConfigOld::LogWrongType(ProdParamType type) const {
    engine::Debug::LogError("ProductionLineConfigOld >> wrong ProdParamType, is " + ToString(type));
}
