/*
 * Compares one island's coins with a threshold after each change of coins and, with
 * m_CheckOnStart, at the start too.
 */
#include "tutorial/Listeners/CheckSoftMoneyListener.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace Common::Tutorial {

void CheckSoftMoneyListener::Init() {
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    if (!soft) return;
    // The island in the event is ignored: a change on another island only repeats the check for
    // m_Island.
    Watch(soft->AfterChangeValueEvent().Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { Check(); }));
    if (m_CheckOnStart) Check();
}

void CheckSoftMoneyListener::Check() {
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    if (!soft) return;
    const Utility::Datas::BigIntegerWrapper threshold(m_MinSoftCount);
    // The wallet of the island asked for; a stand-in wallet has only the current island's.
    auto* wallets = dynamic_cast<SoftCurrencyController*>(soft);
    const bool covered = wallets ? wallets->CanBuyAtIsland(threshold, m_Island) : soft->CanBuy(threshold);
    // With a threshold of 100, m_Larger true fires at 100 or more; false fires at 99 but not at
    // 100.
    if (covered == m_Larger) Fire();
}

}  // namespace Common::Tutorial
