#pragma once
// Builds the back walls of the active location, one per block of five shafts whose barrier
// is not yet opened, and keeps the wall of the current block sized to the shafts bought.
#include <array>
#include <memory>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Event.h"
#include "production/IBlockersState.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "production/Scenery/BackWall.h"
#include "production/Scenery/BackWallBigConfig.h"

class BackWallController final : public SoloController<BackWallController>,
                                 public ILocationChangeReciver,
                                 public MasterFSM::IControlEntity,
                                 public Hollin::Injectable {
public:
    static constexpr int MINES_IN_BLOCK = 5;
    static constexpr std::size_t kSlots = 6;

    // ---- set by the scene ----
    // The built-in asset is read when none is set.
    std::shared_ptr<const BackWallBigConfig> config;
    // The parent of each wall slot.
    std::array<engine::Ref<engine::GameObject>, kSlots> roots;

    void LocationChanged(const LocationKey& key) override;
    // Rebuilds the walls.
    void AfterLocationChanged(const LocationKey& key) override;
    // Makes the empty slots.
    MasterFSM::OperationStatus PreInit() override;
    // Init.
    MasterFSM::OperationStatus Initing() override;
    void Preload() { SetInstance(this); }

    // Builds the walls of the current location and follows new shafts and opened barriers.
    void Init();
    // Sizes the wall of the current block to the shafts bought in it.
    void ValidateLastWall();
    // Slot i is the wall of block i (shafts 5i + 1 to 5i + 5); a slot keeps a destroyed wall
    // until a new one replaces it.
    const std::vector<engine::Ref<BackWall>>& Walls() const { return walls; }

private:
    void BuildWalls(const LocationKey& key);
    void ListenBlockRemoved();
    const BackWallBigConfig* Config();

    std::vector<engine::Ref<BackWall>> walls;
    // Without shafts or barriers (a scene without them) every wall stands and none shrinks.
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<IBlockersState> m_Blockers{this};
    engine::Subscription m_MineAdded;
    engine::Subscription m_BlockRemoved;
};

HOLLIN_CLASS(BackWallController, .MonoController().Implements<ILocationChangeReciver, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 4500));
