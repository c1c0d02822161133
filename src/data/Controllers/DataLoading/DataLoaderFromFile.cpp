#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Controllers::DataLoading {

namespace {
constexpr std::size_t kMaxRecordBytes = 32u << 20;

// Counts the bytes a value takes, so the buffer is sized once.
struct CborSize {
    std::size_t bytes = 0;
    void Put(char) { ++bytes; }
    void Put(const char*, std::size_t n) { bytes += n; }
};
struct CborAppend {
    std::string& bytes;
    void Put(char c) { bytes.push_back(c); }
    void Put(const char* data, std::size_t n) { bytes.append(data, n); }
};

template <typename Out, typename Number>
void PutBigEndian(Out& out, Number number) {
    for (int shift = 8 * (static_cast<int>(sizeof(Number)) - 1); shift >= 0; shift -= 8)
        out.Put(static_cast<char>((static_cast<std::uint64_t>(number) >> shift) & 0xFF));
}

// A major type and its argument in the shortest form CBOR has for it.
template <typename Out>
void PutHead(Out& out, std::uint8_t major, std::uint64_t argument) {
    const auto lead = static_cast<std::uint8_t>(major << 5);
    if (argument <= 0x17) {
        out.Put(static_cast<char>(lead | argument));
    } else if (argument <= 0xFF) {
        out.Put(static_cast<char>(lead | 24));
        PutBigEndian(out, static_cast<std::uint8_t>(argument));
    } else if (argument <= 0xFFFF) {
        out.Put(static_cast<char>(lead | 25));
        PutBigEndian(out, static_cast<std::uint16_t>(argument));
    } else if (argument <= 0xFFFFFFFF) {
        out.Put(static_cast<char>(lead | 26));
        PutBigEndian(out, static_cast<std::uint32_t>(argument));
    } else {
        out.Put(static_cast<char>(lead | 27));
        PutBigEndian(out, argument);
    }
}

template <typename Out>
void PutText(Out& out, const std::string& text) {
    PutHead(out, 3, text.size());
    out.Put(text.data(), text.size());
}

// The library's CBOR, choice for choice: a float in four bytes when that keeps it exactly, NaN
// and the infinities in half precision, a binary's subtype tag in at least one byte after the
// tag's head, nothing at all for a discarded value.
template <typename Out>
void PutValue(Out& out, const nlohmann::json& value) {
    using value_t = nlohmann::json::value_t;
    switch (value.type()) {
        case value_t::null: out.Put(static_cast<char>(0xF6)); break;
        case value_t::boolean: out.Put(static_cast<char>(value.get_ref<const bool&>() ? 0xF5 : 0xF4)); break;
        case value_t::number_integer: {
            const std::int64_t n = value.get_ref<const nlohmann::json::number_integer_t&>();
            if (n >= 0) PutHead(out, 0, static_cast<std::uint64_t>(n));
            else PutHead(out, 1, static_cast<std::uint64_t>(-1 - n));
            break;
        }
        case value_t::number_unsigned: PutHead(out, 0, value.get_ref<const nlohmann::json::number_unsigned_t&>()); break;
        case value_t::number_float: {
            const double n = value.get_ref<const double&>();
            if (std::isnan(n)) {
                out.Put("\xF9\x7E\x00", 3);
            } else if (std::isinf(n)) {
                out.Put(n > 0 ? "\xF9\x7C\x00" : "\xF9\xFC\x00", 3);
            } else if (n >= static_cast<double>(std::numeric_limits<float>::lowest()) &&
                       n <= static_cast<double>(std::numeric_limits<float>::max()) &&
                       static_cast<double>(static_cast<float>(n)) == n) {
                out.Put(static_cast<char>(0xFA));
                PutBigEndian(out, std::bit_cast<std::uint32_t>(static_cast<float>(n)));
            } else {
                out.Put(static_cast<char>(0xFB));
                PutBigEndian(out, std::bit_cast<std::uint64_t>(n));
            }
            break;
        }
        case value_t::string: PutText(out, value.get_ref<const std::string&>()); break;
        case value_t::array: {
            const auto& items = value.get_ref<const nlohmann::json::array_t&>();
            PutHead(out, 4, items.size());
            for (const auto& item : items) PutValue(out, item);
            break;
        }
        case value_t::object: {
            const auto& members = value.get_ref<const nlohmann::json::object_t&>();
            PutHead(out, 5, members.size());
            for (const auto& [key, member] : members) {
                PutText(out, key);
                PutValue(out, member);
            }
            break;
        }
        case value_t::binary: {
            const auto& binary = value.get_ref<const nlohmann::json::binary_t&>();
            if (binary.has_subtype()) {
                // A tag (major type 6), never in the head's short form.
                const std::uint64_t subtype = binary.subtype();
                if (subtype <= 0xFF) {
                    out.Put(static_cast<char>(0xD8));
                    PutBigEndian(out, static_cast<std::uint8_t>(subtype));
                } else {
                    PutHead(out, 6, subtype);
                }
            }
            PutHead(out, 2, binary.size());
            out.Put(reinterpret_cast<const char*>(binary.data()), binary.size());
            break;
        }
        case value_t::discarded: break;
    }
}

template <typename Out>
void WriteRecord(const nlohmann::json& fields, const std::string& recordType, Out& out) {
    out.Put(static_cast<char>(0xA2));
    out.Put("\x66" "fields", 7);
    PutValue(out, fields);
    out.Put("\x64" "type", 5);
    PutText(out, recordType);
}
}  // namespace

