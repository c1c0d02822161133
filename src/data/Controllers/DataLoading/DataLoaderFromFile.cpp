#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Controllers::DataLoading {

namespace {
constexpr std::size_t kMaxRecordBytes = 32u << 20;
}

nlohmann::json DataLoaderFromFile::Snapshot(const Data& data) {
    nlohmann::json fields = nlohmann::json::object();
    data.WriteFields(fields);
    return fields;
}

std::string DataLoaderFromFile::Encode(const nlohmann::json& fields, const std::string& recordType) {
    // The record {"fields": ..., "type": ...} (a json object keeps its keys in that order),
    // written straight from the caller's fields: every save pass encodes every record, and
    // copying each tree into an envelope first cost as much as writing it.
    constexpr char kTwoEntries = static_cast<char>(0xA2);
    constexpr char kFieldsKey[] = "\x66" "fields";
    constexpr char kTypeKey[] = "\x64" "type";
    std::string bytes;
    bytes.push_back(kTwoEntries);
    bytes.append(kFieldsKey, sizeof kFieldsKey - 1);
    nlohmann::json::to_cbor(fields, bytes);
    bytes.append(kTypeKey, sizeof kTypeKey - 1);
    nlohmann::json::to_cbor(nlohmann::json(recordType), bytes);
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
