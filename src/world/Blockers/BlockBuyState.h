#pragma once
// The barrier panel that sells the removal of the rock: its soft price and how long the
// removal will take. It shows the player's wallet against the price while it is active.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "core/IReadOnlyBigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "world/Blockers/IBLockState.h"

class BlockBuyState final : public engine::Component, public IBLockState {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    static constexpr float m_BlockedAlpha = 0.5f;
    static constexpr float m_UnlockedAlpha = 1.0f;

    // The buy button was tapped.
    engine::Event<> OnBuy;

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> btn_back;
    engine::Ref<ui::Text> time_lbl;
    engine::Ref<ui::Text> _textView;
    engine::Ref<ui::CanvasGroup> _buttonGroup;
    engine::Ref<engine::GameObject> m_FlareItem;
    std::string sprt_good;
    std::string sprt_bad;

    void SetValues(double price, float time);
    // The island of the change is not read: the price is always the current island's.
    void ValidatePrice(const Utility::Datas::IReadOnlyBigIntegerWrapper& balance, Island island);
    void Activate();
    void Deactivate() override;
    const BigIntegerWrapper& Price() const { return m_Price; }
    bool Affordable() const { return m_Affordable; }
    // Wires the button, once; also done when the panel starts.
    void Bind();

protected:
    void Start() override { Bind(); }

private:
    BigIntegerWrapper m_Price;
    bool m_Affordable = false;
    bool m_Bound = false;
    engine::Subscription m_SoftChanged;
};
