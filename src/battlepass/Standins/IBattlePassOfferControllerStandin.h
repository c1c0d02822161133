#pragma once
// Stands in for the pass offer controller until the pass offers are built; they replace it.
// It shows no offer and answers only whether the premium offer of a pass may still be bought:
// while the run's purchases of its product are below the offer's "count_max_buy_event".
#include "battlepass/Services/IBattlePassOfferController.h"
#include "core/Hollin/ClassInfo.h"

class IBattlePassOfferControllerStandin final : public IBattlePassOfferController {
public:
    void SetSetting(BattlePassOfferSettings settings) override { m_Settings = std::move(settings); }
    bool CheckShowOffer(const ::BattlePassReward& reward) override {
        if (!m_Settings.m_Find) return false;
        auto [data, config] = m_Settings.m_Find(reward.IndexBattlePass());
        if (!data || !config) return false;
        const OfferRewardConfig* offer = config->FindOffer(reward.InAppType());
        return offer && data->GetBuyCount(reward.InAppType()) < offer->m_CountMaxBuyEvent;
    }
    void StartBattlePass(const std::string&) override {}
    void OffBattlePass(const std::string&) override {}
    void UpdateState(const ::BattlePassReward&) override {}
    void ShowOfferBattlePass(const ::BattlePassReward&) override {}

private:
    BattlePassOfferSettings m_Settings;
};

HOLLIN_CLASS(IBattlePassOfferControllerStandin, .Controller().Implements<IBattlePassOfferController>());
