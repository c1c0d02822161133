#pragma once
// Stores downloaded tables. The class name begins with a Cyrillic "С".
#include <filesystem>
#include <string>

#include "CSVDownloadInfo.h"

namespace Common::MdCsvConfig {

class СsvAssetWriter {
public:
    // The folder the storage paths are relative to: the persistent data folder unless set.
    static std::filesystem::path StorageRoot();
    static void SetStorageRoot(std::filesystem::path root);

    // Writes the text whole to <root>/<storage path>/<key>, replacing an earlier file. False
    // (logged) when the path would leave the root or the file cannot be written.
    static bool SaveInStorage(const CSVDownloadInfo& info, const std::string& text);
    // Rewriting the project's own text assets is the editor's business; here it only succeeds.
    static bool RewriteAsset(const CSVDownloadInfo& info, const std::string& text);
};

}  // namespace Common::MdCsvConfig
