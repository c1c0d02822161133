#pragma once
// The buying of upgrade levels that every production line shares, shafts and single lines
// alike: how many of the asked levels the table still has, paying for them from the soft
// wallet (a shortage charges nothing and opens the shortage popup), and the upgrade
// button's arrows for the number of levels the player can afford.
#include <algorithm>
#include <string>

#include "core/BigIntegerWrapper.h"
#include "core/DebugExtension.h"
#include "production/LineUpgradeButton.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/UpgradeUtils.h"

namespace LineUpgrade {

// The levels of `levels` that the table still has above `level`; 0, logged on `owner`, when none.
template <typename Owner>
int AllowedLevels(const Owner& owner, int level, int maxLevel, int levels) {
    // Levels past the table's last row would be paid for and give nothing.
    const int allowed = std::min(levels, maxLevel - level);
    if (allowed <= 0)
        DebugExtension::LogError(owner, "cannot buy " + std::to_string(levels) + " levels at level " + std::to_string(level) + " of " +
                                            std::to_string(maxLevel));
    return std::max(allowed, 0);
}

// Charges `priceOf(levels)` to the owner's `wallet` for `levels` levels above `level` and
// calls `setLevel(level + levels)`. The level is set before the wallet is charged, so that the
// wallet's change event counts the affordable levels from the new one. False, with nothing
// changed, when there is no wallet or it does not cover the price.
template <typename Owner, typename PriceOf, typename SetLevel>
bool Pay(const Owner& owner, ISoftCurrencyController* wallet, int level, int levels, PriceOf&& priceOf, SetLevel&& setLevel) {
    if (!wallet) {
        DebugExtension::LogError(owner, "no soft wallet to pay the upgrade");
        return false;
    }
    const Utility::Datas::BigIntegerWrapper price = priceOf(levels);
    if (!wallet->CanBuy(price)) {
        wallet->Buy(price);  // charges nothing and opens the shortage popup
        return false;
    }
    setLevel(level + levels);
    wallet->Buy(price);
    return true;
}

// The arrows of `button` for `count` affordable levels; untouched when they already show them.
inline void ShowArrows(LineUpgradeButton* button, int count) {
    const int arrows = UpgradeUtils::GetArrowsCount(count);
    if (button && button->ActiveArrows != arrows) button->ShowArrow(arrows);
}

}  // namespace LineUpgrade
