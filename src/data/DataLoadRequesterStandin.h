#pragma once
// Stand-in until the content subsystem's bundle load requester (BundlesDataLoadRequester)
// replaces it; delete this file then. It reads the bundle sources shipped in
// assets/Bundles/<bundle path>/ directly: a bundle counts as loaded when its folder exists.
#include <filesystem>

#include "core/Hollin/ClassInfo.h"
#include "data/IDataLoadRequester.h"

class DataLoadRequesterStandin final : public IDataLoadRequester {
public:
    // Bundles under `root`; by default the assets folder's "Bundles".
    DataLoadRequesterStandin();
    explicit DataLoadRequesterStandin(std::filesystem::path root);

    using IDataLoadRequester::RequestDataLoader;
    // Answers at once: the loader when the bundle's folder exists, else the failure.
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override;

private:
    std::shared_ptr<Utility::IDataLoader> Find(const std::string& path) const;

    std::filesystem::path m_Root;
};

HOLLIN_CLASS(DataLoadRequesterStandin, .Controller().Implements<IDataLoadRequester>());
