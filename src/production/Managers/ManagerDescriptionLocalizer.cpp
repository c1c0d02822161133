/*
 * Builds the ability text of a manager kind in two steps: DescriptionKey picks a localization key
 * from group and kind, then LocalizeByDataInfo fetches that text and puts the effect's value into
 * it. A pair without a key ends as an empty optional, not as an empty string.
 */
#include "production/Managers/ManagerDescriptionLocalizer.h"

#include "core/CompositeFormat.h"
#include "core/NumberCulture.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"

const char* ManagerDescriptionLocalizer::DescriptionKey(ProductionGroup group, ManagerType type) {
    switch (group) {
        case ProductionGroup::Mine:
            // Shafts have no text for LoadSpeed or CargoAmount; MineSpeed takes the RssPerSec key
            // that LoadSpeed has in the other two groups.
            switch (type) {
                case ManagerType::MoveSpeed: return "ManagerEffect_Shaft_MoveTime";
                case ManagerType::Sale: return "ManagerEffect_Shaft_UpgradeCost";
                case ManagerType::MineSpeed: return "ManagerEffect_Shaft_RssPerSec";
                default: return nullptr;
            }
        case ProductionGroup::Lift:
            switch (type) {
                case ManagerType::MoveSpeed: return "ManagerEffect_Elevator_MoveTime";
                case ManagerType::Sale: return "ManagerEffect_Elevator_UpgradeCost";
                case ManagerType::LoadSpeed: return "ManagerEffect_Elevator_RssPerSec";
                case ManagerType::CargoAmount: return "ManagerEffect_Elevator_CargoAmount";
                // MineSpeed and Super end here, quietly: an unsupported kind is an ordinary answer
                // and is not logged.
                default: return nullptr;
            }
        case ProductionGroup::Trade:
            switch (type) {
                case ManagerType::MoveSpeed: return "ManagerEffect_Warehouse_MoveTime";
                case ManagerType::Sale: return "ManagerEffect_Warehouse_UpgradeCost";
                case ManagerType::LoadSpeed: return "ManagerEffect_Warehouse_RssPerSec";
                case ManagerType::CargoAmount: return "ManagerEffect_Warehouse_CargoAmount";
                default: return nullptr;
            }
    }
    // Reached only by a group value outside the three cases, since every inner switch returns.
    engine::Debug::LogError("Не найден по ProductionGroup");
    return nullptr;
}

std::optional<std::string> ManagerDescriptionLocalizer::LocalizeByDataInfo(const ManagerInfo& info) const {
    // The key is checked before any lookup, so Localize is not called with null.
    const char* key = DescriptionKey(info.Group, info.Type);
    if (!key) return std::nullopt;
    const std::string text = Utility::Localization::Localize(key);
    // The number becomes text before formatting and is the only argument, so a translation has
    // just one value to refer to.
    const std::string value = NumberCulture::General(info.Effect());
    return CompositeFormat::Format(text, {value});
}
