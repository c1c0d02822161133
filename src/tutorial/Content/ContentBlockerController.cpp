/*
 * Turns the loaded record and the gate configs into conditions and blockers, then starts them in
 * Init. Load takes the record and builds at once; Init builds only if that has not happened yet.
 * The conditions are owned here, and the blockers hold plain pointers to them and to the record.
 */
#include "tutorial/Content/ContentBlockerController.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "production/IMinesState.h"
#include "progression/Cards/CardsController.h"
#include "tutorial/Content/Conditions/CardCondition.h"
#include "tutorial/Content/Conditions/InstantCollectionCondition.h"
#include "tutorial/Content/Conditions/ResearchCondition.h"
#include "tutorial/Content/Conditions/ShaftCondition.h"
#include "tutorial/Content/IResearchWindowLocker.h"
#include "world/Locations/LocationsController.h"

namespace Content {

void ContentBlockerController::Load(std::unique_ptr<Data> data) {
    // Ownership moves only when the cast succeeds, and release comes before reset so that the
    // record has one owner. A null record or one of another type gives way to an empty one, in
    // which no gate counts as met.
    if (auto* typed = dynamic_cast<ContentBlockerData*>(data.get())) {
        data.release();
        _data.reset(typed);
    } else {
        _data = std::make_unique<ContentBlockerData>();
    }
    Build();
}

void ContentBlockerController::Build() {
    m_Built = true;
    _blockers.clear();
    _conditions.clear();
    if (_configs.size() < kConfigsRead) {
        DebugExtension::LogError(*this, "fewer than four gate configs: the gates stay as they are");
        return;
    }
    auto met = [this](std::size_t entry) {
        const Save* save = _data->GetSave(_configs[entry].ID());
        return save && save->ConditionState;
    };
    auto* mines = m_Mines.Get();
    auto* cards = CardsController::Instance();
    auto* locations = LocationsController::Instance();
    struct Gate {
        std::unique_ptr<Conditions::ICondition> condition;
        std::size_t entry;
    };
    // Shaft indices count from 0, so 5 means the sixth shaft: the condition is met at a
    // MinesCount() of 6, since 6 > 5. `entry` picks the config, and entry 1 serves two gates.
    Gate gates[] = {
        {std::make_unique<Conditions::ShaftCondition>(met(0), 5, mines), 0},
        {std::make_unique<Conditions::ShaftCondition>(met(1), 7, mines), 1},
        // The eighth shaft and the first card open the same content.
        {std::make_unique<Conditions::CardCondition>(met(1), cards ? std::function<bool()>([cards] { return cards->CheckGetCards(); }) : nullptr,
                                                     cards ? &cards->OnCardsAdded() : nullptr),
         1},
        {std::make_unique<Conditions::ResearchCondition>(met(2)), 2},
        {std::make_unique<Conditions::InstantCollectionCondition>(
             met(3), locations ? std::function<bool(const LocationKey&)>([locations](const LocationKey& key) { return locations->IsLocationOpen(key); }) : nullptr,
             locations ? &locations->OnLocationBuy() : nullptr, LocationKey{Island::Island1, Location::Location2}),
         3},
    };
    for (Gate& gate : gates) {
        const ContentBlockerConfig& config = _configs[gate.entry];
        _blockers.push_back(std::make_unique<ContentBlocker>(config.ID(), gate.condition.get(), config.Unfinished(), config.Completed(), _data.get()));
        _conditions.push_back(std::move(gate.condition));
    }
    if (_researchLocker) {
        _researchLocker->Init();
        // Index 3 is the research gate's place in `gates`, not its config entry, which is 2.
        // Reordering the array shifts it, for ResearchCondition() as well.
        _researchLocker->ExecuteOnSuccessfulPurchase(_conditions[3].get());
    }
}

void ContentBlockerController::Init() {
    if (!m_Built) Build();
    for (const auto& blocker : _blockers) blocker->Initialize();
}

}  // namespace Content
