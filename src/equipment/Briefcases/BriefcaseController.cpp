/*
 * Carries a paid briefcase opening from the token check to the save request, and loads the state
 * this needs. PreInit publishes the instance, Initing fetches the config and Load replaces the
 * save record. OpenBriefcase puts each refusal before the tokens are taken; once they are, it runs
 * through to the end. The count kept per id in m_Data links one opening to the next, as it decides
 * which one is big.
 */
#include "equipment/Briefcases/BriefcaseController.h"

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentAnalytics.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/SuperManagerFragmentController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Rewards/GrantsJournal.h"

BriefcaseController::BriefcaseController() : m_Data(std::make_unique<BriefcaseData>()) {}

bool BriefcaseController::OpenBriefcase(const std::string& id, int count) {
    auto* tokens = FragmentsBriefcaseController::Instance();
    auto* fragments = m_Fragments.Get();
    auto* managers = SuperManagersController::Instance();
    if (!tokens || !fragments || !managers || !managers->ManagersConfig()) {
        DebugExtension::LogError(*this, ">> no token store, fragment store or super managers: nothing is opened");
        return false;
    }
    if (count <= 0) return false;
    const int price = count * m_Cost;
    if (!tokens->CheckTryDecrease(id, price)) {
        // Listeners refresh with the unchanged total.
        tokens->TryDecreaseFragments(id, price);
        return false;
    }
    const IBriefcaseInfo* info = m_Config ? m_Config->GetBriefcaseInfo(id) : nullptr;
    IBriefcaseRandomizer* randomizer = info && m_Randomizers.Get() ? m_Randomizers.Get()->GetRandomizer(info->TypeRandomizer()) : nullptr;
    if (!info || !randomizer) {
        DebugExtension::LogError(*this, ">> no briefcase config or randomizer for " + id + ": nothing is opened");
        return false;
    }
    // From a count of 8, opening 3 gives 11: a big opening that leaves 1. Ten is taken off once
    // per call, so opening 25 from 0 is one big opening and leaves 15.
    const int sum = GetCountOpenBriefcase(id) + count;
    const bool big = sum >= m_BigReward;
    // Drawn before anything is spent: a draw that finds nothing costs no token.
    auto results = randomizer->GetResult(managers->ManagersConfig()->Configs(), *info, count, big);
    if (!results) {
        DebugExtension::LogError(*this, ">> the draw of briefcase " + id + " failed: nothing is spent");
        return false;
    }
    // If the tokens cannot be taken after all, the drawn results are dropped before any count,
    // event or grant.
    if (!tokens->TryDecreaseFragments(id, price)) return false;
    EquipmentAnalytics::SendOpenBriefcase(count, id);
    m_Data->SetCount(id, big ? sum - m_BigReward : sum);
    OnBriefcaseOpen.Invoke(id, count);
    fragments->IncreaseFragments(*results);
    // Raised before the journal entry, so the first opening is recorded as number 1.
    ++m_Data->m_Openings;
    GrantsJournal::Record("briefcase", fmt::format("{0} opening {1}", id, m_Data->m_Openings));
    // The results are moved away here, so the fragments must be granted before this line.
    m_LastOpening = BriefcaseOpening{id, count, big, std::move(*results)};
    // The save is requested once tokens, count, fragments and opening number have all changed, and
    // before the result listeners run.
    m_OnForceSave.Invoke();
    OnBriefcaseResults.Invoke(m_LastOpening);
    return true;
}

void BriefcaseController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<BriefcaseData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string(">> unexpected record ") + data->RecordTypeName() + ", the counts start at 0");
    if (record) {
        // Ownership passes from `data` to m_Data; without the release both would delete the
        // record. Null data starts a new record without an error.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<BriefcaseData>();
    }
    m_Data->Init();
}

MasterFSM::OperationStatus BriefcaseController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus BriefcaseController::Initing() {
    // A config already given through SetConfig is kept. A failed fetch does not hold up the start;
    // OpenBriefcase then refuses for want of an info.
    if (!m_Config) {
        auto* provider = m_ConfigsProvider.Get();
        auto result = provider ? provider->TryGetConfig<BriefcaseConfig>() : Utility::Datas::Result<std::shared_ptr<BriefcaseConfig>>{};
        if (result.Success) m_Config = result.Value;
        else DebugExtension::LogError(*this, ">> no BriefcaseConfig: briefcases cannot be opened");
    }
    return MasterFSM::kDone;
}
