#pragma once
// The save record of one line: a shaft (kept in its location's shaft list) or the warehouse.
#include <memory>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "data/BigIntegerWrapperJson.h"
#include "data/Data.h"
#include "production/Characters/CharacterData.h"

class ProductionLineData : public Data {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The shaft's index within its location, from 0.
    int id = 0;
    int level = 0;
    // The look of each worker, in worker order.
    std::vector<CharacterData> characters_customization;
    // Ore waiting in the container; missing in files of the older format.
    std::shared_ptr<BigIntegerWrapper> m_ContainerAmount;
    // The container amount of the older format.
    double container_amount = 0;

    ProductionLineData() { SetDefault(); }
    ProductionLineData(const ProductionLineData& other);
    ProductionLineData& operator=(const ProductionLineData& other);

    bool JustCreated() const { return characters_customization.empty(); }
    const BigIntegerWrapper& ContainerAmount();
    Data& SetDefault() override;
    // Files of the older format keep only the real amount: it becomes the big number.
    void SwitchToBigInteger();
    void SetDefaultValue();

    DATA_RECORD(ProductionLineData, "ProductionLineData", id, level, characters_customization, m_ContainerAmount, container_amount)
};
REGISTER_DATA_RECORD(ProductionLineData);
