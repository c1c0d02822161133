/*
 * Puts a refusal of empty input in front of the plain Base64 conversion, in both directions, so
 * that callers get nothing where Base64 itself would return an empty string.
 */
#include "data/Common/Serialization/Encoder/Base64SaveDataEncoder.h"

#include "data/Common/Serialization/Encoder/Base64.h"

namespace Common::Serialization::Encoder {

std::optional<std::string> Base64SaveDataEncoder::Encode(std::string_view data) {
    if (data.empty()) return std::nullopt;
    return Base64::Encode(data);
}

std::optional<std::string> Base64SaveDataEncoder::Decode(std::string_view data) {
    if (data.empty()) return std::nullopt;
    return Base64::Decode(data);
}

}  // namespace Common::Serialization::Encoder
