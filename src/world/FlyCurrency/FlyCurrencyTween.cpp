#include "world/FlyCurrency/FlyCurrencyTween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPool.h"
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
// The whole burst as one tween. Each icon pops out to its place in the fan (OutQuad), then
// flies to the landing (InQuad), one after another, and hides on landing. A tween of its own
// rather than a sequence of sixty: a long frame (the headless game steps a second at a time)
// played the sequence's every stop over all its items, and building one asked the heap for
// every callback. Each icon is left where the sequence would have left it at the end of each
// play, with the same arithmetic: the timeline's points are the sequence's (float sums
// widened to double), a move starts from where its icon is when it starts, and the landing is
// asked at most once a frame. Plays once; a restart begins the burst again.
class CrystalsFlight final : public tween::TweenChain<CrystalsFlight> {
public:
    struct Icon {
        engine::Ref<engine::GameObject> object;
        engine::Ref<ui::RectTransform> rect;
        ui::Vector2 burst;
        // Where the running move started.
        ui::Vector2 from;
        // The icon's place in the stagger.
        float at = 0;
        enum class Phase : unsigned char { Waiting, Bursting, Burst, Flying, Flown } phase = Phase::Waiting;
        bool landed = false;
    };

    CrystalsFlight(engine::GameObject* end, engine::GameObject* parent, ui::Vector2 start) : m_Landing(end, parent), m_Start(start) {
        m_Ease = tween::Ease::Linear;
        m_Icons.reserve(FlyCurrencyTween::kIcons);
    }
    void Add(engine::GameObject* object, ui::RectTransform* rect, ui::Vector2 burst, float at) {
        Icon icon;
        icon.object = object;
        icon.rect = rect;
        icon.burst = burst;
        icon.at = at;
        m_Icons.push_back(icon);
        // The sequence's length: its last item's end.
        m_Duration = std::max({m_Duration, Seconds(kBurst), FlyStart(at) + Seconds(kFly), LandsAt(at)});
    }

protected:
    void Advance(double prevE, double newE) override {
        (void)prevE;
        const double pos = newE >= m_Delay ? Local(PositionAt(newE).pos) : 0.0;
        // A play that does not move the playhead leaves the icons be, even should the landing
        // have moved.
        if (pos != m_Cursor) {
            m_Cursor = pos;
            for (Icon& icon : m_Icons) {
                Play(icon, pos);
                if (m_Killed) return;
            }
        }
        Fire(m_OnUpdate);
    }
    void Rewind() override {
        for (Icon& icon : m_Icons) {
            icon.phase = Icon::Phase::Waiting;
            icon.landed = false;
        }
        m_Cursor = -1;
    }

private:
    static constexpr float kBurst = FlyCurrencyTween::kBurstSeconds;
    static constexpr float kFly = FlyCurrencyTween::kFlySeconds;
    static double Seconds(float seconds) { return seconds; }
    static double FlyStart(float at) { return static_cast<float>(kBurst + at); }
    static double LandsAt(float at) { return static_cast<float>(kBurst + at + kFly); }
    // A move's share of its way at `local` seconds of `length`, as a float tween from 0 to 1
    // with that ease would hand it over.
    static float Share(double local, float length, tween::Ease ease) {
        const double d = length;
        const double clamped = std::clamp(local, 0.0, d);
        return tween::Evaluate(ease, static_cast<float>(clamped / d));
    }
    double Local(double pos) const {
        if (m_Duration <= 0 || (m_Ease == tween::Ease::Linear && !m_HasCurve)) return pos;
        return std::clamp(static_cast<double>(EaseAt(static_cast<float>(pos / m_Duration))), 0.0, 1.0) * m_Duration;
    }
    void Move(Icon& icon, ui::Vector2 to, float share) {
        if (ui::RectTransform* rect = icon.rect.Get()) rect->SetAnchoredPosition(icon.from + (to - icon.from) * share);
    }
    void Play(Icon& icon, double pos) {
        if (icon.phase == Icon::Phase::Waiting) {
            if (icon.object && icon.rect) {
                icon.rect->SetAnchoredPosition(m_Start);
                icon.object->SetActive(true);
            }
            if (ui::RectTransform* rect = icon.rect.Get()) icon.from = rect->GetAnchoredPosition();
            icon.phase = Icon::Phase::Bursting;
        }
        const double flyStart = FlyStart(icon.at);
        if (icon.phase == Icon::Phase::Bursting) {
            const double local = std::min(pos, Seconds(kBurst));
            // The burst's end is written before the flight starts from it.
            const bool ends = local >= Seconds(kBurst) || pos >= flyStart;
            Move(icon, icon.burst, ends ? 1.0f : Share(local, kBurst, tween::Ease::OutQuad));
            if (ends) icon.phase = Icon::Phase::Burst;
        }
        if (icon.phase == Icon::Phase::Burst && pos >= flyStart) {
            if (ui::RectTransform* rect = icon.rect.Get()) icon.from = rect->GetAnchoredPosition();
            icon.phase = Icon::Phase::Flying;
        }
        if (icon.phase == Icon::Phase::Flying) {
            const double local = std::min(pos - flyStart, Seconds(kFly));
            const bool ends = local >= Seconds(kFly);
            const float share = ends ? 1.0f : Share(local, kFly, tween::Ease::InQuad);
            if (icon.rect) Move(icon, m_Landing.At(), share);
            if (ends) icon.phase = Icon::Phase::Flown;
        }
        if (!icon.landed && pos >= LandsAt(icon.at)) {
            icon.landed = true;
            if (icon.object) icon.object->SetActive(false);
        }
    }

    Landing m_Landing;
    ui::Vector2 m_Start;
    double m_Cursor = -1;
    std::vector<Icon, tween::TweenAllocator<Icon>> m_Icons;
};
}  // namespace

tween::TweenPtr FlyCurrencyTween::BuildCrystalsFly(engine::GameObject* parent, ui::Vector2 start, engine::GameObject* end) {
    EnsureIcons(parent);
    auto flight = tween::MakePooled<CrystalsFlight>(end, parent, start);
    for (int i = 0; i < static_cast<int>(m_Icons.size()); ++i) {
        engine::GameObject* icon = m_Icons[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        if (auto* image = icon->GetComponent<ui::Image>()) image->sprite = m_Sprite;
        auto* rect = icon->GetComponent<ui::RectTransform>();
        if (!rect) continue;
        // A fixed fan around the start: the same burst every time.
        const float angle = static_cast<float>(i) * 2.399963f;  // the golden angle
        const float radius = 60 + 8 * static_cast<float>(i % 5);
        const ui::Vector2 burst{start.x + std::cos(angle) * radius, start.y + std::sin(angle) * radius};
        flight->Add(icon, rect, burst, static_cast<float>(i) * kStagger);
    }
    tween::TweenManager::Get().Add(flight);
    Tween = flight;
    return flight;
}
