#pragma once
// What the parameter table of the upgrade window shows for each kind of line: the icon and
// text of its total-productivity row, and the parameters of its other rows in order. A data
// asset ("Data/Windows/UpgradeGroupsConfig.json") the designers fill.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "production/ProdParamType.h"

namespace Windows::Upgrade {

struct ParamContext {
    ProdParamType type = ProdParamType::MoveTime;
    std::string icon;
    std::string textlocal;  // localization key
};

struct GroupContext {
    ProductionGroup group = ProductionGroup::Mine;
    std::string general_income_sprite;
    std::string textlocal;  // localization key
    std::vector<ParamContext> param_contents;
};

class UpgradeGroupsConfig {
public:
    static constexpr const char* kAssetPath = "Data/Windows/UpgradeGroupsConfig.json";

    std::vector<GroupContext> groups;

    // The first context of the group; none (logged) when the asset lacks it.
    const GroupContext* GetGroupContext(ProductionGroup group) const;

    // A missing or broken asset is logged with its file and entry and gives no groups, so the
    // table shows nothing rather than wrong rows.
    static std::shared_ptr<UpgradeGroupsConfig> Load(const std::string& path = kAssetPath);
    static std::shared_ptr<UpgradeGroupsConfig> Parse(const std::string& path, const std::string& text);
};

}  // namespace Windows::Upgrade
