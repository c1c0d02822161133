#pragma once
// The download of one table as a per-frame routine.
#include <functional>
#include <memory>

#include "CSVDownloadInfo.h"
#include "CSVDownloadResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Common::MdCsvConfig {

class CsvDownloadProcess : public std::enable_shared_from_this<CsvDownloadProcess> {
public:
    explicit CsvDownloadProcess(CSVDownloadInfo info) : Info(std::move(info)) {}

    CSVDownloadInfo Info;
    bool AllowLogs = false;
    bool DownloadComplete = false;
    std::function<void(int)> ProgressCallback;
    std::function<void(const CSVDownloadResult&)> CompleteCallback;

    CsvDownloadProcess& SetLogs(bool allow) {
        AllowLogs = allow;
        return *this;
    }
    // Nothing happens, and no callback is called, for an entry without key or address.
    void Download(std::function<void(const CSVDownloadResult&)> completeCallback, std::function<void(int)> progressCallback = nullptr,
                  engine::Component* host = nullptr);
    // False (logged) for an entry without key or address.
    bool CheckSource() const;

private:
    static engine::Routine Run(std::shared_ptr<CsvDownloadProcess> self);
};

}  // namespace Common::MdCsvConfig
