#pragma once
// The HUD's best-offer button: the small icon of an offer; a tap raises OnClick, on which the
// shop opens at its offers.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shop/OfferConfig.h"

class BestOfferView final : public engine::Component {
public:
    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Button> btn;

    // The offer shown; its small icon goes on the button. The view keeps a copy.
    void SetConfig(const OfferConfig& config);
    const OfferConfig* Config() const { return m_HasConfig ? &m_Config : nullptr; }
    // Wires the button, once; also done when the view starts.
    void Bind();

protected:
    void Start() override { Bind(); }

private:
    OfferConfig m_Config;
    bool m_HasConfig = false;
    bool m_Bound = false;
};
