#pragma once
// The big-number form of one level's table values, made once and reused.
#include <array>
#include <optional>

#include "core/BigIntegerWrapper.h"
#include "core/Result.h"
#include "production/ProdParamType.h"

class LineCache {
public:
    // Replaces an existing entry; returns the stored value.
    const Utility::Datas::BigIntegerWrapper& Add(ProdParamType type, Utility::Datas::BigIntegerWrapper value);
    // The stored value (not a copy), or a failed result for a missing type.
    Utility::Datas::Result<const Utility::Datas::BigIntegerWrapper*> TryGetValue(ProdParamType type) const;

private:
    std::array<std::optional<Utility::Datas::BigIntegerWrapper>, kProdParamTypeCount> m_Values;
};
