/*
 * Turns purchase, upgrade and prestige events into calls of a stored callback. Each listener's
 * Start subscribes a lambda that ends in Fire, and LocationChangeService drives a whole set of
 * listeners. The lambdas hold `this`, so a listener must stay at its address while subscribed.
 */
#include "continents/LocationChangeListeners.h"

#include "platform/engine/Log.h"

void LocationChangeListener::Fire() const {
    if (!m_LogText.empty()) engine::Debug::Log(m_LogText);
    if (m_Callback) m_Callback();
}

void ShaftLocationChangeListener::Start() {
    // Dropped before Subscribe runs; emplace alone would evaluate the new subscription first, and
    // both would be alive for a moment.
    m_Subscription.reset();
    m_Subscription.emplace(m_Lines.OnShaftAdded().Subscribe([this](int) { Fire(); }));
}

void UpgradeShaftLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_Lines.OnShaftUpgraded().Subscribe([this](int, int) { Fire(); }));
}

void UpgradeLiftLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_Lines.OnLiftUpgraded().Subscribe([this](int, int) { Fire(); }));
}

void UpgradeTradeLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_Lines.OnTradeUpgraded().Subscribe([this](int, int) { Fire(); }));
}

void OpenMineLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_OnLocationBuy.Subscribe([this](LocationKey) { Fire(); }));
}

void OpenContinentLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_OnLocationBuy.Subscribe([this](LocationKey key) {
        // The count is read when the event fires, so a purchase on an island counting 0 is
        // ignored, as are purchases while no counter is set.
        if (m_CountBoughtMines && m_CountBoughtMines(key.island) != 0) Fire();
    }));
}

void UsePrestigeLocationChangeListener::Start() {
    m_Subscription.reset();
    m_Subscription.emplace(m_ResetPrestigeLocation.Subscribe([this](LocationKey) { Fire(); }));
}

void LocationChangeService::Start() {
    for (auto& listener : m_PointsCollectors)
        if (listener) listener->Start();
}

void LocationChangeService::Stop() {
    for (auto& listener : m_PointsCollectors)
        if (listener) listener->Stop();
}
