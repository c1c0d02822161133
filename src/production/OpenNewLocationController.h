#pragma once
// Remembers the locations the player has bought but not yet entered, and shows the
// new-location window the first time the player enters one of them. Continents get no window.
#include <memory>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "production/ContinentConstants.h"
#include "production/ILocationChangeReciver.h"
#include "production/IOpenLocationWindow.h"
#include "production/OpenNewLocationData.h"

namespace CoreGameplay::Mine {

class OpenNewLocationController final : public engine::Component,
                                        public MasterFSM::IControlEntity,
                                        public IDataController,
                                        public ILocationChangeReciver {
public:
    OpenNewLocationController();

    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    // Keeps an OpenNewLocationData; anything else (or nothing) starts an empty list.
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "CoreGameplay.Mine.OpenNewLocationController"; }
    std::string RecordTypeName() const override { return OpenNewLocationData().RecordTypeName(); }

    // Called when a location is bought: its window is due at the first visit.
    void ShowNewLocationWindow(const LocationKey& key);
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    // The window, as the scene sets it.
    void SetNewLocationWindow(IOpenLocationWindow* window) { m_NewLocationWindow = window; }
    const OpenNewLocationData& GetData() const { return *m_Data; }

private:
    std::unique_ptr<OpenNewLocationData> m_Data;
    ContinentConstants m_ContinentConstants;
    IOpenLocationWindow* m_NewLocationWindow = nullptr;
};

HOLLIN_CLASS(OpenNewLocationController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver>().Stage("GameScenePhase2", 7400));

}  // namespace CoreGameplay::Mine
