#pragma once
// The list of tables to download. It comes from a settings file, never from the program:
//   {"items": [{"key": "constants.csv", "download_url": "https://...",
//               "storage_path": "Bundles/common/constants"}]}
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CSVDownloadInfo.h"

namespace Common::MdCsvConfig {

class CSVConfig {
public:
    CSVConfig() = default;
    explicit CSVConfig(std::vector<CSVDownloadInfo> items) : m_Items(std::move(items)) {}

    // Nothing (logged) when the text is not such a list.
    static std::optional<CSVConfig> FromJson(const std::string& text);
    static std::optional<CSVConfig> LoadFile(const std::string& path);

    const std::vector<CSVDownloadInfo>& Items() const { return m_Items; }
    std::vector<CSVDownloadInfo>& Items() { return m_Items; }
    // The first entry with this key, or none.
    const CSVDownloadInfo* GetItem(const std::string& key) const;
    void UpdateAll(std::function<void(const CSVDownloadInfo&)> atComplete = nullptr) const;

private:
    std::vector<CSVDownloadInfo> m_Items;
};

}  // namespace Common::MdCsvConfig
