#include "production/Mine/ProductionLineData.h"

using Utility::Datas::BigIntegerWrapper;

// The amount is owned by the record: a copy gets its own.
ProductionLineData::ProductionLineData(const ProductionLineData& other)
    : Data(other), id(other.id), level(other.level), characters_customization(other.characters_customization),
      m_ContainerAmount(other.m_ContainerAmount ? std::make_shared<BigIntegerWrapper>(*other.m_ContainerAmount) : nullptr),
      container_amount(other.container_amount) {}

ProductionLineData& ProductionLineData::operator=(const ProductionLineData& other) {
    if (this == &other) return *this;
    id = other.id;
    level = other.level;
    characters_customization = other.characters_customization;
    m_ContainerAmount = other.m_ContainerAmount ? std::make_shared<BigIntegerWrapper>(*other.m_ContainerAmount) : nullptr;
    container_amount = other.container_amount;
    return *this;
}

const BigIntegerWrapper& ProductionLineData::ContainerAmount() {
    if (!m_ContainerAmount) m_ContainerAmount = std::make_shared<BigIntegerWrapper>();
    return *m_ContainerAmount;
}

Data& ProductionLineData::SetDefault() {
    id = 0;
    level = 0;
    characters_customization = std::vector<CharacterData>();
    m_ContainerAmount = std::make_shared<BigIntegerWrapper>();
    container_amount = 0;
    return *this;
}

void ProductionLineData::SwitchToBigInteger() {
    // A file of the older format reads the big number as its default 0 (or as null).
    if (!m_ContainerAmount || (m_ContainerAmount->IsZero() && container_amount != 0))
        m_ContainerAmount = std::make_shared<BigIntegerWrapper>(container_amount);
    // Moved once: an emptied container must not get the old amount back at the next load.
    container_amount = 0;
}

void ProductionLineData::SetDefaultValue() {
    container_amount = 0;
    if (m_ContainerAmount) *m_ContainerAmount = BigIntegerWrapper();
    else m_ContainerAmount = std::make_shared<BigIntegerWrapper>();
}
