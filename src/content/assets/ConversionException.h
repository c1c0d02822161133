#pragma once
// A loaded asset that cannot give what was asked of it: no scene object, or one without the
// component wanted.
#include <stdexcept>
#include <string>

namespace Common::Assets {

class ConversionException : public std::runtime_error {
public:
    explicit ConversionException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Common::Assets
