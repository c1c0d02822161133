/*
 * Compresses text into a block of a four-byte length and a gzip stream, written out as Base64, and
 * restores it with the length as a check. Both directions work in static buffers that are kept
 * between calls, so one lock guards them and calls from several threads take turns.
 */
#include "data/Common/Serialization/Encoder/CompressedDataEncoder.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "data/Common/Serialization/Encoder/Base64.h"

namespace Common::Serialization::Encoder {

namespace {
// 15 is zlib's largest window, and adding 16 selects the gzip wrapper in place of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;

std::mutex s_BuffersLock;
std::vector<unsigned char> s_Block;  // length prefix + gzip stream
std::vector<unsigned char> s_Text;   // the text's bytes when decoding

// Buffers never shrink, so they may be longer than the current data; the code must go by its own
// sizes, not by the buffer's.
void Grow(std::vector<unsigned char>& buffer, std::size_t size) {
    if (buffer.size() < size) buffer.resize(size);
}
}  // namespace

std::optional<std::string> CompressedDataEncoder::Encode(std::string_view data) {
    // The length must fit a signed 32-bit number, because Decode reads the prefix as one.
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    std::lock_guard lock(s_BuffersLock);
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // The output must hold the whole stream, since deflate is called just once with Z_FINISH.
    std::size_t bound = 4 + deflateBound(&zs, static_cast<uLong>(data.size())) + 32;
    Grow(s_Block, bound);
    auto length = static_cast<uint32_t>(data.size());
    // The length is stored lowest byte first whatever the platform: 300 becomes 2C 01 00 00 in
    // hexadecimal.
    for (int i = 0; i < 4; ++i) s_Block[i] = static_cast<unsigned char>((length >> (8 * i)) & 0xFF);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = s_Block.data() + 4;
    zs.avail_out = static_cast<uInt>(bound - 4);
    int rc = deflate(&zs, Z_FINISH);
    std::size_t written = 4 + zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(s_Block.data()), written));
}

std::optional<std::string> CompressedDataEncoder::Decode(std::string_view data) {
    if (data.empty()) return std::nullopt;
    auto block = Base64::Decode(data);
    if (!block || block->size() < 4) return std::nullopt;
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= uint32_t(static_cast<unsigned char>((*block)[i])) << (8 * i);
    auto length = static_cast<int32_t>(raw);
    // The announced length is checked before the buffer grows, so a damaged prefix cannot ask for
    // more than the limit. A set top bit shows up as a negative length.
    if (length < 0 || static_cast<std::size_t>(length) > kMaxTextBytes) return std::nullopt;

    std::lock_guard lock(s_BuffersLock);
    Grow(s_Text, static_cast<std::size_t>(length) + 1);  // one spare byte shows a stream longer than announced
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(block->data() + 4);
    zs.avail_in = static_cast<uInt>(block->size() - 4);
    zs.next_out = s_Text.data();
    zs.avail_out = static_cast<uInt>(length) + 1;
    int rc = inflate(&zs, Z_FINISH);
    std::size_t produced = zs.total_out;
    inflateEnd(&zs);
    // The stream must end and match its prefix exactly. If 5 bytes are announced, a 6-byte text
    // fills the spare byte and fails on the count, and a longer one runs out of room before its
    // end.
    if (rc != Z_STREAM_END || produced != static_cast<std::size_t>(length)) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(s_Text.data()), produced);
}

}  // namespace Common::Serialization::Encoder
