/*
 * Shows one amount, holds back its changes while its type is held, and pulses its icon. Hold
 * objects count in s_Holds, which all indicators share; SetAmount reads that count and either
 * writes the label or keeps the text until Released fires for the type. The text must arrive
 * already formatted.
 */
#include "ui/Hud/CurrencyIndicator.h"

#include "core/DebugExtension.h"
#include "platform/engine/GameObject.h"

void CurrencyIndicator::Init() {
    if (ui::Button* button = button_add.Get()) m_Click = button->onClick.Subscribe([this] { ListenClick(); });
}

CurrencyIndicator::Hold::Hold(IndicatorType type) : m_Type(type) {
    const auto index = static_cast<std::size_t>(type);
    if (index < s_Holds.size()) ++s_Holds[index];
}

CurrencyIndicator::Hold::~Hold() {
    const auto index = static_cast<std::size_t>(m_Type);
    if (index >= s_Holds.size() || s_Holds[index] <= 0) return;
    // Holds of one type nest: with two alive the count is 2, the first to end leaves 1 and shows
    // nothing, and the second reaches 0 and fires the event.
    if (--s_Holds[index] == 0) Released().Invoke(m_Type);
}

bool CurrencyIndicator::IsHeld(IndicatorType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < s_Holds.size() && s_Holds[index] > 0;
}

engine::Event<IndicatorType>& CurrencyIndicator::Released() {
    static engine::Event<IndicatorType> released;
    return released;
}

void CurrencyIndicator::SetAmount(const std::string& text) {
    if (IsHeld(type)) {
        m_HeldAmount = text;
        // One subscription serves the whole hold. Later amounts replace the stored text, so of 10,
        // 20 and 30 just 30 is shown.
        if (!m_Release)
            m_Release = Released().Subscribe([this](IndicatorType released) {
                if (released == type) ShowHeldAmount();
            });
        return;
    }
    // A number shown directly replaces a waiting one, so a release handled after it finds no old
    // text to put back.
    m_HeldAmount.reset();
    if (ui::Text* label = amountCurrency.Get()) label->SetText(text);
}

void CurrencyIndicator::ShowHeldAmount() {
    std::optional<std::string> text = std::move(m_HeldAmount);
    m_HeldAmount.reset();
    m_Release = {};
    if (text)
        if (ui::Text* label = amountCurrency.Get()) label->SetText(*text);
}

void CurrencyIndicator::PingIcon() {
    // Completing the running pulse and resetting the scale keeps quick pings from starting at an
    // enlarged size. The two yoyo loops go from 1 to 1.6 and back, 0.1 seconds each way.
    if (_pingTween) _pingTween->Complete();
    _pingTween = nullptr;
    ui::Image* image = icon.Get();
    if (!image) return;
    engine::Ref<engine::GameObject> object = image->GetGameObject();
    object->localScale = {1, 1, 1};
    _pingTween = tween::Tween::To<engine::Vector3>([object] { return object ? object->localScale : engine::Vector3{1, 1, 1}; },
                                                   [object](engine::Vector3 scale) {
                                                       if (object) object->localScale = scale;
                                                   },
                                                   engine::Vector3{1.6f, 1.6f, 1}, 0.1f)
                     ->SetLoops(2, tween::LoopType::Yoyo)
                     ->SetTarget(object.Get());
}

ui::Image* CurrencyIndicator::GetIcon() {
    if (!icon) DebugExtension::LogError(*this, "CurrencyIndicator >>> icon == null");
    return icon.Get();
}

void CurrencyIndicator::OnDestroy() {
    m_Release = {};
    if (_pingTween) _pingTween->Kill();
}
