#pragma once
// A growth rule of a balance template: one figure of the line is multiplied by the value at
// every generated level from first to last inclusive. `Figure` only names which figure, so a
// rule for one figure cannot be handed where another's rules are read.
#include <cstdint>

template <typename Figure>
struct LevelRangeRule {
    std::int32_t m_First = 0;
    std::int32_t m_Last = 0;
    double m_Value = 0;

    LevelRangeRule() = default;
    LevelRangeRule(std::int32_t first, std::int32_t last, double value) : m_First(first), m_Last(last), m_Value(value) {}
    std::int32_t First() const { return m_First; }
    std::int32_t Last() const { return m_Last; }
    double Value() const { return m_Value; }
    bool operator==(const LevelRangeRule&) const = default;
};
