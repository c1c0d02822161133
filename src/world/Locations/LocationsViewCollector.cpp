/*
 * Fetches location view bundles by asset name and files what arrives in m_AssetsCollection, which
 * the lookups read. Normal downloads and prefetches share one path: a name already collected is
 * answered at once, any other goes to m_DataLoadRequester and comes back through OnLoaded. The
 * lookups start no loading; they report what the collection holds at that moment.
 */
#include "world/Locations/LocationsViewCollector.h"

#include "core/DebugExtension.h"
#include "platform/engine/Object.h"

void LocationsViewCollector::DownloadLocationViewAsset(const std::string& assetName, std::function<void()> success,
                                                       std::function<void()> fail) {
    Download(assetName, std::move(success), std::move(fail), false);
}

void LocationsViewCollector::PrefetchLocationViewAsset(const std::string& assetName) { Download(assetName, nullptr, nullptr, true); }

void LocationsViewCollector::Download(const std::string& assetName, std::function<void()> success, std::function<void()> fail, bool ahead) {
    // For a collected name, success runs inside this call, before it returns. A prefetch passes
    // null callbacks, hence the checks.
    if (m_AssetsCollection->Contains(assetName)) {
        if (success) success();
        return;
    }
    // A bundle may arrive after this collector is gone (the scene closed meanwhile).
    engine::Ref<LocationsViewCollector> self(this);
    auto loaded = [self, assetName, success, fail](std::shared_ptr<Utility::IDataLoader> loader) {
        if (self) self.Get()->OnLoaded(assetName, loader, success, fail);
    };
    // Once the collector is gone, neither success nor fail runs, so a caller cannot wait on an
    // answer unconditionally.
    auto failed = [self, fail] {
        if (self && fail) fail();
    };
    if (ahead) m_DataLoadRequester->RequestDataLoaderAhead(assetName, loaded, failed);
    else m_DataLoadRequester->RequestDataLoader(assetName, loaded, failed);
}

void LocationsViewCollector::OnLoaded(const std::string& assetName, const std::shared_ptr<Utility::IDataLoader>& loader,
                                      const std::function<void()>& success, const std::function<void()>& fail) {
    // Nothing is stored here, so this failure does not make a later request count as collected.
    if (!loader) {
        DebugExtension::LogError(*this, "IDataLoader is null");
        if (fail) fail();
        return;
    }
    auto text = loader->LoadText(m_AssetNamePath);
    std::string error;
    auto asset = text ? ViewConfigAsset::Read(assetName, *text, &error) : nullptr;
    if (asset) {
        m_AssetsCollection->Add(assetName, asset.get());
    } else {
        // A broken view config is kept as a bundle without one: the location still opens (its
        // lines say what they miss) rather than waiting for a download that cannot mend it.
        if (text) DebugExtension::LogError(*this, "broken view config " + error);
        // A bundle with no text at m_AssetNamePath also lands here, without a log entry.
        m_AssetsCollection->AddOther(assetName, loader);
    }
    // Runs after the bundle is stored, so the callback can look it up; a broken config reports
    // success too.
    if (success) success();
}

bool LocationsViewCollector::HasLocationViewAsset(const std::string& assetName) const { return m_AssetsCollection->Contains(assetName); }

std::shared_ptr<const void> LocationsViewCollector::GetLocationViewAssetOfType(std::type_index type, const std::string& assetName) {
    return m_AssetsCollection->Get(type, assetName);
}
