#pragma once
// Weighted draws that never throw: every miss is a failed Result. Features hold this
// interface, so a test can hand them a selection that draws what it wants.
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "core/ElementWithWeight.h"
#include "core/Result.h"
#include "platform/engine/Log.h"

namespace Scripts::Weights {

class IWeightedRandomSelection {
public:
    template <typename T>
    using Result = Utility::Datas::Result<T>;

    virtual ~IWeightedRandomSelection() = default;

    // The one draw behind every form: the index drawn among `count` weights. With a positive
    // total the chance is weight / total; with a zero total every index is equally likely.
    virtual Result<std::size_t> TryGetRandomIndex(std::size_t count, const std::function<float(std::size_t)>& weightAt) = 0;

    template <typename T>
    Result<ElementWithWeight<T>> TryGetRandomElement(const std::vector<ElementWithWeight<T>>* list) {
        if (!list) return Missing<ElementWithWeight<T>>();
        auto index = Draw(std::span<const ElementWithWeight<T>>(*list));
        if (!index.Success) return {};
        return {true, (*list)[index.Value]};
    }
    template <typename T>
    Result<T> TryGetRandomElementValue(const std::vector<ElementWithWeight<T>>* list) {
        if (!list) return Missing<T>();
        return TryGetRandomValue(std::span<const ElementWithWeight<T>>(*list));
    }
    // Over wrapped values: the drawn element's value.
    template <typename T>
    Result<T> TryGetRandomValue(std::span<const ElementWithWeight<T>> elements) {
        auto index = Draw(elements);
        if (!index.Success) return {};
        return {true, elements[index.Value].Value()};
    }
    template <typename T>
    Result<T> TryGetRandomValue(const std::vector<ElementWithWeight<T>>* list) {
        return TryGetRandomElementValue(list);
    }
    // Over rows that carry their own weight (held by pointer): the drawn row itself.
    template <typename P>
        requires(!std::is_base_of_v<IHasWeight, P>)
    Result<P> TryGetRandomValue(std::span<const P> rows) {
        auto index = Draw(rows);
        if (!index.Success) return {};
        return {true, rows[index.Value]};
    }
    template <typename P>
        requires(!std::is_base_of_v<IHasWeight, P>)
    Result<P> TryGetRandomValue(const std::vector<P>* rows) {
        if (!rows) return Missing<P>();
        return TryGetRandomValue(std::span<const P>(*rows));
    }

private:
    template <typename T>
    static Result<T> Missing() {
        engine::Debug::LogError("Weights >>> element's list is null");
        return {};
    }
    template <typename E>
    Result<std::size_t> Draw(std::span<const E> elements) {
        return TryGetRandomIndex(elements.size(), [&](std::size_t i) -> float {
            if constexpr (std::is_base_of_v<IHasWeight, E>) return elements[i].Weight();
            else return elements[i] ? (*elements[i]).Weight() : 0.0f;
        });
    }
};

}  // namespace Scripts::Weights
