#pragma once
// What every manager card shows: the portrait, the name and the rank, tinted by the rank.
#include <array>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerViewSettings.h"

namespace Windows::Managers {

class BannerBase : public engine::Component {
public:
    static constexpr int m_SuperManagerIndexStyle = 3;
    static constexpr std::array<const char*, 4> m_RarityLocalizations = {"ManagerType_Juniour", "ManagerType_Senior", "ManagerType_Executive",
                                                                         "supermanager"};

    // ---- set in the template ----
    engine::Ref<ui::Text> lbl_name;
    engine::Ref<ui::Text> lbl_rare;
    engine::Ref<ui::Image> banner_back;
    engine::Ref<ui::Image> manager_icon;
    std::string empty_manager_sprite;
    // By style: the rarity, or the super managers' style.
    std::array<ui::Color, 4> rarity_colors{};

    // The style of a card: its rarity, or the super managers' own whatever their rarity.
    static int StyleIndex(const ManagerViewSettings& settings);
    const LineKey& Key() const { return m_LineKey; }

    // Grows a little and settles back, to draw the eye to a card that just changed.
    void ScaleAnimation();

protected:
    // Null settings show the empty look.
    void ApplyView(const ManagerViewSettings* settings);
    // The info button of a card shows only for a manager that has one, and opens what it tells.
    static void ShowInfoButton(ui::Button* info, const ManagerViewSettings& settings);
    void OnDestroy() override;

    LineKey m_LineKey = LineKey::Mine(0);

private:
    std::shared_ptr<tween::Sequence> m_ScaleSequence;
};

}  // namespace Windows::Managers
