/*
 * Adds up per-level costs from the table into a price, and walks the same table to find how many
 * levels a balance buys. The discounted price builds on the plain one. Nothing is stored here: a
 * caller can keep a counted result and ask Holds whether it still fits.
 */
#include "production/UpgradeUtils.h"

#include "platform/engine/Log.h"
#include "production/IResearchBoosts.h"
#include "core/Hollin/Beans.h"

using Utility::Datas::BigIntegerWrapper;

BigIntegerWrapper UpgradeUtils::GetPriceForLevels(const ProductionLineConfig& config, int level, int levels, double currentMul) {
    BigIntegerWrapper sum;
    if (levels <= 0) return sum;
    // Entry `level + i` is the cost of leaving that level: from level 4, three levels read entries
    // 4, 5 and 6.
    for (int i = 0; i < levels; ++i) sum += config.GetUpgradeCost(level + i);
    return sum * currentMul;
}

BigIntegerWrapper UpgradeUtils::GetPriceForLevels(const ProductionLineConfig& config, int level, int levels, double currentMul,
                                                  ProductionGroup group) {
    auto* research = Hollin::Beans::Find<IResearchBoosts>();
    // Without a research bean the discount is 0. A discount of 0.25 turns 200 into 150.
    const double discount = research ? research->GetBoostInteract(TypeBoostInteract::CheapeningUpgrade, group) : 0.0;
    const double factor = 1.0 - discount;
    if (factor < 0) {
        engine::Debug::LogError("Production lib >> price less zero");
        return BigIntegerWrapper();
    }
    BigIntegerWrapper price = GetPriceForLevels(config, level, levels, currentMul) * factor;
    if (price.Sign() < 0) {
        engine::Debug::LogError("Production lib >> price less zero");
        return BigIntegerWrapper();
    }
    return price;
}

int UpgradeUtils::GetMaxLevelsToBuyNow(const ProductionLineConfig& config, int level, const BigIntegerWrapper& money,
                                       double currentMul) {
    return CountAffordableLevels(config, level, money, currentMul).count;
}

AffordableLevels UpgradeUtils::CountAffordableLevels(const ProductionLineConfig& config, int level,
                                                     const BigIntegerWrapper& money, double currentMul) {
    AffordableLevels result;
    result.config = &config;
    result.level = level;
    result.mul = currentMul;
    const int maxLevel = config.MaxLevels();
    // With costs 10, 20, 40, multiplier 1 and money 35, low goes 10, 30; then 70 is too much, so
    // count is 2 and high 70.
    while (level + result.count < maxLevel) {
        BigIntegerWrapper sum = result.low + config.GetUpgradeCost(level + result.count) * currentMul;
        if (sum > money) {
            result.high = std::move(sum);
            break;
        }
        result.low = std::move(sum);
        ++result.count;
    }
    return result;
}

bool AffordableLevels::Holds(const ProductionLineConfig& table, int atLevel, double withMul,
                             const BigIntegerWrapper& money) const {
    // A balance equal to low still fits, one equal to high does not, because counting buys a level
    // at exact cost.
    return config == &table && level == atLevel && mul == withMul && !(money < low) && (!high || money < *high);
}

int UpgradeUtils::GetArrowsCount(int levels) {
    if (levels >= 50) return 3;
    if (levels >= 10) return 2;
    if (levels >= 1) return 1;
    return 0;
}
