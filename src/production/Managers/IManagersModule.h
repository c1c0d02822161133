#pragma once
// Another kind of manager (the super managers) plugged into the manager controller for its
// ManagerType: wherever a record of that type is asked about, the module answers.
// Records are shared: a running ability countdown keeps its record alive.
// The view records (EffectConfig, ManagerViewSettings, ManagersWindowViewSettings) belong to
// the managers window.
#include <memory>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Managers/ManagerInfo.h"

class Character;
class EffectConfig;
class IManagerData;
class ManagerViewSettings;
class ManagersWindowViewSettings;

namespace engine {
class GameObject;
}

class IManagersModule {
public:
    virtual ~IManagersModule() = default;
    virtual ::ManagerType ManagerType() const = 0;
    virtual std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& data) = 0;
    virtual std::shared_ptr<ManagersWindowViewSettings> GetWindowView() = 0;
    virtual ManagerInfo GetInfo(const IManagerData& data) = 0;
    virtual Character* CreateCharacter(const IManagerData& data, engine::GameObject* parent) = 0;
    // Sprite names.
    virtual std::string GetIcon(const IManagerData& data) = 0;
    virtual std::string GetImage(const IManagerData& data) = 0;
    virtual std::shared_ptr<ManagersWindowViewSettings> ConfigureWindowSettings(::ManagerType type, const LineKey& line) = 0;
    virtual std::shared_ptr<ManagerViewSettings> ConfigureManagerViewSettings(const IManagerData& data) = 0;
    virtual std::string GetEffectIcon(const IManagerData& data) = 0;
    // On the current location; null when none of the module's managers stands there.
    virtual std::shared_ptr<IManagerData> GetPlacedManager(const LineKey& line) = 0;
    virtual std::shared_ptr<IManagerData> GetPlacedManager(const LocationKey& location, const LineKey& line) = 0;
    // Empty when the module has none there.
    virtual std::vector<std::shared_ptr<IManagerData>> GetAllManagersAtLocation(const LocationKey& location) = 0;
    virtual void ResetManagersAtLocation(const LocationKey& location) = 0;
};
