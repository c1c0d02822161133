#pragma once
// Requests a content bundle by its path ("common/balance") and answers with a loader of its
// assets: at once when the bundle is held, else once it has arrived. Declared here, where the
// configs and localization need it; the content layer implements it and registers itself in
// the container.
#include <functional>
#include <memory>
#include <string>

#include "data/Utility/IDataLoader.h"

class IDataLoadRequester {
public:
    using RequestCallback = std::function<void(std::shared_ptr<Utility::IDataLoader>)>;
    using FailCallback = std::function<void()>;

    virtual ~IDataLoadRequester() = default;
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback) {
        RequestDataLoader(mainPath, std::move(requestCallback), nullptr);
    }
    // `failCallback` (if any) is called when the bundle cannot be had.
    virtual void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) = 0;
    // The same for a bundle fetched ahead of time, which no player waits for: when it cannot be
    // had, the failure goes to the log and `failCallback`, and nobody is asked to reconnect.
    virtual void RequestDataLoaderAhead(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
        RequestDataLoader(mainPath, std::move(requestCallback), std::move(failCallback));
    }
    // The loader of a bundle already held in this run; null (logged) otherwise.
    virtual std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) = 0;
};
