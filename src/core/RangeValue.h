#pragma once
// A lower and an upper value of any type, as set on a component or in a config.

namespace Utility::Datas {

template <typename T>
class RangeValue {
public:
    RangeValue() = default;
    RangeValue(T lower, T upper) : m_LowerValue(lower), m_UpperValue(upper) {}

    const T& LowerValue() const { return m_LowerValue; }
    const T& UpperValue() const { return m_UpperValue; }

    T m_LowerValue{};
    T m_UpperValue{};
};

}  // namespace Utility::Datas
