/*
 * Keeps one wall per block that is still closed and ties it to the numbers of shafts and opened
 * barriers. PreInit sizes the slot list, which has to happen before Initing builds into it. Each
 * location switch then repeats the build through AfterLocationChanged. Between builds, a new shaft
 * resizes the wall of the current block, and an opened barrier hides the wall of the block just
 * opened. The count of opened barriers doubles as the index of the current wall.
 */
#include "production/Scenery/BackWallController.h"

#include "core/DebugExtension.h"
#include "production/IBlockersState.h"
#include "production/Locations.h"
#include "production/IMinesState.h"
#include "production/Views/ViewAssets.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

OperationStatus BackWallController::PreInit() {
    Preload();
    walls.assign(kSlots, nullptr);
    return MasterFSM::kDone;
}

OperationStatus BackWallController::Initing() {
    Init();
    return MasterFSM::kDone;
}

// Loaded on first use and held by the member, which keeps the returned plain pointer alive. A
// failed load leaves the member null, so the next call tries again.
const BackWallBigConfig* BackWallController::Config() {
    if (!config) config = ViewAssets::Load<BackWallBigConfig>(BackWallBigConfig::DefaultPath);
    return config.get();
}

void BackWallController::Init() {
    BuildWalls(Locations::Current());
    if (IMinesState* mines = m_Mines.Get()) m_MineAdded = mines->OnMineAdded().Subscribe([this](int) { ValidateLastWall(); });
    if (IBlockersState* blockers = m_Blockers.Get()) m_BlockRemoved = blockers->OnBlockRemoved().Subscribe([this] { ListenBlockRemoved(); });
}

void BackWallController::LocationChanged(const LocationKey&) {}

void BackWallController::AfterLocationChanged(const LocationKey& key) { BuildWalls(key); }

void BackWallController::BuildWalls(const LocationKey& key) {
    for (auto& wall : walls)
        if (auto* w = wall.Get()) engine::Object::Destroy(w->GetGameObject());
    const IBlockersState* blockers = m_Blockers.Get();
    int opened = blockers ? blockers->BlockersOpen() : 0;
    const BackWallBigConfig* wallsConfig = Config();
    // Without a config the list is empty, so each closed slot below logs its missing template and
    // stays null.
    auto templates = wallsConfig ? wallsConfig->GetWalls(key) : std::vector<std::shared_ptr<const WallTemplate>>{};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // Opened blocks get no wall: with 2 opened, slots 0 and 1 are skipped and 2 to 5 are
        // built.
        if (static_cast<int>(i) < opened) continue;
        if (i >= templates.size() || !templates[i]) {
            DebugExtension::LogError(*this, "no wall template " + std::to_string(i) + " for " + key.ToString());
            walls[i] = nullptr;
            continue;
        }
        engine::GameObject* root = i < roots.size() ? roots[i].Get() : nullptr;
        BackWall* wall = templates[i]->Build(root);
        wall->GetGameObject()->localScale = engine::Vector3::One();
        wall->GetGameObject()->localPosition = {};
        wall->Init();
        walls[i] = wall;
    }
    ValidateLastWall();
}

void BackWallController::ValidateLastWall() {
    if (walls.empty()) {
        DebugExtension::LogError(*this, "Walls is null or empty");
        return;
    }
    const IBlockersState* blockers = m_Blockers.Get();
    int opened = blockers ? blockers->BlockersOpen() : 0;
    if (opened >= static_cast<int>(walls.size())) {
        DebugExtension::LogError(*this, "Walls.Length <= opened");
        return;
    }
    const IMinesState* mines = m_Mines.Get();
    int n = mines ? mines->MinesCount() : 0;
    // A full block needs its own case, because the remainder alone would give 0. With 1 block
    // opened, 7 shafts give 2 and 10 shafts give 5, while 5 shafts give 0 as none is in the second
    // block yet.
    int completed = n == MINES_IN_BLOCK * opened + MINES_IN_BLOCK ? MINES_IN_BLOCK : n % MINES_IN_BLOCK;
    BackWall* wall = opened >= 0 ? walls[static_cast<std::size_t>(opened)].Get() : nullptr;
    if (!wall) {
        DebugExtension::LogError(*this, "no wall for block " + std::to_string(opened));
        return;
    }
    wall->SetSize(completed, true);
}

void BackWallController::ListenBlockRemoved() {
    const IBlockersState* blockers = m_Blockers.Get();
    // Counts on the opened barrier being included already: when the count goes from 0 to 1, slot 0
    // is hidden.
    int slot = (blockers ? blockers->BlockersOpen() : 0) - 1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= walls.size()) return;
    if (auto* wall = walls[static_cast<std::size_t>(slot)].Get()) wall->GetGameObject()->SetActive(false);
}
