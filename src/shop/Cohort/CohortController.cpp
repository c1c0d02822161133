/*
 * Keeps the player's purchase total and maps it to a cohort index. Load sets the total, Initing
 * subscribes to purchases and fetches the table, and each completed purchase then raises the
 * total. GetCohort works out its answer afresh on each call.
 */
#include "shop/Cohort/CohortController.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "shop/IPurchaseNotifier.h"

namespace Сohort {

void CohortController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<CohortData*>(data.get());
    // Null data falls back to the defaults silently; only a record of another type is logged.
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_Data = record ? *record : CohortData();
}

MasterFSM::OperationStatus CohortController::Initing() {
    if (!m_Notifier) m_Notifier = m_PurchaseNotifier.Get();
    m_Purchased = {};
    if (m_Notifier) m_Purchased = m_Notifier->OnPurchaseCompleted().Subscribe([this](const IAppConfig& product) { ListenPurchase(product); });
    else DebugExtension::LogError(*this, "no purchase notifier: purchases are not counted");
    if (!m_Config) {
        auto* provider = m_ConfigsProvider.Get();
        auto result = provider ? provider->TryGetConfig<CohortConfig>() : Utility::Datas::Result<std::shared_ptr<CohortConfig>>{};
        if (!result.Success) DebugExtension::LogError(*this, "config success == false");
        m_Config = result.Value;
    }
    return MasterFSM::kDone;
}

int CohortController::GetCohort() const {
    if (!m_Config) return 0;
    const float total = m_Data.TotalCurrency();
    for (const CohortInfo& info : m_Config->CohortsInfos) {
        // Must come before the comparison below, which a bound of -1 would fail. With upper bounds
        // 5, 20, -1, a total of 20 gives the second row and 20.5 the third.
        if (info.MaxCurrency() < 0) return info.Index();
        if (!(total > info.MaxCurrency())) return info.Index();
    }
    return 0;
}

}  // namespace Сohort
