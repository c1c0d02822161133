/*
 * Keeps a localized label at the number of openings left before one briefcase's big reward,
 * recomputed at the start and on each opening event.
 */
#include "screens/Briefcases/CountOpenBriefcaseBeforeBigReward.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "equipment/Briefcases/BriefcaseController.h"

void CountOpenBriefcaseBeforeBigReward::Start() {
    if (auto* briefcases = BriefcaseController::Instance()) {
        engine::Ref<CountOpenBriefcaseBeforeBigReward> self(this);
        // The handler ignores which briefcase was opened and how often; Refresh reads the current
        // count for m_Key itself.
        m_Subscription = briefcases->OnBriefcaseOpen.Subscribe([self](const std::string&, int) {
            if (self) self->Refresh();
        });
    }
    Refresh();
}

void CountOpenBriefcaseBeforeBigReward::Refresh() {
    auto* briefcases = BriefcaseController::Instance();
    if (!m_TMPText || !briefcases) return;
    const int left = BriefcaseController::m_BigReward - briefcases->GetCountOpenBriefcase(m_Key);
    m_TMPText->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_Format), {std::to_string(left), "30"}));
}
