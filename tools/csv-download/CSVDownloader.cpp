/*
 * Starts a download per table and passes its text to the writer when it completes. UpdateAsset
 * rewrites the asset, UpdateStorage saves into the storage, and UpdateAllAssets runs the first of
 * them over a list. The caller's callback comes after the writing.
 */
#include "CSVDownloader.h"

#include <memory>

#include "CsvDownloadProcess.h"
#include "platform/engine/Log.h"
#include "СsvAssetWriter.h"

namespace Common::MdCsvConfig {

void CSVDownloader::UpdateAsset(const CSVDownloadInfo& info, ProgressCallback progressCallback, InfoCallback onComplete) {
    auto process = std::make_shared<CsvDownloadProcess>(info);
    process->Download(
        [onComplete](const CSVDownloadResult& result) {
            СsvAssetWriter::RewriteAsset(result.Info, result.Text);
            if (onComplete) onComplete(result.Info);
        },
        std::move(progressCallback));
}

void CSVDownloader::UpdateStorage(const CSVDownloadInfo& info, ProgressCallback progressCallback, InfoCallback onComplete) {
    auto process = std::make_shared<CsvDownloadProcess>(info);
    process->Download(
        [onComplete](const CSVDownloadResult& result) {
            // After a failed download the storage is left as it was, yet the callback still runs
            // and gets the table's info without the error.
            if (!result.DownloadError) СsvAssetWriter::SaveInStorage(result.Info, result.Text);
            if (onComplete) onComplete(result.Info);
        },
        std::move(progressCallback));
}

void CSVDownloader::UpdateAllAssets(const std::vector<CSVDownloadInfo>& infoList, InfoCallback atComplete) {
    engine::Debug::Log("CSVDownloader >>> Начата загрузка");
    // The callback is copied into each download and so belongs to a single table, not to the whole
    // list.
    for (const auto& info : infoList) UpdateAsset(info, nullptr, atComplete);
    // Written once every download has been started, not when they finish.
    engine::Debug::Log("CSVDownloader >>> Загрузка завершена");
}

}  // namespace Common::MdCsvConfig
