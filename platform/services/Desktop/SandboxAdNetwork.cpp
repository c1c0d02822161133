/*
 * Simulates an ad network inside the process, with timers and settings deciding how loads and
 * shows turn out. Most answers are queued or wait for a time to pass, and Frame, run in each
 * PreUpdate phase, delivers them; Close is the exception and reports onHidden at once. Initialize
 * must have been answered before Load has an effect, and a unit must be loaded before Show can
 * start it. m_Units holds the load state of each unit, and m_Current the single ad now showing.
 */
#include "platform/services/Desktop/SandboxAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace services {

namespace {
const char* UnitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::Rewarded: return "REWARDED";
        case AdUnit::Interstitial: return "INTER";
        case AdUnit::Banner: return "BANNER";
    }
    return "?";
}
double Now() { return engine::Time::UnscaledTime(); }
}  // namespace

SandboxAdNetwork::SandboxAdNetwork() : m_AutoClose(!s_PlayerWatches) {
    // The callback captures this, so the object has to keep its address while the system is
    // registered.
    m_Frame = engine::Engine::Get().AddSystem(engine::FramePhase::PreUpdate, [this] { Frame(); });
}

void SandboxAdNetwork::Initialize(const std::string& userId, AdsCallbacks callbacks) {
    // A second call is ignored whole, its user id and callbacks included, even while the first is
    // still unanswered.
    if (m_InitRequested) return;
    m_InitRequested = true;
    m_UserId = userId;
    m_Callbacks = std::move(callbacks);
    Later([this] {
        m_Initialized = true;
        if (m_Callbacks.onInitialized) m_Callbacks.onInitialized();
    });
}

void SandboxAdNetwork::Load(AdUnit unit) {
    UnitState& state = m_Units[Index(unit)];
    ++state.loadCalls;
    // Ignored calls are counted all the same. A load asked for before initialization is dropped,
    // not postponed, and a repeated one does not restart the running timer.
    if (!m_Initialized || state.loaded || state.loadEndsAt) return;
    state.loadEndsAt = Now() + m_LoadSeconds;
}

bool SandboxAdNetwork::IsReady(AdUnit unit) const { return m_Initialized && m_Units[Index(unit)].loaded; }

void SandboxAdNetwork::Show(AdUnit unit, const std::string& placement) {
    // Refused shows are recorded too.
    m_Shows.push_back(placement);
    std::string error;
    if (unit == AdUnit::Banner) error = "a banner is shown with ShowBanner";
    else if (m_Current) error = "an ad is already showing";
    else if (!IsReady(unit)) error = "no ad loaded";
    else if (m_Outcome == Outcome::DisplayFailed) error = "the ad could not be displayed";
    if (!error.empty()) {
        // With this outcome a refused show also spends the loaded ad, so the unit must be loaded
        // again.
        if (unit != AdUnit::Banner && m_Outcome == Outcome::DisplayFailed) m_Units[Index(unit)].loaded = false;
        engine::Debug::Log(std::string("SandboxAdNetwork >> ") + UnitName(unit) + " " + placement + ": " + error);
        // The answer is queued so that the callback does not run inside the caller's Show; the
        // error is captured by copy because the local is gone by then.
        Later([this, unit, error] {
            if (m_Callbacks.onDisplayFailed) m_Callbacks.onDisplayFailed(unit, error);
        });
        return;
    }
    // A shown ad is used up; the next one has to be loaded.
    m_Units[Index(unit)].loaded = false;
    const double now = Now();
    m_Current = Showing{unit, placement, now, now + m_ShowSeconds, false};
    Later([this, unit] {
        if (m_Callbacks.onDisplayed) m_Callbacks.onDisplayed(unit);
    });
}

void SandboxAdNetwork::DestroyBanner() {
    m_BannerShown = false;
    // The fresh state drops a loaded banner, a load in progress and the count of load calls.
    m_Units[Index(AdUnit::Banner)] = UnitState{};
}

double SandboxAdNetwork::SecondsLeft() const { return m_Current ? std::max(0.0, m_Current->endsAt - Now()) : 0.0; }

void SandboxAdNetwork::Close() {
    if (!m_Current) return;
    const AdUnit unit = m_Current->unit;
    if (!m_Current->finished) engine::Debug::Log(std::string("SandboxAdNetwork >> ") + UnitName(unit) + " closed before its end");
    // Cleared before the callback, so an onHidden handler that calls Show is not refused because
    // of the ad just closed.
    m_Current.reset();
    if (m_Callbacks.onHidden) m_Callbacks.onHidden(unit);
}

AdInfo SandboxAdNetwork::Info(AdUnit unit, const std::string& placement) const {
    return AdInfo{placement, std::string("sandbox-") + UnitName(unit), "Sandbox", UnitName(unit), unit == AdUnit::Rewarded ? 0.012 : 0.006};
}

void SandboxAdNetwork::Frame() {
    // Answers queued by calls of the last frame come first, in order.
    std::vector<std::function<void()>> queued;
    // After the swap, answers queued by these callbacks land in the emptied m_Queue and wait for
    // the next frame, and the loop's vector does not change under it.
    queued.swap(m_Queue);
    for (auto& call : queued) call();

    const double now = Now();
    for (std::size_t i = 0; i < m_Units.size(); ++i) {
        UnitState& state = m_Units[i];
        if (!state.loadEndsAt || now < *state.loadEndsAt) continue;
        // Cleared before the callbacks, so a handler of onLoadFailed can call Load again at once.
        state.loadEndsAt.reset();
        const auto unit = static_cast<AdUnit>(i);
        if (m_Fill && (unit != AdUnit::Banner || m_BannerFill)) {
            state.loaded = true;
            if (m_Callbacks.onLoaded) m_Callbacks.onLoaded(unit);
        } else if (m_Callbacks.onLoadFailed) {
            m_Callbacks.onLoadFailed(unit, "no fill");
        }
    }

    if (!m_Current) return;
    // An ad started at 10 and due to end at 40 closes at 25, before the reward and revenue step
    // below.
    if (m_Outcome == Outcome::ClosedEarly && !m_Current->finished && now >= (m_Current->startedAt + m_Current->endsAt) / 2) {
        Close();
        return;
    }
    if (!m_Current->finished && now >= m_Current->endsAt) {
        // Marks the end as handled, so an ad that stays open until Close is called pays its reward
        // and revenue only once.
        m_Current->finished = true;
        // Unit and info are copied because a callback may call Close, which empties m_Current.
        const AdUnit unit = m_Current->unit;
        const AdInfo info = Info(unit, m_Current->placement);
        if (unit == AdUnit::Rewarded && m_Callbacks.onRewardReceived) {
            m_Callbacks.onRewardReceived(unit);
            // m_Current is tested again since the first reward callback may have closed the ad;
            // the duplicate is then skipped.
            if (m_DuplicateRewards && m_Current && m_Callbacks.onRewardReceived) m_Callbacks.onRewardReceived(unit);
        }
        if (m_Callbacks.onRevenuePaid) m_Callbacks.onRevenuePaid(unit, info);
        if (m_AutoClose) Close();
    }
}

}  // namespace services
