#include "equipment/Items/EquipmentBundleAssets.h"

#include "core/Hollin/Beans.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Log.h"

std::string EquipmentBundleAssets::Find(const std::string& bundle, const std::string& name) {
    if (name.empty()) return {};
    auto* requester = Hollin::Beans::Find<IDataLoadRequester>();
    std::shared_ptr<Utility::IDataLoader> loader = requester ? requester->GetLoadedData(bundle) : nullptr;
    if (!loader || !loader->LoadText(name)) {
        engine::Debug::LogError("EquipmentBundleAssets >> the bundle " + bundle + " holds no asset " + name);
        return {};
    }
    return name;
}
