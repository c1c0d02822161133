#pragma once
// Serves the "LocationsBalance" factors to the production parameters of the lines: the
// production factor for walking, mining, cargo and workers, the cost factor for upgrade
// costs, once the location has the row's number of shafts.
#include <functional>
#include <map>
#include <memory>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/BalanceSettings/Config/LocationsBalanceConfig.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/IActiveMinesCounter.h"

namespace CoreGameplay::BalanceSettings {

class LocationsBalanceHolder final : public SoloController<LocationsBalanceHolder>,
                                     public ILocationsBalanceHolder,
                                     public MasterFSM::IControlEntity,
                                     public Hollin::Injectable {
public:
    LocationsBalanceHolder();

    double GetMultiplier(ProdParamType type, int level, const LineKey& line, const LocationKey& location) const override;
    double GetMultiplier(ProdParamType type, int level, const LineKey& line) const override;

    // Null leaves every multiplier at 1.
    void SetBalanceConfig(std::shared_ptr<const Config::LocationsBalanceConfig> config) { m_BalanceConfig = std::move(config); }
    // The mines controller registers itself here; without it every location counts as having no shafts.
    void SetMinesController(const IActiveMinesCounter* mines) { m_MinesController = mines; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    using Converter = std::function<double(const Config::LocationBalanceConfig&)>;

    void Init();

    std::shared_ptr<const Config::LocationsBalanceConfig> m_BalanceConfig;
    std::map<ProdParamType, Converter> m_ConvertersMap;
    const IActiveMinesCounter* m_MinesController = nullptr;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigProvider{this};
};

HOLLIN_CLASS(LocationsBalanceHolder, .MonoController().Implements<ILocationsBalanceHolder, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3200));

}  // namespace CoreGameplay::BalanceSettings
