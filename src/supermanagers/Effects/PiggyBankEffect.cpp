/*
 * Gathers miners' loads per shaft and turns them into one sale when a countdown ends. ActiveEffect
 * opens or resumes a bank, worker events add cargo to its record, StopCollecting swaps those
 * events for a timed estimate, and CountdownEnd either pays through ExplosionPiggyBank or leaves
 * the bank waiting for ChangeLocation. Callbacks that feed or end a bank carry its key instead of
 * its address and look it up again, since Drop may have erased it by then. The store keeps the
 * last record, so the save may be loaded before or after the effect is created.
 */
#include "supermanagers/Effects/PiggyBankEffect.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Workers/Worker.h"
#include "supermanagers/Effects/SuperManagerPigController.h"
#include "supermanagers/SuperManagersController.h"

using Utility::Datas::BigIntegerWrapper;

// ---------------------------------------------------------------- store

std::unique_ptr<Data> PiggyBankStore::GetSave() {
    // With a bank attached the record is refreshed from live amounts first; without one the last
    // loaded or saved record is handed out again, so saving before the effect exists loses
    // nothing.
    if (m_Bank) m_Loaded = m_Bank->Snapshot();
    return m_Loaded.Clone();
}

void PiggyBankStore::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<PiggyBanksData*>(data.get());
    // Only a record of another type is logged. Null data counts as an empty save, and both cases
    // leave an empty record.
    if (data && !record) DebugExtension::LogError(*this, std::string("not a piggy banks record: ") + data->RecordTypeName());
    m_Loaded = record ? *record : PiggyBanksData();
    // Restore adds to the live banks: a shaft that already has one keeps it, and its saved line is
    // skipped.
    if (m_Bank) m_Bank->Restore(m_Loaded);
}

void PiggyBankStore::AfterLocationChanged(const LocationKey& key) {
    if (m_Bank) m_Bank->ChangeLocation(key);
}

void PiggyBankStore::Attach(EffectPiggyBank* bank) { m_Bank = bank; }

// ---------------------------------------------------------------- bank

EffectPiggyBank::EffectPiggyBank(EffectServices services, PiggyBankStore* store) : EffectBase(m_Type), m_Services(services), m_Store(store) {
    // Attaching comes with an immediate restore, which covers a save that was loaded before this
    // effect was built. A later Load reaches the bank through the attached pointer.
    if (m_Store) {
        m_Store->Attach(this);
        Restore(m_Store->Loaded());
    }
}

EffectPiggyBank::~EffectPiggyBank() {
    *m_Alive = false;
    // Another effect may have attached itself to the store since; its pointer must stay.
    if (m_Store && m_Store->Attached() == this) m_Store->Attach(nullptr);
    for (auto& [key, bank] : m_Banks)
        if (bank->countdown) bank->countdown->Kill();
}

std::unique_ptr<IEffect> EffectPiggyBank::Create() {
    return std::make_unique<EffectPiggyBank>(EffectServices::FromContainer(), Hollin::Beans::Find<PiggyBankStore>());
}

// The hash codes identify a bank everywhere in this class, so they have to be distinct among
// locations and among the lines of one location.
EffectPiggyBank::Key EffectPiggyBank::KeyOf(const LocationKey& location, const LineKey& line) {
    return {location.GetHashCode(), line.GetHashCode()};
}

// Each bank is a heap object of its own, so the returned pointer survives insertions into the map
// and ends with Drop or with Make on the same key.
EffectPiggyBank::Bank* EffectPiggyBank::Find(const LocationKey& location, const LineKey& line) const {
    auto it = m_Banks.find(KeyOf(location, line));
    return it == m_Banks.end() ? nullptr : it->second.get();
}

EffectPiggyBank::Bank& EffectPiggyBank::Make(const LineKey& line, const LocationKey& location, std::shared_ptr<IActiveEffect> effect) {
    // The entry has to be added before GetLineData can fetch its record. The bank shares that
    // record, so amounts changed through it are the ones GetAmount reads.
    m_Data.AddData(line, location, std::move(effect));
    auto bank = std::make_unique<Bank>();
    bank->line = line;
    bank->location = location;
    bank->record = m_Data.GetLineData(line, location);
    auto& slot = m_Banks[KeyOf(location, line)];
    slot = std::move(bank);
    return *slot;
}

std::shared_ptr<BigIntegerWrapper> EffectPiggyBank::GetAmount(const LineKey& line, const LocationKey& location) const {
    return m_Data.GetValue(line, location);
}

bool EffectPiggyBank::IsCollecting(const LineKey& line, const LocationKey& location) const {
    Bank* bank = Find(location, line);
    return bank && bank->collecting;
}

