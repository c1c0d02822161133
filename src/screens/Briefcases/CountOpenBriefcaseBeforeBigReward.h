#pragma once
// "<n> more openings to the guaranteed <30> fragments" of one briefcase, kept up to date with
// every opening.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Text.h"

class CountOpenBriefcaseBeforeBigReward final : public engine::Component {
public:
    // ---- set in the scene ----
    std::string m_Key = "Zedo";
    engine::Ref<ui::Text> m_TMPText;
    std::string m_Format = "diplomats_fragments_guaranteed";

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override { m_Subscription = {}; }

private:
    engine::Subscription m_Subscription;
};
