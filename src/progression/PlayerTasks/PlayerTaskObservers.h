#pragma once
// The twelve progress sources, one per target key. Each attaches to its source controller's
// event when it is made and stays attached while both live. A source that is not in the game
// yet leaves its key silent: the observer takes subscribers and never calls them.
#include <string>

#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "progression/PlayerTasks/PlayerTaskObserver.h"

class HardCurrencyController;
class LocationsController;
class ResearchController;
class MinesController;

class BoosterController;

namespace PlayerTask {

class AchievementController;

// "Trunk", "EventTrunk" and "Mine" tell the event mine apart from every other location.
inline const LocationKey EventLocationKey{Island::EventLocation, Location::Location1};

// "Achievement": one treasure reached its next step.
class AchievementObserver final : public PlayerTaskObserver {
public:
    AchievementObserver(AchievementController* source, std::string targetKey);

private:
    void OnNewLevel() const { Notify(1); }
    engine::Subscription m_Subscription;
};

// "Boosters": a booster from the player's stock was used, whatever its kind.
class BoosterObserver final : public PlayerTaskObserver {
public:
    BoosterObserver(BoosterController* source, std::string targetKey);

private:
    engine::Subscription m_Subscription;
};

// "EventTrunk": a shaft was added while the event mine is the active location.
class EventShaftObserver final : public PlayerTaskObserver {
public:
    EventShaftObserver(MinesController* source, std::string targetKey);

private:
    void OnMineAdded() const;
    MinesController* m_MinesController;
    engine::Subscription m_Subscription;
};

// "HardCurrency": hard currency was spent; the amount is the price.
class HardCurrencyObserver final : public PlayerTaskObserver {
public:
    HardCurrencyObserver(HardCurrencyController* source, std::string targetKey);

private:
    engine::Subscription m_Subscription;
};

// "InApp": a step of the purchasable treasure was bought. There is no purchase flow yet.
class InAppObserver final : public PlayerTaskObserver {
public:
    explicit InAppObserver(std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {}
};

// "LevelsSuperManager": a super manager's level was raised. Super managers are not in the game yet.
class LevelsSuperManagerObserver final : public PlayerTaskObserver {
public:
    explicit LevelsSuperManagerObserver(std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {}
};

// "LevelUpResearch": a research was opened or raised one level.
class LevelUpResearchObserver final : public PlayerTaskObserver {
public:
    LevelUpResearchObserver(ResearchController* source, std::string targetKey);

private:
    engine::Subscription m_Subscription;
};

// "LevelUpTrunk": levels bought for one shaft, in any location; the amount is the levels of
// that purchase. The lift and the warehouse raise no such event.
class LevelUpTrunkObserver final : public PlayerTaskObserver {
public:
    LevelUpTrunkObserver(MinesController* source, std::string targetKey);

private:
    engine::Subscription m_Subscription;
};

// "Mine": a location was bought or opened, the event mine excepted.
class MineObserver final : public PlayerTaskObserver {
public:
    MineObserver(LocationsController* source, std::string targetKey);

private:
    void LocationAdded(const LocationKey& key) const;
    engine::Subscription m_Subscription;
};

// "Prestige": a location was reset by prestige. The prestige controller is not in the game yet.
class PrestigeObserver final : public PlayerTaskObserver {
public:
    explicit PrestigeObserver(std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {}
};

// "Trunk": a shaft was added anywhere but in the event mine.
class ShaftObserver final : public PlayerTaskObserver {
public:
    ShaftObserver(MinesController* source, std::string targetKey);

private:
    void OnMineAdded() const;
    MinesController* m_MinesController;
    engine::Subscription m_Subscription;
};

// "SuperManager": a super manager joined the collection. Super managers are not in the game yet.
class SuperManagerObserver final : public PlayerTaskObserver {
public:
    explicit SuperManagerObserver(std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {}
};

}  // namespace PlayerTask
