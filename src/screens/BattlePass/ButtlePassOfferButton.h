#pragma once
// The pass window's buttons that lead to the premium purchase.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

class ButtlePassOfferButton final : public engine::Component {
public:
    std::vector<engine::Ref<ui::Button>> m_OfferButtons;

    void Init(std::function<void()> clickCallback);
    void SetActive();
    void SetInactive();
};
