/*
 * Hands text through unchanged in both directions, so a serializer without a real encoder can call
 * one and needs no null check.
 */
#pragma once
#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"

namespace Common::Serialization::Encoder {

// Leaves the text as it is.
class StubEncoder final : public ISaveDataEncoder {
public:
    std::optional<std::string> Encode(std::string_view data) override { return std::string(data); }
    std::optional<std::string> Decode(std::string_view data) override { return std::string(data); }
};

}  // namespace Common::Serialization::Encoder
