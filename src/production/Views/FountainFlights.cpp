#include "production/Views/FountainFlights.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPool.h"
#include "production/Views/FountainItem.h"

FountainFlights::FountainFlights(float duration, tween::Ease ease) {
    m_Duration = duration > 0 ? duration : 0;
    m_Ease = ease;
}

std::shared_ptr<FountainFlights> FountainFlights::Make(float duration, tween::Ease ease) {
    auto flights = tween::MakePooled<FountainFlights>(duration, ease);
    tween::TweenManager::Get().Add(flights);
    return flights;
}

bool FountainFlights::Takes(float duration, tween::Ease ease) const {
    const double given = duration > 0 ? duration : 0;
    return m_Open && IsActive() && !m_StartupDone && m_Elapsed == 0 && given == m_Duration && ease == m_Ease;
}

std::size_t FountainFlights::Join(FountainItem& piece) {
    const std::size_t slot = m_Count;
    Flight flight{&piece, engine::Ref<engine::GameObject>(piece.GetGameObject())};
    if (slot == 0) m_First = std::move(flight);
    else m_More.push_back(std::move(flight));
    ++m_Count;
    ++m_Live;
    return slot;
}

void FountainFlights::Forget(std::size_t slot) {
    Flight& flight = At(slot);
    flight.piece = nullptr;
    flight.object = nullptr;
    --m_Live;
}

void FountainFlights::Drop(std::size_t slot) {
    if (!Holds(slot)) return;
    Forget(slot);
    if (m_Live == 0) Kill(false);
}

void FountainFlights::Finish(std::size_t slot) {
    if (!Holds(slot) || !IsActive()) return;
    Play(slot, EasedAt(FullDuration()), true);
    if (m_Live == 0) Kill(false);
}

float FountainFlights::EasedAt(double e) const {
    const double pos = PositionAt(e).pos;
    return m_Duration > 0 ? EaseAt(static_cast<float>(pos / m_Duration)) : 1.0f;
}

void FountainFlights::Play(std::size_t slot, float eased, bool lands) {
    Flight& flight = At(slot);
    FountainItem* piece = flight.piece;
    if (!flight.object.IsAlive()) {
        // Gone with its object: no landing, as a tween bound to the object would end.
        Forget(slot);
        return;
    }
    piece->StepFlight(eased);
    // Showing the piece may have ended its flight.
    if (!lands || !Holds(slot) || At(slot).piece != piece) return;
    Forget(slot);
    piece->Land();
}

void FountainFlights::Advance(double /*prevE*/, double newE) {
    const float eased = EasedAt(newE);
    const bool lands = newE >= FullDuration();
    // By index and count: a landing may send its piece on a new flight, always in a group that
    // has not played yet, so never in this one.
    for (std::size_t slot = 0; slot < m_Count && !m_Killed; ++slot)
        if (At(slot).piece) Play(slot, eased, lands);
}

void FountainFlights::OnKilled() {
    m_First = {};
    m_More = {};
    m_Count = 0;
    m_Live = 0;
}
