/*
 * Checks the gem balance after each change and, with m_CheckOnStart, once at the start as well.
 */
#include "tutorial/Listeners/CheckHardMoneyListener.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/IHardCurrencyController.h"

namespace Common::Tutorial {

void CheckHardMoneyListener::Init() {
    auto* hard = Hollin::Beans::Find<IHardCurrencyController>();
    if (!hard) return;
    Watch(hard->AfterChangeValueEvent().Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&) { Check(); }));
    if (m_CheckOnStart) Check();
}

void CheckHardMoneyListener::Check() {
    // The balance is asked for afresh instead of using the event's value, so the start check and
    // the event share one path. With a sum of 10, CanBuy gets 11: 10 gems do not fire, 11 do.
    auto* hard = Hollin::Beans::Find<IHardCurrencyController>();
    // More than the sum: enough to pay one more than it.
    if (hard && hard->CanBuy(Utility::Datas::BigIntegerWrapper(m_MinHardCount) + Utility::Datas::BigIntegerWrapper(1))) Fire();
}

}  // namespace Common::Tutorial
