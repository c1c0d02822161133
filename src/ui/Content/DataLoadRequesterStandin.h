#pragma once
// Stands in for the content bundle requester until content delivery (bundle manifest,
// download queue, disk cache) replaces it. It serves each bundle from its source folder
// under the built-in resources, "Bundles/<bundle path>/", answering on the next frame as a
// download would, and reports a bundle whose folder is missing as a failed download.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "ui/Content/IDataLoadRequester.h"

namespace WindowsContent {

class DataLoadRequesterStandin final : public IDataLoadRequester {
public:
    DataLoadRequesterStandin();
    DataLoadRequesterStandin(const DataLoadRequesterStandin&) = delete;
    DataLoadRequesterStandin& operator=(const DataLoadRequesterStandin&) = delete;

    void RequestDataLoader(const std::string& mainPath, std::function<void(std::shared_ptr<IDataLoader>)> requestCallback,
                           std::function<void()> failCallback = nullptr) override;
    std::shared_ptr<IDataLoader> GetLoadedData(const std::string& path) override;

    int RequestsServed() const { return m_RequestsServed; }

private:
    struct Pending {
        std::vector<std::function<void(std::shared_ptr<IDataLoader>)>> done;
        std::vector<std::function<void()>> failed;
    };
    void Answer();

    std::map<std::string, std::shared_ptr<IDataLoader>> m_Loaded;
    std::map<std::string, Pending> m_Pending;
    engine::Subscription m_FrameHook;
    int m_RequestsServed = 0;
};

HOLLIN_CLASS(DataLoadRequesterStandin, .Controller().Implements<IDataLoadRequester>());

}  // namespace WindowsContent
