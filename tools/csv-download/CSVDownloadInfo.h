#pragma once
#include <string>
#include <utility>

namespace Common::MdCsvConfig {

// One table: its key (the stored file's name), where to download it and the storage folder
// (relative to the storage root).
class CSVDownloadInfo {
public:
    CSVDownloadInfo() = default;
    CSVDownloadInfo(std::string key, std::string downloadUrl, std::string storagePath)
        : m_Key(std::move(key)), m_DownloadUrl(std::move(downloadUrl)), m_StoragePath(std::move(storagePath)) {}

    const std::string& Key() const { return m_Key; }
    const std::string& DownloadUrl() const { return m_DownloadUrl; }
    const std::string& StoragePath() const { return m_StoragePath; }

private:
    std::string m_Key;
    std::string m_DownloadUrl;
    std::string m_StoragePath;
};

}  // namespace Common::MdCsvConfig
