#pragma once
// The buy button of the upgrade window: the level the purchase reaches and its price, live
// only while the current island's wallet covers the price. A cover laid over it explains the
// shortage when tapped.
#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/Views/TextView.h"

namespace Windows::Upgrade {

class UpgradeButton final : public engine::Component {
public:
    static constexpr const char* kUpgradeKey = "WarehouseUpgrade_Button_Upgrade";

    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Button> m_Button;
    UI::Button::TextView m_PriceView;
    UI::Button::TextView m_UpgradeView;
    // Optional; shown exactly while the price cannot be paid.
    engine::Ref<ui::Button> m_DisableButton;

    void Init();
    // `level` is the shown level the purchase reaches.
    void SetLevel(int level, const Utility::Datas::BigIntegerWrapper& price);
    const Utility::Datas::BigIntegerWrapper& TargetPrice() const { return _targetPrice; }
    bool CanBuy() const;

private:
    void Refresh();

    Utility::Datas::BigIntegerWrapper _targetPrice;
    engine::Subscription m_WalletChanged;
    engine::Subscription m_Click;
    engine::Subscription m_DisableClick;
};

}  // namespace Windows::Upgrade
