#pragma once
// One row of the upgrade window's parameter table: icon, description, the value now and, in
// green, what the chosen purchase adds.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Windows::Upgrade {

class UpgradeParamLine final : public engine::Component {
public:
    static constexpr const char* m_SeparationSymbol = ",";
    static constexpr const char* m_GainColor = "#00941C";
    static constexpr const char* m_LossColor = "#C62828";

    // ---- set in the scene ----
    engine::Ref<ui::Image> img_icon;
    engine::Ref<ui::Text> lbl_description;
    engine::Ref<ui::Text> lbl_current_value;
    // False: numbers are cut before their first ",".
    bool m_IsFractions = true;

    void Set(const std::string& icon, const std::string& description, const std::string& value, const std::string& bonus,
             bool withBonus);
    // The value text as Set writes it.
    std::string ValueText(std::string value, std::string bonus, bool withBonus) const;
};

}  // namespace Windows::Upgrade
