#pragma once
// Stands in for the content bundle requester until content delivery (bundle manifest,
// download queue, disk cache) replaces it. It serves each bundle from its source folder
// under the built-in resources, "Bundles/<bundle path>/", answering on the next frame, and
// reports a bundle whose folder is missing as a failed download.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "ui/Content/IDataLoadRequester.h"

class DataLoadRequesterStandin final : public IDataLoadRequester {
public:
    DataLoadRequesterStandin();
    using IDataLoadRequester::RequestDataLoader;
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override;

    int RequestsServed() const { return m_RequestsServed; }

private:
    struct Pending {
        std::vector<RequestCallback> done;
        std::vector<FailCallback> failed;
    };
    void Answer();

    std::map<std::string, std::shared_ptr<Utility::IDataLoader>> m_Loaded;
    std::map<std::string, Pending> m_Pending;
    engine::Subscription m_FrameHook;
    int m_RequestsServed = 0;
};

HOLLIN_CLASS(DataLoadRequesterStandin, .Controller().Implements<IDataLoadRequester>());
