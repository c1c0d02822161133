#pragma once
#include "core/RangeValue.h"

namespace Utility::Datas {

template <typename T>
class IRandomizer {
public:
    virtual ~IRandomizer() = default;
    // A value between the range's lower and upper values.
    virtual T GetRandom(const RangeValue<T>& range) = 0;
};

}  // namespace Utility::Datas
