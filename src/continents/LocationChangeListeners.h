#pragma once
// Listeners of the production events of the location in play. Each subscribes in Start (once,
// however often started), unsubscribes in Stop, and runs its callback when its event fires.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "continents/ITaskLines.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ILocationChangeListener {
public:
    virtual ~ILocationChangeListener() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class ILocationChangeService {
public:
    virtual ~ILocationChangeService() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// The listener family's common part: the callback, the log text and the subscription.
class LocationChangeListener : public ILocationChangeListener {
public:
    void Stop() override { m_Subscription.reset(); }

protected:
    LocationChangeListener(std::function<void()> callback, std::string logText) : m_Callback(std::move(callback)), m_LogText(std::move(logText)) {}
    void Fire() const;

    std::optional<engine::Subscription> m_Subscription;

private:
    std::function<void()> m_Callback;
    std::string m_LogText;
};

// A new shaft is bought.
class ShaftLocationChangeListener final : public LocationChangeListener {
public:
    ShaftLocationChangeListener(ITaskLines& lines, std::function<void()> callback)
        : LocationChangeListener(std::move(callback), "ShaftLocationChangeListener >> collect shaft points "), m_Lines(lines) {}
    void Start() override;

private:
    ITaskLines& m_Lines;
};

// A shaft is upgraded.
class UpgradeShaftLocationChangeListener final : public LocationChangeListener {
public:
    UpgradeShaftLocationChangeListener(ITaskLines& lines, std::function<void()> callback) : LocationChangeListener(std::move(callback), ""), m_Lines(lines) {}
    void Start() override;

private:
    ITaskLines& m_Lines;
};

// The lift is upgraded.
class UpgradeLiftLocationChangeListener final : public LocationChangeListener {
public:
    UpgradeLiftLocationChangeListener(ITaskLines& lines, std::function<void()> callback) : LocationChangeListener(std::move(callback), ""), m_Lines(lines) {}
    void Start() override;

private:
    ITaskLines& m_Lines;
};

// The warehouse is upgraded.
class UpgradeTradeLocationChangeListener final : public LocationChangeListener {
public:
    UpgradeTradeLocationChangeListener(ITaskLines& lines, std::function<void()> callback) : LocationChangeListener(std::move(callback), ""), m_Lines(lines) {}
    void Start() override;

private:
    ITaskLines& m_Lines;
};

// A location is bought (the locations controller's `OnLocationBuy`).
class OpenMineLocationChangeListener final : public LocationChangeListener {
public:
    OpenMineLocationChangeListener(engine::Event<LocationKey>& onLocationBuy, std::function<void()> callback)
        : LocationChangeListener(std::move(callback), "OpenMineLocationChangeListener >> collect points for open mine"), m_OnLocationBuy(onLocationBuy) {}
    void Start() override;

private:
    engine::Event<LocationKey>& m_OnLocationBuy;
};

// A location is bought on an island that counts bought mines (`countBoughtMines` answers the
// locations controller's count for an island).
class OpenContinentLocationChangeListener final : public LocationChangeListener {
public:
    OpenContinentLocationChangeListener(engine::Event<LocationKey>& onLocationBuy, std::function<int(Island)> countBoughtMines,
                                        std::function<void()> callback)
        : LocationChangeListener(std::move(callback), "OpenContinentLocationChangeListener >> open continent"),
          m_OnLocationBuy(onLocationBuy),
          m_CountBoughtMines(std::move(countBoughtMines)) {}
    void Start() override;

private:
    engine::Event<LocationKey>& m_OnLocationBuy;
    std::function<int(Island)> m_CountBoughtMines;
};

// A location is prestiged (the prestige controller's `ResetPrestigeLocation`).
class UsePrestigeLocationChangeListener final : public LocationChangeListener {
public:
    UsePrestigeLocationChangeListener(engine::Event<LocationKey>& resetPrestigeLocation, std::function<void()> callback)
        : LocationChangeListener(std::move(callback), "UsePrestigeLocationChangeListener >> collect points for use prestige"),
          m_ResetPrestigeLocation(resetPrestigeLocation) {}
    void Start() override;

private:
    engine::Event<LocationKey>& m_ResetPrestigeLocation;
};

// Starts and stops its listeners together, in list order.
class LocationChangeService final : public ILocationChangeService {
public:
    explicit LocationChangeService(std::vector<std::unique_ptr<ILocationChangeListener>> listeners) : m_PointsCollectors(std::move(listeners)) {}
    void Start() override;
    void Stop() override;

private:
    std::vector<std::unique_ptr<ILocationChangeListener>> m_PointsCollectors;
};
