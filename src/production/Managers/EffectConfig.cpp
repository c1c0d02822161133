/*
 * Gathers the glow of a regular manager's ability in a new shared record: sprite and colour follow
 * the rarity, the material follows the manager's type.
 */
#include "production/Managers/EffectConfig.h"

#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerBigConfig.h"

std::shared_ptr<EffectConfig> EffectConfig::ForRegularManager(const ManagerBigConfig& config, const IManagerData& manager) {
    const ::ManagerRarity rarity = manager.Rarity();
    return std::make_shared<EffectConfig>(rarity, config.GetSpriteByRarity(rarity), config.GetColorByRarity(rarity),
                                          config.GetMaterialByType(manager.ManagerType()));
}
