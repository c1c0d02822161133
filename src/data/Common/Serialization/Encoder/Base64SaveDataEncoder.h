#pragma once
#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"

namespace Common::Serialization::Encoder {

// Base64 of the text's UTF-8 bytes; empty text has no encoding.
class Base64SaveDataEncoder final : public ISaveDataEncoder {
public:
    std::optional<std::string> Encode(std::string_view data) override;
    std::optional<std::string> Decode(std::string_view data) override;
};

}  // namespace Common::Serialization::Encoder
