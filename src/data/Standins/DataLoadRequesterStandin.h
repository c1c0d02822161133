#pragma once
// Stand-in until the content subsystem's bundle load requester (BundlesDataLoadRequester)
// replaces it; delete this file then. It reads the bundle sources shipped in
// assets/Bundles/<bundle path>/ directly: a bundle counts as loaded when its folder exists.
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Event.h"

class DataLoadRequesterStandin final : public IDataLoadRequester {
public:
    // Bundles under `root`; by default the assets folder's "Bundles".
    DataLoadRequesterStandin();
    explicit DataLoadRequesterStandin(std::filesystem::path root);

    using IDataLoadRequester::RequestDataLoader;
    // Answers on the next frame, as a download would: the loader when the bundle's folder
    // exists, else the failure.
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override;
    // How many requests have been answered, with a loader or a failure.
    int RequestsServed() const { return m_RequestsServed; }

private:
    std::shared_ptr<Utility::IDataLoader> Find(const std::string& path) const;

    void AnswerPending();

    std::filesystem::path m_Root;
    int m_RequestsServed = 0;
    std::vector<std::function<void()>> m_Pending;
    engine::Subscription m_FrameHook;
};

HOLLIN_CLASS(DataLoadRequesterStandin, .Controller().Implements<IDataLoadRequester>());
