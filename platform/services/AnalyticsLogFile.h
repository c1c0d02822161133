#pragma once
// One analytics back end's journal in the data folder: a JSON object per line. When the next
// line would take the file past its size limit the file is renamed to "<name>.1.jsonl" (the
// previous rotated file goes) and a new one is started, so a full file is kept whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class AnalyticsLogFile {
public:
    static constexpr std::uintmax_t DefaultSizeLimit = 1u << 20;

    // `name` without extension: "product_analytics" writes "product_analytics.jsonl".
    explicit AnalyticsLogFile(std::string name, std::uintmax_t sizeLimit = DefaultSizeLimit);

    // Appends the record as one line; values under keys that name a secret are left out.
    // False (and logged) when the line could not be written.
    bool Append(nlohmann::json record);

    std::filesystem::path Path() const;
    std::filesystem::path RotatedPath() const;
    std::uintmax_t SizeLimit() const { return m_SizeLimit; }

    // Drops, at any depth, object members whose key names a password, secret, restore key or token.
    static void StripSecrets(nlohmann::json& value);

private:
    void RotateIfFull(std::size_t nextLine);

    std::string m_Name;
    std::uintmax_t m_SizeLimit;
};

}  // namespace services
