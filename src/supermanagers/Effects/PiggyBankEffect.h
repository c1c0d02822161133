#pragma once
// The piggy bank: while a shaft super manager's ability runs, its miners pour their loads into
// a bank instead of the shaft's container. When the ability's time is over the bank pays its
// content × Value[0] (and the location's active income bonus) at its location; away from it,
// the bank keeps filling at the shaft's nominal rate and pays when the player comes back.
//
// Each shaft has a bank of its own, so two piggy-bank managers at one location each collect
// their own miners' loads. A shaft without a collecting bank keeps its loads. The banks are
// saved with their amounts and pay-out times, so a restart loses none. The pig above the
// manager (SuperManagerPigController) shows each bank of the location the player is on: it
// fills with every load and bursts into coins at the pay-out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "production/ILocationChangeReciver.h"
#include "production/Managers/PiggyBankEffectHandlerData.h"
#include "supermanagers/Effects/EffectBase.h"
#include "supermanagers/Effects/PiggyBankData.h"
#include "supermanagers/Effects/RepeatingCall.h"
#include "supermanagers/Effects/BehaviourEffects.h"

class Worker;
class EffectPiggyBank;
class Manager;
class SuperManagerPigController;

// Keeps the banks' record for the save system and tells the bank of location switches; the
// bank itself lives with the effect engine.
class PiggyBankStore final : public IDataController, public ILocationChangeReciver {
public:
    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "PiggyBankStore"; }
    std::string RecordTypeName() const override { return PiggyBanksData().RecordTypeName(); }
    void LocationChanged(const LocationKey&) override {}
    void AfterLocationChanged(const LocationKey& key) override;

    // The bank takes over the loaded record; null lets go.
    void Attach(EffectPiggyBank* bank);
    const EffectPiggyBank* Attached() const { return m_Bank; }
    const PiggyBanksData& Loaded() const { return m_Loaded; }

private:
    PiggyBanksData m_Loaded;
    EffectPiggyBank* m_Bank = nullptr;
};

HOLLIN_CLASS(PiggyBankStore, .Controller().Implements<IDataController, ILocationChangeReciver>());

class EffectPiggyBank final : public EffectBase {
public:
    static constexpr EffectType m_Type = EffectType::PiggyBank;

    EffectPiggyBank(EffectServices services, PiggyBankStore* store);
    ~EffectPiggyBank() override;
    static std::unique_ptr<IEffect> Create();

    // −1 on a shaft whose bank collects now, else 0.
    float GetValue(const ::ActiveEffect& effect, const LineKey& line) override;
    void ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) override;
    void DeactivateEffect(const std::string& reason) override;
    void DeactivateEffectOn(const ::ActiveEffect& effect, const std::string& reason) override;

    // The player arrived at `location`: banks that paid out away from it pay now, or are
    // dropped when their manager no longer stands there.
    void ChangeLocation(const LocationKey& location);
    PiggyBanksData Snapshot() const;
    void Restore(const PiggyBanksData& data);

    const PiggyBankEffectHandlerData& Data() const { return m_Data; }
    // The bank's amount; null without a bank.
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> GetAmount(const LineKey& line, const LocationKey& location) const;
    bool IsCollecting(const LineKey& line, const LocationKey& location) const;
    // The pig above the manager of `line` at `location`; none away from the location, on an
    // empty seat or a figure without a pig.
    SuperManagerPigController* GetSuperManagerPigController(const LocationKey& location, const LineKey& line);

private:
    struct Bank {
        LineKey line;
        LocationKey location;
        int managerId = -1;
        std::shared_ptr<PiggyBankLineData> record;
        bool collecting = false;
        bool waiting = false;
        DateTime end{};
        tween::TweenPtr countdown;
        RepeatingCall background;
        std::vector<engine::Subscription> workers;
        engine::Subscription countChanged;
    };
    using Key = std::pair<int, int>;  // location, line
    static Key KeyOf(const LocationKey& location, const LineKey& line);
    Bank* Find(const LocationKey& location, const LineKey& line) const;
    Bank& Make(const LineKey& line, const LocationKey& location, std::shared_ptr<IActiveEffect> effect);
    void Subscribe(Bank& bank);
    void StopCollecting(Bank& bank);
    void StartCountdown(Bank& bank);
    void CountdownEnd(Key key);
    void ExplosionPiggyBank(Key key);
    void Drop(Key key);
    // Shows every collecting bank of this location on its pig, after the seats were redrawn.
    void InitPig();
    void ListenViews(bool on);

    EffectServices m_Services;
    PiggyBankStore* m_Store;
    PiggyBankEffectHandlerData m_Data;
    std::map<Key, std::unique_ptr<Bank>> m_Banks;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::map<LocationKey, std::map<LineKey, engine::Ref<Manager>>> m_MapManager;
    engine::Subscription m_ViewsRefreshed;
};

SUPER_MANAGER_EFFECT_CREATOR(EffectPiggyBank);
