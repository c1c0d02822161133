#pragma once
#include "core/BigIntegerWrapper.h"

namespace Utility::Datas {

class BitIntegerWrapperExtension {
public:
    // `min` when value < min, else `value` when value <= max, else `max` (the operands themselves).
    static const BigIntegerWrapper& Clamp(const BigIntegerWrapper& value, const BigIntegerWrapper& min,
                                          const BigIntegerWrapper& max) {
        if (value < min) return min;
        return value <= max ? value : max;
    }
};

}  // namespace Utility::Datas
