#pragma once
#include <utility>

#include "core/IHasWeight.h"

namespace Scripts::Weights {

// Pairs any value with a weight, for values that have no weight of their own.
template <typename T>
class ElementWithWeight final : public IHasWeight {
public:
    ElementWithWeight() = default;
    ElementWithWeight(T value, float weight) : m_Weight(weight), m_Value(std::move(value)) {}

    float Weight() const override { return m_Weight; }
    const T& Value() const { return m_Value; }

private:
    float m_Weight = 0;
    T m_Value{};
};

}  // namespace Scripts::Weights
