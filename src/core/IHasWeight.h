#pragma once

namespace Scripts::Weights {

// A row of a table that the weighted selection draws from.
class IHasWeight {
public:
    virtual ~IHasWeight() = default;
    virtual float Weight() const = 0;
};

}  // namespace Scripts::Weights
