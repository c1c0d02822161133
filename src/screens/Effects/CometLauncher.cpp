/*
 * Sends comets along straight paths, one after another at random intervals. Init makes the pool
 * they come from; PlayAnimation arms the timer, which calls LaunchComet, which arms the next wait,
 * so the loop runs until OnDestroy. A comet in flight is moved by a sequence kept in m_Sequences
 * and goes back to the pool when that completes.
 */
#include "screens/Effects/CometLauncher.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Sequence.h"

namespace UI::Effects {

namespace {

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void CometLauncher::Init() {
    m_Comets = std::make_unique<SmartPool<Comet>>(m_CometPrefab.Get(), GetGameObject());
    m_Comets->ActivateDefaultTransformValidation();
    // The fixed seed makes the random choices follow the same series after every Init.
    m_Random.Seed(RandomSource::m_DefaultSeed);
}

void CometLauncher::PlayAnimation() { LaunchComets(); }

void CometLauncher::LaunchComets() {
    // Ends a wait that is still pending, so a second PlayAnimation restarts the loop instead of
    // running two side by side.
    m_Timer.KillTimer();
    const float wait = m_Random.Range(m_TimeDelay.LowerValue(), m_TimeDelay.UpperValue());
    engine::Ref<CometLauncher> self(this);
    m_Timer.SetTimer(0, wait, {}, [self] {
        if (self) self->LaunchComet();
    });
}

// The angle between the flight and m_BaseDirection in degrees, from 0 to 180. With a base of (1,
// 0, 0) and a flight of (0, 2, 0) the dot product is 0 and the result 90. A zero length on either
// side gives 0 and avoids a division by zero.
float CometLauncher::AngleFor(engine::Vector3 from, engine::Vector3 to) const {
    const engine::Vector3 direction = to - from;
    const float lengths = Length(direction) * Length(m_BaseDirection);
    if (lengths <= 0) return 0;
    const float dot = direction.x * m_BaseDirection.x + direction.y * m_BaseDirection.y + direction.z * m_BaseDirection.z;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would give NaN;
    // the clamp prevents that.
    return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

void CometLauncher::LaunchComet() {
    // A missing pool, prefab, path or end point skips only this comet; the next wait is armed at
    // the end all the same.
    if (m_Comets && m_Comets->CurrentPrefab() && !m_Positions.empty()) {
        const Flight& flight = m_Positions[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_Positions.size())))];
        // A flight runs from its upper value to its lower value.
        engine::GameObject* from = flight.UpperValue().Get();
        engine::GameObject* to = flight.LowerValue().Get();
        if (from && to) {
            Comet* comet = m_Comets->Pop();
            if (!m_CometSprites.empty() && comet->m_SpriteRenderer)
                comet->m_SpriteRenderer->sprite = m_CometSprites[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_CometSprites.size())))];
            const engine::Vector3 low = m_Scale.LowerValue(), high = m_Scale.UpperValue();
            const float t = m_Random.Value();
            // One random t serves all three axes, so the scale lies on the line between the
            // limits: halfway from (1, 1, 1) to (2, 2, 2) is (1.5, 1.5, 1.5).
            comet->GetGameObject()->localScale = low + (high - low) * t;
            const engine::Vector3 start = from->GetPosition(), end = to->GetPosition();
            comet->GetGameObject()->SetPosition(start);
            comet->GetGameObject()->localRotation = AngleFor(start, end);
            // Shown only once sprite, scale, place and angle are set, so a reused comet does not
            // flash where it last landed.
            comet->GetGameObject()->SetActive(true);

            engine::Ref<engine::GameObject> object(comet->GetGameObject());
            auto move = tween::Tween::Path([object] { return object ? object->GetPosition() : engine::Vector3{}; },
                                           [object](engine::Vector3 p) {
                                               if (object) object->SetPosition(p);
                                           },
                                           {end}, m_Random.Range(m_TimeFly.LowerValue(), m_TimeFly.UpperValue()))
                            ->SetEase(tween::Ease::Linear);
            auto sequence = tween::Sequence::Create();
            sequence->Append(move);
            engine::Ref<CometLauncher> self(this);
            engine::Ref<Comet> landed(comet);
            // Used only to find the entry to erase. Capturing the owning pointer in the sequence's
            // own callback would make the sequence keep itself alive.
            tween::Sequence* raw = sequence.get();
            sequence->OnComplete([self, landed, raw] {
                if (!self) return;
                auto& flying = self->m_Sequences;
                flying.erase(std::remove_if(flying.begin(), flying.end(), [raw](const tween::TweenPtr& s) { return s.get() == raw; }), flying.end());
                if (landed && self->m_Comets) self->m_Comets->ReturnItemInPull(landed.Get());
            });
            sequence->SetTarget(this);
            m_Sequences.push_back(sequence);
        }
    }
    LaunchComets();
}

void CometLauncher::OnDestroy() {
    m_Timer.KillTimer();
    // Moved out first, so a callback that runs during Kill cannot erase from the list being
    // walked.
    const auto flying = std::move(m_Sequences);
    m_Sequences.clear();
    for (const auto& sequence : flying)
        if (sequence) sequence->Kill(false);
    // Brings back the comets whose flights were cut short and so never reached their landing
    // callback.
    if (m_Comets) m_Comets->ReturnAllItems();
}

}  // namespace UI::Effects
