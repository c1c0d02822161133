/*
 * Builds sprite names by joining fixed folder prefixes with an id, boost or group name; only the
 * active boost icon looks at which sprites exist.
 */
#include "supermanagers/SuperManagerLoaders.h"

#include "platform/engine/Resources.h"
#include "supermanagers/SuperManagerBoostDescriptionGenerator.h"
#include "supermanagers/SuperManagerConstant.h"

std::string SuperManagerDataLoader::Load(const std::string& subPath) const { return SuperManagerConstants::RootFolder + "/" + subPath; }

std::string SuperManagerIconEffectLoader::LoadIconEffect(ProdParamType activeBoost, ProductionGroup group, const std::string& iconName) const {
    const std::string name = iconName.empty() ? ToString(activeBoost) : iconName;
    const std::string grouped = m_Folder + name + "_" + ToString(group);
    // The built-in lookup needs the "Sprites/" prefix and ".png" ending, but the returned name
    // carries neither. The fallback name is returned without a check of its own.
    const bool exists = m_Exists ? m_Exists(grouped) : engine::Resources::Resolve("Sprites/" + grouped + ".png").has_value();
    return exists ? grouped : m_Folder + name;
}

std::string SuperManagerIconPassiveBoostLoader::LoadIconPassiveBoost(PassiveBoostType typeBoost) const {
    return m_Folder + SuperManagerBoostDescriptionGenerator::ToString(typeBoost);
}