float EffectPiggyBank::GetValue(const ::ActiveEffect& effect, const LineKey&) {
    if (!m_Services.world) return 0;
    return IsCollecting(effect.Owner(), m_Services.world->CurrentLocation()) ? -1.0f : 0.0f;
}

// Runs both at the start of an ability and on return to a location where it still runs. The
// manager must belong to the current location with an active timer and stand on a shaft, otherwise
// nothing is changed.
void EffectPiggyBank::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    if (!m_Services.world || !m_Services.superManagers) return;
    const LineKey line = effect->Owner();
    const LocationKey location = m_Services.world->CurrentLocation();
    auto manager = m_Services.superManagers->GetSuperManager(effect->ManagerId());
    if (!manager || manager->Data()->GetLocationKey() != location || manager->Data()->GetTimerState() != TimerState::Active)
        return DebugExtension::LogError(*this, "m_SuperManager is null");
    if (!m_Services.world->HasShaft(line)) return DebugExtension::LogError(*this, "the manager does not stand on a shaft");

    Bank* bank = Find(location, line);
    // Back at a location where the ability still runs: the bank and its countdown go on.
    if (!bank || !bank->countdown || !bank->countdown->IsActive()) {
        std::shared_ptr<IActiveEffect> entry = std::const_pointer_cast<::ActiveEffect>(effect);
        bank = &Make(line, location, entry);
        // The end is kept as a point in time, not a duration, so it can be saved: with 30 seconds
        // left on the manager's timer, the bank ends at now + 30 seconds.
        bank->end = Utils::Timer::TimeMaster::Now() + SecondsToSpan(manager->Data()->Timer().GetTimeLeft());
    }
    // A bank restored from a save carries manager id -1 until this line; from here on
    // ChangeLocation can check where its manager stands.
    bank->managerId = effect->ManagerId();
    bank->waiting = false;
    // The miners deliver in person again, so the estimated income must stop or each load would
    // count twice.
    bank->background.Stop();
    Subscribe(*bank);
    ListenViews(true);
    if (SuperManagerPigController* pig = GetSuperManagerPigController(location, line)) {
        pig->ActivatePig();
        pig->SetPigAmount(bank->record ? &bank->record->Data() : nullptr);
    }
    // The worker handlers ignore loads until this flag is set.
    bank->collecting = true;
    m_IsActiveEffect = true;
    StartCountdown(*bank);
}

// Views are cached per location and line. Only the current location gets a new cache entry, so a
// location that was never current yields null.
SuperManagerPigController* EffectPiggyBank::GetSuperManagerPigController(const LocationKey& location, const LineKey& line) {
    if (!m_Services.world || !m_Services.managers) return nullptr;
    if (location == m_Services.world->CurrentLocation()) m_MapManager.try_emplace(location);
    auto lines = m_MapManager.find(location);
    if (lines == m_MapManager.end()) return nullptr;
    auto cached = lines->second.find(line);
    if (cached == lines->second.end()) {
        auto* seat = dynamic_cast<ManagerSeat*>(m_Services.managers->GetManager(line));
        cached = lines->second.emplace(line, engine::Ref<Manager>(seat ? seat->View() : nullptr)).first;
    }
    Manager* view = cached->second.Get();
    ::Character* character = view ? view->Character() : nullptr;
    if (!character) {
        // An empty seat or a vanished view is not kept in the cache, so the next call asks the
        // manager controller again and finds a figure that has appeared since.
        lines->second.erase(cached);
        return nullptr;
    }
    return character->GetGameObject()->GetComponent<SuperManagerPigController>();
}

void EffectPiggyBank::ListenViews(bool on) {
    // Dropping the old subscription first means repeated activations still leave a single
    // listener.
    m_ViewsRefreshed = {};
    if (!on || !m_Services.managers) return;
    std::weak_ptr<bool> alive = m_Alive;
    m_ViewsRefreshed = m_Services.managers->CallbackUpdateViews.Subscribe([this, alive] {
        if (auto token = alive.lock(); token && *token) InitPig();
    });
}

// A redraw can replace the figures, so the pigs are switched on again and given the amounts from
// the records.
void EffectPiggyBank::InitPig() {
    if (!m_IsActiveEffect || !m_Services.world) return;
    const LocationKey current = m_Services.world->CurrentLocation();
    for (auto& [key, bank] : m_Banks) {
        if (!bank->collecting || bank->location != current) continue;
        if (SuperManagerPigController* pig = GetSuperManagerPigController(current, bank->line)) {
            pig->ActivatePig();
            pig->SetPigAmount(bank->record ? &bank->record->Data() : nullptr);
        }
    }
}

