#include "world/FlyCurrency/FlyCurrencyTween.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/Time.h"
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

namespace {
// Where the icons land, in the parent's units: the centre of the target. Each icon in the air
// asks at every step of the flight, and within a frame's play of the flight only the icons
// move, so the place is worked out once a frame (a moved counter is followed from the next).
class Landing {
public:
    Landing(engine::GameObject* target, engine::GameObject* parent) : m_Target(target), m_Parent(parent) {}
    ui::Vector2 At() {
        if (!m_Target || !m_Parent) return {};
        const std::int64_t frame = engine::Time::FrameCount();
        if (frame == m_Frame) return m_At;
        auto* rect = m_Target->GetComponent<ui::RectTransform>();
        const ui::Vector2 world = rect ? rect->GetWorldRect().center() : ui::Vector2{m_Target->GetPosition().x, m_Target->GetPosition().y};
        m_At = ui::WorldToLocal(m_Parent.Get(), world);
        m_Frame = frame;
        return m_At;
    }

private:
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<engine::GameObject> m_Parent;
    std::int64_t m_Frame = -1;
    ui::Vector2 m_At{};
};
}  // namespace

tween::TweenPtr FlyCurrencyTween::BuildCrystalsFly(engine::GameObject* parent, ui::Vector2 start, engine::GameObject* end) {
    EnsureIcons(parent);
    auto landing = std::make_shared<Landing>(end, parent);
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
        auto destination = [landing] { return landing->At(); };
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
