#pragma once
// What every production line config knows about itself: its line and its location.
#include "production/LocationKeys.h"

class ProductionBaseConfig {
public:
    virtual ~ProductionBaseConfig() = default;

    ProductionGroup Group() const { return key.group; }
    const LineKey& Key() const { return key; }
    const ::LocationKey& LocationKey() const { return m_LocationKey; }
    void SetLocationKey(const ::LocationKey& location) { m_LocationKey = location; }
    void SetConfig(const LineKey& line, const ::LocationKey& location) {
        key = line;
        m_LocationKey = location;
    }

    LineKey key;

protected:
    ::LocationKey m_LocationKey;
};
