/*
 * Flies a short-lived copy of an icon in two steps: a burst to a random nearby point, then a
 * straight flight to the HUD counter. DoFly builds the copy, finds the counter through Target and
 * returns the sequence, which moves the copy and has it destroyed at the end. m_Flying goes up
 * once per flight and comes down once, whether the flight completes or is killed. Counter and
 * owner are held through engine::Ref because either may vanish during the flight.
 */
#include "screens/Shop/TweenAnimDollarFly.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"

using engine::GameObject;
using engine::Vector3;
using H = TweenHelper;

Vector3 TweenAnimDollarFly::GetRandomOnRadius(float radius) { return GetRandomOnRadius(radius, RandomSource::Shared()); }

Vector3 TweenAnimDollarFly::GetRandomOnRadius(float radius, RandomSource& random) {
    // Uniform on the sphere: an even height and an even turn about the vertical axis.
    const float z = random.Range(-1.f, 1.f);
    const float turn = random.Range(0.f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    // With the depth dropped, the point lies within `radius` of the origin, not always at that
    // distance: z = 0.6 gives ring = 0.8, so turn 0 and radius 80 yield (64, 0, 0).
    return {ring * std::cos(turn) * radius, ring * std::sin(turn) * radius, 0};
}

CurrencyIndicator* TweenAnimDollarFly::Target() const {
    CurrencyIndicators* row = indicators.Get();
    // A row set in the scene wins; otherwise the HUD is asked, and a missing controller, screen or
    // row gives null.
    if (!row) {
        GUIController* gui = GUIController::Instance();
        row = gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
    }
    return row ? row->GetIndicator(_indicatorType) : nullptr;
}

std::shared_ptr<tween::Sequence> TweenAnimDollarFly::DoFly() {
    ui::Image* source = dollars_icon.Get();
    if (!source) return nullptr;
    GameObject* origin = source->GetGameObject();
    // Drawn over every window, in the icon's own canvas space.
    GameObject* dollar = GameObject::Create(m_ObjectName, origin->GetParent());
    auto* rect = dollar->AddComponent<ui::RectTransform>();
    if (auto* from = origin->GetComponent<ui::RectTransform>()) rect->SetSizeDelta(from->GetSizeDelta());
    auto* canvas = dollar->AddComponent<ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = m_SortingLayer;
    canvas->sortingOrder = m_SortingOrder;
    auto* image = dollar->AddComponent<ui::Image>();
    image->sprite = source->sprite;
    image->preserveAspect = true;
    dollar->localScale = {scale, scale, scale};
    const Vector3 start = origin->GetPosition();
    dollar->SetPosition(start);

    CurrencyIndicator* target = Target();
    engine::Ref<CurrencyIndicator> landing(target);
    engine::Ref<GameObject> object(dollar);
    const Vector3 burst = GetRandomOnRadius(1);
    ++m_Flying;
    auto s = tween::Sequence::Create();
    s->Append(H::TweenDOMove(dollar, {start.x + start_radius * burst.x, start.y + start_radius * burst.y, start.z}, start_time));
    if (target) {
        engine::Ref<GameObject> home(target->GetGameObject());
        // Read when the flight home begins, so a counter that moved meanwhile is still hit.
        s->Append(tween::Tween::To<float>([] { return 0.0f; },
                                          [object, home, from = std::make_shared<std::optional<Vector3>>()](float t) {
                                              if (!object) return;
                                              if (!*from) *from = object->GetPosition();
                                              // If the counter vanishes, the goal becomes this
                                              // step's own start, so the icon stands at the burst
                                              // point until the time runs out.
                                              const Vector3 to = home ? home->GetPosition() : **from;
                                              object->SetPosition(**from + (to - **from) * t);
                                          },
                                          1.0f, end_time));
    }
    engine::Ref<TweenAnimDollarFly> self(this);
    // Completion and kill both call `remove`; the shared flag turns a second call into nothing, so
    // m_Flying is not lowered twice for one flight.
    auto gone = std::make_shared<bool>(false);
    auto remove = [self, object, gone] {
        if (*gone) return;
        *gone = true;
        if (object) GameObject::Destroy(object.Get());
        if (self) --self->m_Flying;
    };
    // Only a completed flight pings the counter; a killed one is just cleaned up.
    s->OnComplete([remove, landing] {
        remove();
        if (landing) landing->PingIcon();
    });
    // Killed in the air: the icon does not stay behind.
    s->OnKill(remove);
    return s;
}
