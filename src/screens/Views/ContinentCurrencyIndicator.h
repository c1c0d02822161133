#pragma once
// The gem counter of the continent windows: the balance of one gem type, and a plus button
// that opens the shop on its gems.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/Currency/ContinentCurrencyType.h"

namespace Prefabs::UI::Currency {

class ContinentCurrencyIndicator final : public engine::Component {
public:
    // ---- set in the scene ----
    ContinentCurrencyType m_CurrencyType = ContinentCurrencyType::BlueGems;
    engine::Ref<::ui::Text> m_AmountText;
    engine::Ref<::ui::Button> m_AddCurrencyButton;

    // Binds the button and the balance; a repeated call binds them once.
    void Init();

private:
    void ListenChange(ContinentCurrencyType type);
    void ListenClick();
    void ShowAmount();

    engine::Subscription m_Changed;
    engine::Subscription m_Click;
};

}  // namespace Prefabs::UI::Currency
