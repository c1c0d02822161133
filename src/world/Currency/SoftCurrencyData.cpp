/*
 * Resets the soft currency record to its starting balances.
 */
#include "world/Currency/SoftCurrencyData.h"

Data& SoftCurrencyData::SetDefault() {
    soft_currency = 0;
    // Emptied first, so a repeated reset leaves ten wallets, not twenty.
    softIslands.clear();
    for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                          Island::Continent1, Island::Continent2, Island::Continent3, Island::WeekendIsland})
        softIslands.emplace_back(10, island);
    return *this;
}
