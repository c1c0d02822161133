#pragma once
// The passive boosts of the super managers standing on lines, summed by kind for production
// whenever it computes a quantity: nothing is cached, so placing, removing, starring and
// changing location count from the next read. Also keeps the island-wide productivity effect
// that a running super-manager effect registers for its island.
#include <map>
#include <memory>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "production/Managers/IActiveEffect.h"
#include "production/Interfaces/IPassiveBoostController.h"

class SuperManager;
class SuperManagersController;

class PassiveBoostController final : public SoloController<PassiveBoostController>,
                                     public MasterFSM::IControlEntity,
                                     public IPassiveBoostController {
public:
    MasterFSM::OperationStatus PreInit() override;

    float GetBoostIncrement(ProdParamType type, const LineKey& line) const override;
    float GetBoostAtLocation(PassiveBoostType type, const LocationKey& location) const override;
    float GetBoostAtLocation(PassiveBoostType type, const LineKey& line, const LocationKey& location) const override;
    // (1 + the island's summed boosts) times the first value of the island's running effect.
    float GetBoostAtIsland(PassiveBoostType type, Island island) const override;

    // One effect per island: a second one for the same island replaces the first, so the
    // island never counts an effect that has ended.
    void ActivateIncreaseProductivityAtIsland(std::shared_ptr<const IActiveEffect> effect, Island island);
    void DeactivateIncreaseProductivityAtIsland(Island island);

    static bool CheckLocation(const SuperManager& superManager, const LocationKey& location);
    static bool CheckIsland(const SuperManager& superManager, Island island);

    // The managers read; the scene's controller when none was given.
    void SetManagers(SuperManagersController* managers) { m_Managers = managers; }

private:
    template <typename Predicate>
    float Sum(PassiveBoostType type, Predicate&& counts) const;
    const SuperManagersController* Managers() const;

    std::map<Island, std::shared_ptr<const IActiveEffect>> m_MapIncreaseEffects;
    SuperManagersController* m_Managers = nullptr;
};

HOLLIN_CLASS(PassiveBoostController,
             .MonoController().Implements<MasterFSM::IControlEntity, IPassiveBoostController>().Stage("GameScenePhase2", 4300));
