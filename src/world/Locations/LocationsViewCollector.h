#pragma once
// Keeps every downloaded view bundle of the locations for the rest of the run, so it lives
// with the services that outlast the start scene.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "world/Locations/ILocationsAssetsCollection.h"
#include "world/Locations/ILocationsViewLoader.h"
// The container makes the collection the collector keeps its assets in.
#include "world/Locations/LocationsAssetsCollection.h"

class LocationsViewCollector final : public engine::Component, public Hollin::Injectable, public ILocationsViewLoader {
public:
    // The name of the view config inside every view bundle.
    static constexpr const char* m_AssetNamePath = "viewConfig";

    void DownloadLocationViewAsset(const std::string& assetName, std::function<void()> success, std::function<void()> fail) override;
    void PrefetchLocationViewAsset(const std::string& assetName) override;
    bool HasLocationViewAsset(const std::string& assetName) const override;

protected:
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string& assetName) override;

private:
    void Download(const std::string& assetName, std::function<void()> success, std::function<void()> fail, bool ahead);
    void OnLoaded(const std::string& assetName, const std::shared_ptr<Utility::IDataLoader>& loader, const std::function<void()>& success,
                  const std::function<void()>& fail);

    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
    Hollin::Inject<ILocationsAssetsCollection> m_AssetsCollection{this};
};

HOLLIN_CLASS(LocationsViewCollector, .MonoController().InContext<Hollin::GlobalContext>().Implements<ILocationsViewLoader, ILocationsViewCollector>());
