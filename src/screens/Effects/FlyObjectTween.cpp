#include "screens/Effects/FlyObjectTween.h"

#include <cmath>
#include <memory>

#include "core/RandomSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tweeners {

namespace {

// The looks draw from their own source: a flight's scatter never moves the game's own draws.
RandomSource& FlyRandom() {
    static RandomSource random;
    return random;
}

// A move of the coin's anchored position from wherever it is when the step starts.
tween::TweenPtr MoveAnchoredTo(engine::Ref<ui::RectTransform> rect, ui::Vector2 to, float seconds, tween::Ease ease) {
    auto from = std::make_shared<ui::Vector2>();
    return tween::Tween::Float(0, 1, seconds,
                               [rect, from, to](float t) {
                                   if (rect) rect->SetAnchoredPosition(*from + (to - *from) * t);
                               })
        ->OnStart([rect, from] {
            if (rect) *from = rect->GetAnchoredPosition();
        })
        ->SetEase(ease);
}

}  // namespace

std::shared_ptr<tween::Sequence> FlyObjectTween::FlyTowards(ui::Vector2 target) const {
    engine::GameObject* parent = _parent.Get();
    engine::GameObject* prefab = _prefab.Get();
    if (!parent || !prefab) return nullptr;
    engine::GameObject* coin = engine::GameObject::Instantiate(*prefab, parent);
    coin->SetActive(true);
    coin->localScale = {_scale, _scale, _scale};
    if (auto* image = coin->GetComponent<ui::Image>()) image->sprite = _currencySprite;
    auto* rect = coin->GetComponent<ui::RectTransform>();
    if (!rect) rect = coin->AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition({});

    RandomSource& random = FlyRandom();
    // A uniform point inside the unit circle: the square root spreads them evenly over the area.
    const float angle = random.Range(0.0f, 2 * 3.14159265f);
    const float distance = std::sqrt(random.Value()) * _scatterRadius;
    const ui::Vector2 scatter{std::cos(angle) * distance, std::sin(angle) * distance};
    const ui::Vector2 destination = ui::WorldToLocal(parent, target);

    engine::Ref<ui::RectTransform> coinRect(rect);
    engine::Ref<engine::GameObject> coinObject(coin);
    auto sequence = tween::Sequence::Create();
    sequence->Append(MoveAnchoredTo(coinRect, scatter, random.Range(_scatterMinTime, _scatterMaxTime), tween::Ease::InSine));
    sequence->AppendInterval(random.Range(0.25f, 0.45f));
    sequence->Append(MoveAnchoredTo(coinRect, destination, random.Range(_targetMinReachTime, _targetMaxReachTime), tween::Ease::InQuint));
    sequence->AppendCallback([coinObject] {
        if (coinObject) engine::Object::Destroy(coinObject.Get());
    });
    return sequence;
}

}  // namespace Tweeners
