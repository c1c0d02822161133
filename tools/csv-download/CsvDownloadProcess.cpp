/*
 * Downloads one table as a coroutine that gives the frame back between polls. Download checks the
 * entry, stores the callbacks and starts Run, which sends a WebGetRequest, reports its progress
 * and finally hands one CSVDownloadResult to the completion callback. The object must already be
 * owned by a shared_ptr, because Download calls shared_from_this.
 */
#include "CsvDownloadProcess.h"

#include "EditorCoroutineProvider.h"
#include "WebGetRequest.h"
#include "platform/engine/Log.h"

namespace Common::MdCsvConfig {

bool CsvDownloadProcess::CheckSource() const {
    if (Info.Key().empty()) {
        engine::Debug::LogError("CsvDownloadProcess >>> Пустой ключ");
        return false;
    }
    if (Info.DownloadUrl().empty()) {
        engine::Debug::LogError("CsvDownloadProcess >>> Не указана ссылка в [" + Info.Key() + "]");
        return false;
    }
    return true;
}

void CsvDownloadProcess::Download(std::function<void(const CSVDownloadResult&)> completeCallback, std::function<void(int)> progressCallback,
                                  engine::Component* host) {
    if (!CheckSource()) return;
    DownloadComplete = false;
    CompleteCallback = std::move(completeCallback);
    ProgressCallback = std::move(progressCallback);
    EditorCoroutineProvider::DoCoroutine(Run(shared_from_this()), host);
}

// The routine takes the shared_ptr by value, so its frame keeps the process alive after the caller
// has dropped its own pointer.
engine::Routine CsvDownloadProcess::Run(std::shared_ptr<CsvDownloadProcess> self) {
    WebGetRequest request(self->Info.DownloadUrl());
    if (self->AllowLogs) engine::Debug::Log("CsvDownloadProcess >>> Начата загрузка [" + self->Info.Key() + "]");
    request.Send();
    request.Poll();
    while (!request.IsDone()) {
        if (self->ProgressCallback) self->ProgressCallback(static_cast<int>(request.DownloadProgress() * 100.0f));
        co_await engine::NextFrame{};
        request.Poll();
    }

    CSVDownloadResult result{self->Info, {}, request.IsNetworkError()};
    // After a failure Text holds the error message instead of the table, so a receiver must test
    // DownloadError before storing it.
    result.Text = result.DownloadError ? request.Error() : request.Text();
    if (self->AllowLogs) engine::Debug::Log("CsvDownloadProcess >>> Загрузка завершена [" + self->Info.Key() + "]");
    self->DownloadComplete = true;
    if (self->ProgressCallback) self->ProgressCallback(100);
    if (self->CompleteCallback) self->CompleteCallback(result);
}

}  // namespace Common::MdCsvConfig
