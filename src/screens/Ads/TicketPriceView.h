#pragma once
// The ticket label of the ad buttons: "1/{0}" with the tickets held.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Text.h"

class AdvertisingTicketController;

class TicketPriceView final : public engine::Component {
public:
    // ---- set in the scene; the container's controller and the text on this object when not ----
    AdvertisingTicketController* m_TicketController = nullptr;
    engine::Ref<ui::Text> m_Text;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Subscription = {}; }

private:
    void Write(int count);

    engine::Subscription m_Subscription;
};
