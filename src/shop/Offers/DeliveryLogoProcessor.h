#pragma once
// Writes a delivery's count on its logo: the total of its thirty daily deliveries.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "shop/Offers/OverviewWindowSettings.h"

// On the delivery logo: the count it shows.
class DeliveryIcon final : public engine::Component {
public:
    engine::Ref<ui::Text> m_Count;
    void SetCount(const std::string& text) {
        if (ui::Text* count = m_Count.Get()) count->SetText(text);
    }
};

class DeliveryLogoProcessor final : public ILogoProcessor {
public:
    explicit DeliveryLogoProcessor(std::string count) : m_Count(std::move(count)) {}
    void ProcessLogo(engine::GameObject* logo) override;
    const std::string& Count() const { return m_Count; }

private:
    std::string m_Count;
};
