#pragma once
// The older asset form of a line's level table; same lookups, its own log texts.
#include "production/ProductionLineConfig.h"

class ProductionLineConfigOld : public ProductionLineConfig {
public:
    using ProductionLineConfig::ProductionLineConfig;

protected:
    void LogNoRows() const override;
    void LogWrongType(ProdParamType type) const override;
};
