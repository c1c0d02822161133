#pragma once
// The continents' rules that the game's wiring hands on to windows and other subsystems: the
// mine the gem offers aim at, the mines whose content downloads ahead, whether a super manager
// counts as owned, whether the super-manager buttons lead anywhere, and what a reward window
// lists of a payment.
#include <optional>
#include <vector>

#include "continents/AllMinesTasksConfig.h"
#include "production/LocationKeys.h"
#include "world/Rewards/Views/RewardView.h"

class ManagerController;
class SuperManagersController;

namespace ContinentRules {

// The mine of the first continent location whose tasks are not all done; none when every one
// is done or the tasks are not loaded.
std::optional<int> FrontierMineId();

// The location being played and the one after it in the table (only the first while it is the
// last), so that their content downloads before the player gets there.
std::vector<LocationKey> LocationsAhead(const AllMinesTasksConfig& config, const LocationKey& current);
// The same for the game's tasks and records; empty until both are loaded.
std::vector<LocationKey> LocationsAhead();

// The super manager is bought (not only a fragment of it).
bool OwnsSuperManager(SuperManagersController* managers, int id);
bool OwnsSuperManager(int id);

// The super-manager buttons lead somewhere: the feature is on (its tables and its switch) and
// the managers let super managers work.
bool SuperManagersActive(const SuperManagersController* supers, const ManagerController* managers);
bool SuperManagersActive();

// What the reward window shows of a payment: its first two rewards, each line the amount
// before the description ("x5 Gems").
std::vector<RewardView> ShownRewards(const std::vector<RewardView>& rewards);

// The views of what the gem offer at `index` pays, in the offers' table order; none for an
// index the table does not have.
std::optional<std::vector<RewardView>> GemOfferRewardViews(int index);

}  // namespace ContinentRules
