#pragma once
// Requests a content bundle by its path ("windows/windows") and answers with a loader of its
// assets: at once when the bundle is held, else once it has arrived. The window system's own
// copy of the data layer's bundle access, until that one is in; it has the same shape.
#include <functional>
#include <memory>
#include <string>

#include "ui/Content/IDataLoader.h"

namespace WindowsContent {

class IDataLoadRequester {
public:
    virtual ~IDataLoadRequester() = default;
    // `failCallback` (if any) is called when the bundle cannot be had.
    virtual void RequestDataLoader(const std::string& mainPath, std::function<void(std::shared_ptr<IDataLoader>)> requestCallback,
                                   std::function<void()> failCallback = nullptr) = 0;
    // The loader of a bundle already held in this run; null otherwise.
    virtual std::shared_ptr<IDataLoader> GetLoadedData(const std::string& path) = 0;
};

}  // namespace WindowsContent
