#pragma once
// Applied by a memory serializer to its text after writing and before reading.
#include <optional>
#include <string>
#include <string_view>

namespace Common::Serialization::Encoder {

class ISaveDataEncoder {
public:
    virtual ~ISaveDataEncoder() = default;
    virtual std::optional<std::string> Encode(std::string_view data) = 0;
    virtual std::optional<std::string> Decode(std::string_view data) = 0;
};

}  // namespace Common::Serialization::Encoder
