// The super managers' pictures and description rows. Pictures are sprite names under the
// built-in sprites: portraits and images by id in folders of their own, the small portraits
// and active-effect icons in the "ActiveEffectIcon" set, the boost icons by kind.
#include "core/DebugExtension.h"
#include "platform/engine/Resources.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagerLoaders.h"
#include "supermanagers/SuperManagersController.h"

namespace {
// The folder the "ActiveEffectIcon" label's sprites are shipped in.
const std::string kActiveEffectIconSet = "ActiveEffectIcon/";

// Folder and id are joined with a slash, so a folder "X" and id 7 ask the loader for "X/7". The
// loader's answer is passed on as it is, without a HasSprite check here.
std::string ByIdPath(const std::string& folder, int id) { return SuperManagerDataLoader().Load(folder + "/" + std::to_string(id)); }
}  // namespace

// Takes the name without root folder and extension: "ActiveEffectIcon/7" is resolved as
// "Sprites/ActiveEffectIcon/7.png". An empty name is false before any lookup.
bool SuperManagersController::HasSprite(const std::string& name) {
    return !name.empty() && engine::Resources::Resolve("Sprites/" + name + ".png").has_value();
}

// The overloads by index need nothing but the id, so they work for a manager that has no record or
// object yet.
std::string SuperManagersController::GetIcon(int index) const { return ByIdPath(SuperManagerConstants::IconsPath, index); }
std::string SuperManagersController::GetImage(int index) const { return ByIdPath(SuperManagerConstants::ImagesPath, index); }
std::string SuperManagersController::GetCloseImage(int index) const { return ByIdPath(SuperManagerConstants::CloseImagesPath, index); }

// The module's overloads reduce the record to its id and end in the same lookup as the ones by
// index.
std::string SuperManagersController::GetIcon(const IManagerData& data) { return GetIcon(data.Id()); }
std::string SuperManagersController::GetImage(const IManagerData& data) { return GetImage(data.Id()); }

std::string SuperManagersController::GetCloseIcon(const IManagerData* managerData) const {
    if (!managerData) {
        DebugExtension::LogError(*this, ">> IManagerData is null at GetMiniIcon");
        return {};
    }
    return ByIdPath(SuperManagerConstants::CloseIconsPath, managerData->Id());
}

// Builds the name itself and tests it with HasSprite, so the caller gets either a name that
// resolves or an empty string: id 7 gives "ActiveEffectIcon/7".
std::string SuperManagersController::GetMiniIcon(const IManagerData* managerData) const {
    if (!managerData) {
        DebugExtension::LogError(*this, ">> IManagerData is null at GetMiniIcon");
        return {};
    }
    std::string name = kActiveEffectIconSet + std::to_string(managerData->Id());
    if (HasSprite(name)) return name;
    DebugExtension::LogError(*this, "Sprite is null: " + name);
    return {};
}

std::string SuperManagersController::GetActiveEffectIcon(const IManagerData* managerData) const {
    if (!managerData) {
        DebugExtension::LogError(*this, ">> IManagerData is null at GetActiveEffectIcon");
        return {};
    }
    // The constant goes straight between the set's folder and the id. No separator is added here,
    // so one that the file names need must be part of the constant.
    std::string name = kActiveEffectIconSet + SuperManagerConstants::ActiveEffectIconPath + std::to_string(managerData->Id());
    if (HasSprite(name)) return name;
    DebugExtension::LogError(*this, "Sprite is null: " + name);
    return {};
}

// Needs the manager's object as well as the record: the production group is read from the object's
// config row, while the effect type and icon name come from ConfigureInfo.
std::string SuperManagersController::GetEffectIcon(const IManagerData& data) {
    ManagerPtr manager = FindManagerByData(&data);
    if (!manager) {
        DebugExtension::LogError(*this, "GetEffectIcon >> data is null");
        return {};
    }
    const ManagerInfo info = ConfigureInfo(data);
    return SuperManagerIconEffectLoader().LoadIconEffect(info.EffectType, manager->ManagerConfig().m_ProductionGroup, info.IconName);
}

std::string SuperManagersController::GetPassiveBoostIcon(PassiveBoostType typeBoost) const {
    return SuperManagerIconPassiveBoostLoader().LoadIconPassiveBoost(typeBoost);
}

std::vector<std::string> SuperManagersController::GetActiveEffectDescription(const SuperManager* superManager) {
    return m_SuperManagerBoostKeylocalization.GetActiveEffectsDescription(superManager);
}

// Null gives a default setting. The icon is looked up through the manager's record, so it stays
// empty, with the text still filled in, when FindManagerByData does not find that record.
SuperManagerDescriptionSetting SuperManagersController::GetActiveBoostsDescription(const SuperManager* superManager) {
    if (!superManager) return {};
    const SuperManagerConfig& config = superManager->ManagerConfig();
    // The values are matched by position. The -1 stands where the passive rows carry their level;
    // the active boost gives its base value and its increase instead.
    return {m_SuperManagerBoostKeylocalization.GetActiveBoostsDescription(superManager),
            m_SuperManagerBoostKeylocalization.GetActiveBoostsSmallDescription(superManager),
            GetEffectIcon(*superManager->Data()),
            -1,
            config.m_BaseValueActiveBoost,
            config.m_IncreaseFromLevel};
}

// Starts from the full setting and replaces only the small description, so icon and values stay
// equal to those of GetActiveBoostsDescription.
SuperManagerDescriptionSetting SuperManagersController::GetSmallActiveBoostsDescription(const SuperManager* superManager) {
    SuperManagerDescriptionSetting setting = GetActiveBoostsDescription(superManager);
    if (superManager) setting.m_SmallDescription = m_SuperManagerBoostKeylocalization.GetSupersActiveBoostsSmallDescription(superManager);
    return setting;
}

// Gives one setting per passive boost, in the order of BoostConfigs. Texts and config rows are
// paired by index alone, so the generator must list its texts in that same order.
std::vector<SuperManagerDescriptionSetting> SuperManagersController::GetPassiveBoostsDescription(const SuperManager* superManager) {
    std::vector<SuperManagerDescriptionSetting> out;
    if (!superManager) return out;
    const auto texts = m_SuperManagerBoostKeylocalization.GetPassiveBoostsDescription(superManager);
    const auto smalls = m_SuperManagerBoostKeylocalization.GetPassiveBoostsSmallDescription(superManager);
    const auto& rows = superManager->BoostsHolder().BoostConfigs();
    // Stops at the shortest of the three lists: 3 rows with 3 texts and 2 small texts give 2
    // settings. The two -1.f fill the places of the active boost's base value and increase.
    for (std::size_t i = 0; i < rows.size() && i < texts.size() && i < smalls.size(); ++i)
        out.emplace_back(texts[i], smalls[i], GetPassiveBoostIcon(rows[i].m_TypeBoost), rows[i].m_Level, -1.f, -1.f);
    return out;
}