void EffectPiggyBank::Subscribe(Bank& bank) {
    // Subscribe runs again whenever the number of miners changes; without this clearing, the
    // earlier miners would pay in twice per cycle.
    bank.workers.clear();
    const Key key = KeyOf(bank.location, bank.line);
    for (Worker* worker : m_Services.world->ShaftWorkers(bank.line))
        if (worker)
            bank.workers.push_back(worker->OnCycleComplete().Subscribe([this, key](Worker& w) {
                auto it = m_Banks.find(key);
                if (it == m_Banks.end() || !it->second->collecting || !it->second->record) return;
                Bank& bank = *it->second;
                bank.record->Data() = bank.record->Data() + w.CargoAmount();
                // The load now belongs to the bank, and emptying the miner keeps it from being
                // delivered a second time. A bank of 100 and a load of 25 give 125 and an empty
                // miner.
                w.ResetCargo();
                if (SuperManagerPigController* pig = GetSuperManagerPigController(bank.location, bank.line)) pig->WorkPig(&bank.record->Data());
            }));
    // Miners hired during the ability feed the bank as well.
    if (engine::Event<>* changed = m_Services.world->ShaftWorkerCountChanged(bank.line)) {
        bank.countChanged = {};
        bank.countChanged = changed->Subscribe([this, key] {
            if (auto it = m_Banks.find(key); it != m_Banks.end() && it->second->collecting) Subscribe(*it->second);
        });
    }
}

void EffectPiggyBank::StartCountdown(Bank& bank) {
    if (bank.countdown && bank.countdown->IsActive()) return;
    // An end that has already passed gives a delay of 0 instead of a negative one: a bank restored
    // 40 seconds late computes -40 and is due at once.
    const float seconds = std::max(0.0f, static_cast<float>(SpanToSeconds(bank.end - Utils::Timer::TimeMaster::Now())));
    const Key key = KeyOf(bank.location, bank.line);
    std::weak_ptr<bool> alive = m_Alive;
    bank.countdown = tween::Tween::DelayedCall(seconds, [this, alive, key] {
        if (auto token = alive.lock(); token && *token) CountdownEnd(key);
    });
}

// Hands a bank over from real loads to an estimate. A bank that is not collecting gets no new
// estimate, so a second call leaves a running one alone.
void EffectPiggyBank::StopCollecting(Bank& bank) {
    // Still counting down: the bank fills at the shaft's rhythm until it pays out.
    if (bank.collecting && bank.countdown && bank.countdown->IsActive()) {
        const ShaftCycle cycle = m_Services.world ? m_Services.world->GetShaftCycle(bank.line) : ShaftCycle{};
        const float left = static_cast<float>(SpanToSeconds(bank.end - Utils::Timer::TimeMaster::Now()));
        if (cycle.workers <= 0)
            DebugExtension::LogError(*this, "m_Workers Count = 0");
        else if (cycle.period > 0 && left > 0) {
            // One step is what all miners bring in one cycle, fixed at the moment of leaving.
            // Three workers with 50 each and a period of 4 seconds add 150 every 4 seconds; with
            // 10 seconds left that makes two steps, 300 in all.
            const BigIntegerWrapper step = cycle.cargo * static_cast<double>(cycle.workers);
            const Key key = KeyOf(bank.location, bank.line);
            bank.background.Start(cycle.period, false, [this, key, step] {
                if (auto it = m_Banks.find(key); it != m_Banks.end() && it->second->record)
                    it->second->record->Data() = it->second->record->Data() + step;
            });
        }
    }
    bank.workers.clear();
    bank.countChanged = {};
    bank.collecting = false;
}

void EffectPiggyBank::DeactivateEffectOn(const ::ActiveEffect& effect, const std::string&) {
    if (!m_Services.world) return;
    if (Bank* bank = Find(m_Services.world->CurrentLocation(), effect.Owner())) StopCollecting(*bank);
    // Another shaft's bank may still be collecting, so the shared flag and the view listener go
    // only with the last one.
    m_IsActiveEffect = std::any_of(m_Banks.begin(), m_Banks.end(), [](const auto& b) { return b.second->collecting; });
    if (!m_IsActiveEffect) ListenViews(false);
}

void EffectPiggyBank::DeactivateEffect(const std::string&) {
    for (auto& [key, bank] : m_Banks) StopCollecting(*bank);
    m_IsActiveEffect = false;
    ListenViews(false);
}

