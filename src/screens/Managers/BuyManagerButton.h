#pragma once
// The hire button with the next manager's price. It looks locked while the current island's
// wallet is short of the price; a tap then shows the shortage toast and hires nobody.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Windows::Managers {

class BuyManagerButton final : public engine::Component {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    engine::Event<> OnClick;

    // ---- set in the template ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> back;
    std::string allow_sprt = "button_green";
    std::string locked_sprt = "button_grey";
    engine::Ref<ui::Text> m_PriceView;
    engine::Ref<ui::Text> m_LableView;
    ui::Color m_EnabledTextColor{1, 1, 1, 1};
    ui::Color m_DisabledTextColor{0.8f, 0.8f, 0.8f, 1};

    // A negative price is refused (logged) and the shown one stays; 0 is a price.
    void SetPrice(const BigIntegerWrapper& price);
    const BigIntegerWrapper& Price() const { return m_Price; }
    bool Affordable() const;
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override { m_Wallet = {}; }

private:
    void Refresh();
    void Bind();

    BigIntegerWrapper m_Price{-1};
    engine::Subscription m_Wallet;
    bool m_Bound = false;
};

}  // namespace Windows::Managers
