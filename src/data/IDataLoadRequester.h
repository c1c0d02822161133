#pragma once
// Access to content bundles by path ("common/balance"). Declared here, where the configs and
// localization need it; the content layer implements it and registers itself in the container.
#include <functional>
#include <memory>
#include <string>

#include "data/Utility/IDataLoader.h"

class IDataLoadRequester {
public:
    virtual ~IDataLoadRequester() = default;
    // Asks for the bundle at `mainPath`; `requestCallback` gets its loader once it is there,
    // `failCallback` (if any) is called when it cannot be had.
    virtual void RequestDataLoader(const std::string& mainPath, std::function<void(std::shared_ptr<Utility::IDataLoader>)> requestCallback,
                                   std::function<void()> failCallback = nullptr) = 0;
    // The loader of a bundle already loaded in this run, or null (logged).
    virtual std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) = 0;
};
