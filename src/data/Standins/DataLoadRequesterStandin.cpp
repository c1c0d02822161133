/*
 * Serves content bundles from plain folders on disk. A request is queued as a closure and answered
 * in the Update phase of a frame, where Find turns the bundle path into a loader over the matching
 * folder. GetLoadedData goes through the same Find at once, without the queue. Loaders are not
 * kept: a successful lookup builds a new one.
 */
#include "data/Standins/DataLoadRequesterStandin.h"

#include "platform/engine/Engine.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// The assets of one bundle folder, by name with or without extension.
class FolderDataLoader final : public Utility::IDataLoader {
public:
    explicit FolderDataLoader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> LoadText(const std::string& name) override {
        if (name.empty()) {
            engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
            return std::nullopt;
        }
        if (!engine::IsSafeRelativePath(name)) {
            engine::Debug::LogError("DataLoaderFromBundle >>> asset name '" + name + "' leaves its bundle");
            return std::nullopt;
        }
        std::error_code ec;
        // The first match wins: "items" is tried as items, then items.csv, items.json and so on.
        // The empty extension lets a name that already carries one match as it stands.
        for (const char* ext : {"", ".csv", ".json", ".txt", ".bytes"}) {
            auto file = m_Folder / (name + ext);
            if (std::filesystem::is_regular_file(file, ec)) return engine::ReadWholeFile(file);
        }
        return std::nullopt;
    }

private:
    std::filesystem::path m_Folder;
};

}  // namespace

DataLoadRequesterStandin::DataLoadRequesterStandin() : DataLoadRequesterStandin(std::filesystem::path{}) {}
// The hook captures this and is the last member declared, so the queue it works on is built before
// it and destroyed after it.
DataLoadRequesterStandin::DataLoadRequesterStandin(std::filesystem::path root)
    : m_Root(std::move(root)), m_FrameHook(engine::Engine::Get().AddSystem(engine::FramePhase::Update, [this] { AnswerPending(); })) {}

void DataLoadRequesterStandin::AnswerPending() {
    // The queue is moved out first because a callback may request another bundle. That request
    // then lands in m_Pending for a later run instead of growing the vector being looped over.
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& answer : pending) answer();
}

std::shared_ptr<Utility::IDataLoader> DataLoadRequesterStandin::Find(const std::string& path) const {
    if (!engine::IsSafeRelativePath(path)) return nullptr;
    std::error_code ec;
    // Without a root of its own it follows the assets folder, wherever that is set.
    auto folder = (m_Root.empty() ? engine::Resources::Root() / "Bundles" : m_Root) / path;
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
    return std::make_shared<FolderDataLoader>(folder);
}

void DataLoadRequesterStandin::RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
    if (mainPath.empty()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> main path is null");
        return;
    }
    // The folder is looked up when the answer runs, not when the request is made. The counter
    // rises before the callback, which therefore already sees its own request counted.
    m_Pending.push_back([this, mainPath, requestCallback = std::move(requestCallback), failCallback = std::move(failCallback)] {
        ++m_RequestsServed;
        if (auto loader = Find(mainPath)) {
            if (requestCallback) requestCallback(std::move(loader));
        } else if (failCallback) {
            failCallback();
        }
    });
}

std::shared_ptr<Utility::IDataLoader> DataLoadRequesterStandin::GetLoadedData(const std::string& path) {
    auto loader = Find(path);
    if (!loader)
        engine::Debug::LogError("BundlesDataLoadRequester >>> bundles map doesn't contain bundlewith path " + path + ", you need load it before");
    return loader;
}