nlohmann::json DataLoaderFromFile::Snapshot(const Data& data) {
    nlohmann::json fields = nlohmann::json::object();
    data.WriteFields(fields);
    return fields;
}

std::string DataLoaderFromFile::Encode(const nlohmann::json& fields, const std::string& recordType) {
    // The record {"fields": ..., "type": ...} (a json object keeps its keys in that order),
    // written straight from the caller's fields: every save pass encodes every record, and
    // copying each tree into an envelope first cost as much as writing it. The library's own
    // writer makes a json string of every key it writes and grows the buffer as it goes; the
    // bytes here are its bytes, measured first and written into one buffer of that size.
    CborSize size;
    WriteRecord(fields, recordType, size);
    std::string bytes;
    bytes.reserve(size.bytes);
    CborAppend out{bytes};
    WriteRecord(fields, recordType, out);
    return bytes;
}

bool DataLoaderFromFile::WriteEncoded(const std::string& bytes, const std::string& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "empty save path";
        return false;
    }
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    if (!std::filesystem::is_directory(folder, ec)) {
        // A missing folder means the saves were deleted on purpose: do not bring them back.
        if (error) *error = "save folder " + folder.string() + " does not exist";
        return false;
    }
    return engine::WriteFileAtomically(path, bytes, error);
}

bool DataLoaderFromFile::SaveData(const Data& data, const std::string& path, std::string* error) {
    return WriteEncoded(Encode(Snapshot(data), data.RecordTypeName()), path, error);
}

void DataLoaderFromFile::MoveAside(const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) engine::Debug::LogError("DataLoaderFromFile >>> cannot move " + path + " aside: " + ec.message());
}

std::unique_ptr<Data> DataLoaderFromFile::LoadData(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return nullptr;
    try {
        auto bytes = engine::ReadWholeFile(path, kMaxRecordBytes);
        if (!bytes) throw std::runtime_error("cannot read the file");
        // A record ends at its own end; anything behind it is ignored.
        auto root = nlohmann::json::from_cbor(*bytes, false, true);
        if (!root.is_object() || !root.contains("type") || !root["type"].is_string() || !root.contains("fields") ||
            !root["fields"].is_object())
            throw std::runtime_error("not a save record");
        auto type = root["type"].get<std::string>();
        auto record = DataRecordRegistry::Create(type);
        if (!record) throw std::runtime_error("unknown record type " + type);
        record->ReadFields(root["fields"]);
        return record;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + " [path: " + path + "]");
        MoveAside(path);
        return nullptr;
    }
}

}  // namespace Controllers::DataLoading
