#include "ui/Hud/CurrencyIndicator.h"

#include "core/DebugExtension.h"
#include "platform/engine/GameObject.h"

void CurrencyIndicator::Init() {
    if (ui::Button* button = button_add.Get()) m_Click = button->onClick.Subscribe([this] { ListenClick(); });
}

void CurrencyIndicator::PingIcon() {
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
    if (_pingTween) _pingTween->Kill();
}
