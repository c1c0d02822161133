#pragma once
// The small coin with an amount under a map location.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Windows::Map {

class MapPriceIcon final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_TextPrice;

    // Replaces the coin only when it is another one.
    void SetSprite(const std::string& icon) {
        if (m_Icon && m_Icon->sprite != icon) m_Icon->sprite = icon;
    }
};

}  // namespace Windows::Map
