/*
 * Writes downloaded tables as files below one process-wide root folder. SaveInStorage vets the
 * folder and key, joins them to StorageRoot and leaves the writing to the engine. The root must be
 * set before the first save that should use it, as it is read anew on each call.
 */
#include "СsvAssetWriter.h"

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Common::MdCsvConfig {

namespace {
std::optional<std::filesystem::path>& RootSlot() {
    static std::optional<std::filesystem::path> root;
    return root;
}
}  // namespace

std::filesystem::path СsvAssetWriter::StorageRoot() { return RootSlot() ? *RootSlot() : engine::Application::PersistentDataPath(); }

void СsvAssetWriter::SetStorageRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

bool СsvAssetWriter::SaveInStorage(const CSVDownloadInfo& info, const std::string& text) {
    const std::string& folder = info.StoragePath();
    const std::string& key = info.Key();
    // The key must be a single file name, so "a/b" is refused, while the folder may have several
    // levels or be empty. Folder "Configs" with key "levels" gives <root>/Configs/levels, with no
    // extension added.
    bool safe = engine::IsSafeRelativePath(key) && key.find('/') == std::string::npos && key != "." &&
                (folder.empty() || engine::IsSafeRelativePath(folder));
    if (!safe) {
        engine::Debug::LogError("СsvAssetWriter >>> refused storage path [" + folder + "] and key [" + key + "]");
        return false;
    }
    auto path = StorageRoot() / folder / key;
    std::string error;
    if (!engine::WriteFileAtomically(path, text, &error)) {
        engine::Debug::LogError("СsvAssetWriter >>> " + error);
        return false;
    }
    return true;
}

bool СsvAssetWriter::RewriteAsset(const CSVDownloadInfo&, const std::string&) { return true; }

}  // namespace Common::MdCsvConfig
