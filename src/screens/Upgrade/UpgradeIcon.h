#pragma once
// The slot of the worker card active on the line's kind of line; a tap on it asks for the
// cards of that group.
#include <memory>
#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Image.h"
#include "progression/Cards/CardDescription.h"
#include "screens/Views/ColoredEnumsConfig.h"

namespace Windows::Upgrade {

class UpgradeIcon final : public engine::Component {
public:
    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Image> back;
    engine::Ref<ui::Image> character_view;
    std::shared_ptr<const ColoredEnumsConfig> colors;
    engine::Ref<Utility::UIElements::CustomEventTrigger> click_catcher;

    // Binds the tap, once.
    void Init();
    // The back takes the rarity's colour, the figure the card's preview.
    void SetValues(int rarity, const std::string& previewSprite);
    void SetValues(const CardDescription& card) { SetValues(static_cast<int>(card.Config().rarity), card.Config().preview); }

private:
    bool m_Bound = false;
};

}  // namespace Windows::Upgrade
