#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <optional>
#include <string>
#include <string_view>

namespace Common::Serialization::Encoder {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Nothing for text that is not Base64; spaces and line breaks are skipped.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Common::Serialization::Encoder
