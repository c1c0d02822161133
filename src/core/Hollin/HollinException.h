#pragma once
// The container's error: wiring mistakes (a missing or ambiguous bean, a clashing name, a bean
// that cannot be made) are programming faults, so they surface at once rather than as nulls.
#include <stdexcept>
#include <string>

namespace Hollin {

class HollinException : public std::runtime_error {
public:
    explicit HollinException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Hollin
