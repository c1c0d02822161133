/*
 * Serves bundle requests from folders, with the reply to a new path delayed to the Update phase.
 * RequestDataLoader answers at once from m_Loaded or queues the callbacks by path in m_Pending.
 * Answer drains that queue, checks each folder, and keeps and hands out a loader for it. Failures
 * are not kept, so a later request looks for the folder again.
 */
#include "ui/Content/DataLoadRequesterStandin.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace WindowsContent {

namespace {

// The assets of one bundle folder; names may not leave it.
class FolderDataLoader final : public IDataLoader {
public:
    explicit FolderDataLoader(std::string prefix) : m_Prefix(std::move(prefix)) {}
    std::optional<std::string> LoadText(const std::string& name) override {
        if (name.empty()) {
            engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
            return std::nullopt;
        }
        if (!engine::IsSafeRelativePath(name)) {
            engine::Debug::LogError("DataLoadRequesterStandin >>> asset name leaves its bundle: " + name);
            return std::nullopt;
        }
        // The prefix is joined as plain text and so must end in a slash:
        // "Bundles/windows/windows/" and "a.json" give "Bundles/windows/windows/a.json".
        return engine::Resources::LoadText(m_Prefix + name);
    }

private:
    std::string m_Prefix;
};

}  // namespace

DataLoadRequesterStandin::DataLoadRequesterStandin() {
    // The hook captures this object's address, so the object must not be copied or moved.
    m_FrameHook = engine::Engine::Get().AddSystem(engine::FramePhase::Update, [this] { Answer(); });
}

void DataLoadRequesterStandin::RequestDataLoader(const std::string& mainPath, std::function<void(std::shared_ptr<IDataLoader>)> requestCallback,
                                                 std::function<void()> failCallback) {
    if (mainPath.empty()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> main path is null");
        return;
    }
    if (auto loader = GetLoadedData(mainPath)) {
        if (requestCallback) requestCallback(loader);
        return;
    }
    // Requests for a bundle already waiting are merged.
    auto& pending = m_Pending[mainPath];
    if (requestCallback) pending.done.push_back(std::move(requestCallback));
    if (failCallback) pending.failed.push_back(std::move(failCallback));
}

std::shared_ptr<IDataLoader> DataLoadRequesterStandin::GetLoadedData(const std::string& path) {
    auto it = m_Loaded.find(path);
    return it == m_Loaded.end() ? nullptr : it->second;
}

void DataLoadRequesterStandin::Answer() {
    if (m_Pending.empty()) return;
    // Callbacks may request further bundles. Working on a local map sends those to m_Pending for a
    // later pass instead of changing the map under the loop.
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& [path, callbacks] : pending) {
        // Counts paths, not callers: three merged requests for one bundle add 1, and a failed one
        // counts too.
        ++m_RequestsServed;
        const std::string folder = "Bundles/" + path;
        // The overload with an error code makes a file system error read as a missing folder
        // instead of throwing.
        std::error_code ec;
        if (!engine::IsSafeRelativePath(path) || !std::filesystem::is_directory(engine::Resources::Root() / folder, ec)) {
            engine::Debug::LogError("DataLoadRequesterStandin >>> no bundle folder for " + path);
            for (auto& fail : callbacks.failed) fail();
            continue;
        }
        auto loader = std::make_shared<FolderDataLoader>(folder + "/");
        // Stored before the callbacks run, so one that asks for the same bundle again is answered
        // at once.
        m_Loaded[path] = loader;
        for (auto& done : callbacks.done) done(loader);
    }
}

}  // namespace WindowsContent
