#pragma once
// Reads and writes one record file: CBOR of {"type": record class, "fields": {...}}.
#include <string>

#include "data/Controllers/DataLoading/SaveContracts.h"

namespace Controllers::DataLoading {

class DataLoaderFromFile final : public ISavesLoader {
public:
    std::unique_ptr<Data> LoadData(const std::string& path) override;
    bool SaveData(const Data& data, const std::string& path, std::string* error) override;

    // The bytes of a record file; split from the write so the encoding can leave the main thread.
    static std::string Encode(const nlohmann::json& fields, const std::string& recordType);
    static nlohmann::json Snapshot(const Data& data);
    static bool WriteEncoded(const std::string& bytes, const std::string& path, std::string* error);
    // Moves an unreadable file aside as "<file>.bad" so it is kept for inspection.
    static void MoveAside(const std::string& path);
};

}  // namespace Controllers::DataLoading
