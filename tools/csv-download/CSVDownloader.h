#pragma once
#include <functional>
#include <vector>

#include "CSVDownloadInfo.h"

namespace Common::MdCsvConfig {

class CSVDownloader {
public:
    using InfoCallback = std::function<void(const CSVDownloadInfo&)>;
    using ProgressCallback = std::function<void(int)>;

    // Downloads the entry, hands the text to the asset writer, then calls onComplete.
    static void UpdateAsset(const CSVDownloadInfo& info, ProgressCallback progressCallback, InfoCallback onComplete);
    // Downloads the entry and stores the text (not after a failed download), then calls onComplete.
    static void UpdateStorage(const CSVDownloadInfo& info, ProgressCallback progressCallback, InfoCallback onComplete);
    // Starts every download at once; atComplete is called as each one finishes.
    static void UpdateAllAssets(const std::vector<CSVDownloadInfo>& infoList, InfoCallback atComplete);
};

}  // namespace Common::MdCsvConfig
