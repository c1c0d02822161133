#include "world/FlyCurrency/FlyCurrencyTween.h"

#include <cmath>

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void FlyCurrencyTween::EnsureIcons(engine::GameObject* parent) {
    for (auto& icon : m_Icons)
        if (icon && icon->GetParent() != parent) icon->SetParent(parent);
    while (static_cast<int>(m_Icons.size()) < kIcons) {
        engine::GameObject* icon = nullptr;
        if (m_Template) {
            icon = engine::GameObject::Instantiate(*m_Template.Get(), parent);
        } else {
            icon = engine::GameObject::Create("FlyIcon", parent);
            auto* rect = icon->AddComponent<ui::RectTransform>();
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({64, 64});
            icon->AddComponent<ui::Image>()->raycastTarget = false;
        }
        icon->SetActive(false);
        m_Icons.emplace_back(icon);
    }
}

tween::TweenPtr FlyCurrencyTween::BuildCrystalsFly(engine::GameObject* parent, ui::Vector2 start, engine::GameObject* end) {
    EnsureIcons(parent);
    engine::Ref<engine::GameObject> target = end;
    auto sequence = tween::Sequence::Create();
    for (int i = 0; i < static_cast<int>(m_Icons.size()); ++i) {
        engine::Ref<engine::GameObject> icon = m_Icons[static_cast<std::size_t>(i)];
        if (!icon) continue;
        if (auto* image = icon->GetComponent<ui::Image>()) image->sprite = m_Sprite;
        auto* rect = icon->GetComponent<ui::RectTransform>();
        if (!rect) continue;
        // A fixed fan around the start: the same burst every time.
        const float angle = static_cast<float>(i) * 2.399963f;  // the golden angle
        const float radius = 60 + 8 * static_cast<float>(i % 5);
        const ui::Vector2 burst{start.x + std::cos(angle) * radius, start.y + std::sin(angle) * radius};
        engine::Ref<ui::RectTransform> r = rect;
        auto move = [r](std::function<ui::Vector2()> to, float seconds, tween::Ease ease) {
            auto from = std::make_shared<ui::Vector2>();
            return tween::Tween::Float(0, 1, seconds, [r, from, to](float t) {
                       if (r) r->SetAnchoredPosition(*from + (to() - *from) * t);
                   })
                ->OnStart([r, from] {
                    if (r) *from = r->GetAnchoredPosition();
                })
                ->SetEase(ease);
        };
        auto destination = [target, parent = engine::Ref<engine::GameObject>(parent)]() -> ui::Vector2 {
            if (!target || !parent) return {};
            auto* rect = target->GetComponent<ui::RectTransform>();
            ui::Vector2 world = rect ? rect->GetWorldRect().center() : ui::Vector2{target->GetPosition().x, target->GetPosition().y};
            return ui::WorldToLocal(parent.Get(), world);
        };
        const float at = static_cast<float>(i) * kStagger;
        sequence->InsertCallback(0, [r, icon, start] {
            if (!icon || !r) return;
            r->SetAnchoredPosition(start);
            icon->SetActive(true);
        });
        sequence->Insert(0, move([burst] { return burst; }, kBurstSeconds, tween::Ease::OutQuad));
        sequence->Insert(kBurstSeconds + at, move(destination, kFlySeconds, tween::Ease::InQuad));
        sequence->InsertCallback(kBurstSeconds + at + kFlySeconds, [icon] {
            if (icon) icon->SetActive(false);
        });
    }
    Tween = sequence;
    return sequence;
}
