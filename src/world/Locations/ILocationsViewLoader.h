#pragma once
// The view bundles of the locations: downloads one on request and tells whether it is held;
// the view configs themselves are handed out through ILocationsViewCollector.
#include <functional>
#include <string>

#include "production/ILocationsViewCollector.h"

class ILocationsViewLoader : public ILocationsViewCollector {
public:
    // `success` runs at once when the bundle is held already; either callback may be empty.
    virtual void DownloadLocationViewAsset(const std::string& assetName, std::function<void()> success, std::function<void()> fail) = 0;
    // Fetches a view bundle ahead of time; a failure is only logged.
    virtual void PrefetchLocationViewAsset(const std::string& assetName) = 0;
    virtual bool HasLocationViewAsset(const std::string& assetName) const = 0;
};
