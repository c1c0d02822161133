#pragma once
#include <cstddef>

#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"

namespace Common::Serialization::Encoder {

// Base64 of a block: the text's byte count (4 bytes, little-endian, signed) and the gzip
// stream of its bytes. Empty text has no encoding; a damaged block decodes to nothing.
// The work buffers are shared by every instance and reused, so calls take turns on them.
class CompressedDataEncoder final : public ISaveDataEncoder {
public:
    // A block announcing more than this is refused rather than allocated.
    static constexpr std::size_t kMaxTextBytes = 64u << 20;

    std::optional<std::string> Encode(std::string_view data) override;
    std::optional<std::string> Decode(std::string_view data) override;
};

}  // namespace Common::Serialization::Encoder