void EffectPiggyBank::CountdownEnd(Key key) {
    auto it = m_Banks.find(key);
    if (it == m_Banks.end()) return;
    Bank& bank = *it->second;
    // The sale and the burst happen in front of the player. This call may erase the bank, so its
    // reference is not used afterwards.
    if (m_Services.world && m_Services.world->CurrentLocation() == bank.location) return ExplosionPiggyBank(key);
    // Away: the bank stops growing and waits for the player.
    bank.background.Stop();
    bank.waiting = true;
}

void EffectPiggyBank::ExplosionPiggyBank(Key key) {
    auto it = m_Banks.find(key);
    if (it == m_Banks.end()) return;
    Bank& bank = *it->second;
    if (bank.record && bank.record->Effect() && m_Services.world) {
        // The first value of the row is the multiplier: 200 in the bank at 1.5 sells for 300. An
        // empty row counts as 0 and sells nothing.
        const auto& value = bank.record->Effect()->Value();
        const float multiplier = value.empty() ? 0.0f : value.front();
        const BigIntegerWrapper amount = bank.record->Data() * static_cast<double>(multiplier);
        if (amount.Sign() > 0) m_Services.world->Sell(amount, bank.location);
    }
    // The pig bursts even when the bank held nothing.
    const LineKey line = bank.line;
    // Line and location are copied because Drop destroys the bank they live in, while the pig
    // still needs them.
    const LocationKey location = bank.location;
    Drop(key);
    if (SuperManagerPigController* pig = GetSuperManagerPigController(location, line)) pig->ExplosionPig(line);
}

void EffectPiggyBank::Drop(Key key) {
    auto it = m_Banks.find(key);
    if (it == m_Banks.end()) return;
    if (it->second->record) m_Data.RemoveData(it->second->record);
    // A countdown left running would find its bank by key and could end a newer bank of the same
    // shaft too early.
    if (it->second->countdown) it->second->countdown->Kill();
    m_Banks.erase(it);
}

void EffectPiggyBank::ChangeLocation(const LocationKey& location) {
    // The keys are gathered first because paying or dropping erases from the map, which would
    // invalidate the iterator of a direct loop.
    std::vector<Key> due;
    for (auto& [key, bank] : m_Banks)
        if (bank->waiting && bank->location == location) due.push_back(key);
    for (const Key& key : due) {
        Bank& bank = *m_Banks.at(key);
        auto manager = m_Services.superManagers && bank.managerId >= 0 ? m_Services.superManagers->GetSuperManager(bank.managerId) : nullptr;
        // With no known manager, as for a restored bank with id -1, the bank is paid. Only a
        // manager known to be at another location or line makes it forfeit its content.
        const bool stillThere = !manager || (manager->Data()->GetLocationKey() == location && manager->Data()->Line() == bank.line);
        if (stillThere) {
            if (SuperManagerPigController* pig = GetSuperManagerPigController(location, bank.line)) {
                pig->ActivatePig();
                pig->SetPigAmount(bank.record ? &bank.record->Data() : nullptr);
            }
            ExplosionPiggyBank(key);
        } else
            Drop(key);
    }
}

// Whether a bank was collecting or waiting is not recorded, nor is its manager; the end time is
// enough for Restore to bring it to the right state.
PiggyBanksData EffectPiggyBank::Snapshot() const {
    PiggyBanksData data;
    for (const auto& [key, bank] : m_Banks) {
        if (!bank->record) continue;
        PiggyBankSavedLine line;
        line.m_Line = bank->line;
        line.m_Location = bank->location;
        // The copy keeps the saved amount apart from the live one, which goes on growing.
        line.m_Amount = bank->record->Data().Copy();
        const auto* value = bank->record->Effect() ? &bank->record->Effect()->Value() : nullptr;
        line.m_Multiplier = value && !value->empty() ? value->front() : 0.0f;
        line.m_End.SetData(bank->end);
        data.m_Lines.push_back(std::move(line));
    }
    return data;
}

void EffectPiggyBank::Restore(const PiggyBanksData& data) {
    for (const PiggyBankSavedLine& saved : data.m_Lines) {
        if (Find(saved.m_Location, saved.m_Line)) continue;
        // The saved multiplier becomes a one-value row, so the pay-out reads it just as it reads a
        // row from the table.
        auto entry = std::make_shared<::ActiveEffect>(TypeEffect(), TypeEffect(), EffectValueRow{saved.m_Multiplier}, this, saved.m_Line, -1);
        Bank& bank = Make(saved.m_Line, saved.m_Location, entry);
        bank.record->Data() = saved.m_Amount.Copy();
        bank.end = saved.m_End.Data();
        // If the end passed while the game was closed, the countdown fires with no delay, and
        // CountdownEnd then pays or waits depending on the current location.
        StartCountdown(bank);
    }
}
