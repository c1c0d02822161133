#pragma once
// How many levels one purchase of the upgrade window buys.
namespace Windows::Upgrade {

enum class UpgradeSteps { x1 = 0, x10 = 1, x50 = 2, Max = 3 };

}  // namespace Windows::Upgrade
