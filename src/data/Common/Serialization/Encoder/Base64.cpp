/*
 * Converts bytes to Base64 and back, three bytes against four symbols, through a 24-bit group held
 * in an integer. Encoding pads the last group, and decoding insists on whole groups with padding
 * only at the end. The reverse table is computed at compile time from the alphabet, so the two
 * directions cannot disagree.
 */
#include "data/Common/Serialization/Encoder/Base64.h"

#include <array>
#include <cstdint>

namespace Common::Serialization::Encoder {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    // Minus one marks a character outside the alphabet, since zero is the valid value of "A".
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts to uint8_t stop bytes above 127 from being sign-extended over the rest of the
        // group. For example, "Man" gives 0x4D616E, which splits into 19, 22, 5 and 46, or "TWFu".
        uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing ones count as zero bits. A lone "M" gives 19
        // and 16, written as "TQ==".
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int count = 0;    // symbols in the current group
    int padding = 0;  // "=" seen; only the end of the text may hold them
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            // Padding can stand only as the third or fourth symbol. This also rejects another "="
            // after a finished padded group, where the count is -1.
            if (count < 2) return std::nullopt;
            ++padding;
            // Padding shifts in zero bits so that the bytes sit where a full group has them:
            // "TQ==" becomes 0x4D0000, and the top byte is "M".
            group <<= 6;
            ++count;
        } else {
            if (padding > 0) return std::nullopt;
            int8_t v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(v);
            ++count;
        }
        if (count == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
            if (padding < 1) out += static_cast<char>(group & 0xFF);
            if (padding > 0) {
                count = -1;  // nothing may follow a padded group
                continue;
            }
            group = 0;
            count = 0;
        }
    }
    // A group left incomplete is an error, so "TWF" gives nothing, while empty text gives an empty
    // string.
    if (count != 0 && count != -1) return std::nullopt;
    return out;
}

}  // namespace Common::Serialization::Encoder
