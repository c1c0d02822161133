#pragma once
// The briefcases' drop tables ("BriefcaseConfig", JSON): per briefcase the weights of the
// super-manager rarities, the weights of the fragment counts of one result, and the kind of
// randomizer that draws them. Weights are relative to the sum of their list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/Managers/ManagerEnums.h"

struct BriefcaseChanceInfo {
    // A rarity member's exact name or number; any other text draws Common.
    std::string m_Rarity;
    int m_Weight = 0;

    float Weight() const { return static_cast<float>(m_Weight); }
    ManagerRarity Rarity() const;
};

struct FragmentsCountChanceInfo {
    int m_Count = 0;
    float m_Chance = 0;

    float Weight() const { return m_Chance; }
};

class IBriefcaseInfo {
public:
    virtual ~IBriefcaseInfo() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::vector<BriefcaseChanceInfo>& Chances() const = 0;
    virtual const std::vector<FragmentsCountChanceInfo>& FragmentsCountChance() const = 0;
    virtual const std::string& TypeRandomizer() const = 0;
};

class BriefcaseInfo : public IBriefcaseInfo {
public:
    std::string m_Id;
    std::vector<BriefcaseChanceInfo> m_Chances;
    std::vector<FragmentsCountChanceInfo> m_FragmentsCountChance;
    std::string m_TypeRandomizer;

    const std::string& Id() const override { return m_Id; }
    const std::vector<BriefcaseChanceInfo>& Chances() const override { return m_Chances; }
    const std::vector<FragmentsCountChanceInfo>& FragmentsCountChance() const override { return m_FragmentsCountChance; }
    const std::string& TypeRandomizer() const override { return m_TypeRandomizer; }
};

// The same keys as a plain briefcase and treated alike.
class BriefcaseSpecialInfo final : public BriefcaseInfo {};

class BriefcaseConfig final : public Common::ConfigsProviding::IConfig {
public:
    // The record kinds an element's "$type" may name, before any assembly qualifier.
    static constexpr const char* m_InfoKind = "SuperManagerFragments.Briefcases.BriefcaseInfo";
    static constexpr const char* m_SpecialInfoKind = "SuperManagerFragments.Briefcases.BriefcaseSpecialInfo";

    explicit BriefcaseConfig(std::vector<std::shared_ptr<IBriefcaseInfo>> infos) : m_BriefcaseInfos(std::move(infos)) {}

    // Null with the reason in `error` for a text that is not such a document, and for an
    // element whose "$type" names no briefcase record kind.
    static std::shared_ptr<BriefcaseConfig> FromJsonText(const std::string& text, std::string* error);

    const std::vector<std::shared_ptr<IBriefcaseInfo>>& Infos() const { return m_BriefcaseInfos; }
    // The info of that id; the first info (logged) for an id the config lacks; null without infos.
    const IBriefcaseInfo* GetBriefcaseInfo(const std::string& id) const;

private:
    void BuildMap() const;

    std::vector<std::shared_ptr<IBriefcaseInfo>> m_BriefcaseInfos;
    mutable std::optional<std::vector<std::pair<std::string, const IBriefcaseInfo*>>> m_InfosMap;
};
