/*
 * Holds the balance record and copies its level tables into the line configs. Load and
 * UpdateBalance share the same two steps: LoadBalance may first refill the record from
 * LoaderBalance, then Setbalance applies it. The order matters, because Setbalance reads only
 * m_Data.
 */
#include "production/BalanceController.h"

#include "core/DebugExtension.h"
#include "production/LoaderBalance.h"

using MasterFSM::Operation;

// Starts with a default record so that Data and GetSave can dereference m_Data before any Load.
BalanceController::BalanceController() : m_Data(std::make_unique<BalanceData>()) {}

MasterFSM::OperationStatus BalanceController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

void BalanceController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<BalanceData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership must leave data before m_Data takes the same object, or both would delete it.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<BalanceData>();
    }
    // The loader's tables replace the record just loaded, so they win over saved ones.
    // LoaderBalance must have its instance by now.
    if (LoaderBalance::Instance()->NeedLoadBalance) LoadBalance();
    Setbalance();
}

void BalanceController::UpdateBalance() {
    LoadBalance();
    Setbalance();
}

void BalanceController::LoadBalance() {
    auto* loader = LoaderBalance::Instance();
    auto record = std::make_unique<BalanceData>();
    record->LiftInfos = loader->LiftInfo;
    record->TradeInfos = loader->TradeInfo;
    record->MineInfos = loader->MainesInfo;
    m_Data = std::move(record);
}

void BalanceController::Setbalance() {
    if (!allProductionLineConfig) return;
    auto apply = [this](ProductionLineConfigOld* config, const std::vector<ProdInfo>& rows, const LineKey& line) {
        // An empty table means no override, so the line keeps its present levels and a missing
        // config is not reported.
        if (rows.empty()) return;
        if (!config) {
            DebugExtension::LogError(*this, "no line config " + line.ToString() + " for the stored balance");
            return;
        }
        config->SetInfos(rows);
    };
    apply(allProductionLineConfig->LiftLineConfig(), m_Data->LiftInfos, LineKey::Lift());
    apply(allProductionLineConfig->TradeLineConfig(), m_Data->TradeInfos, LineKey::Trade());
    // The list position is the mine id. With three entries of which the second is empty, mines 0
    // and 2 are changed and mine 1 is left alone.
    for (std::size_t i = 0; i < m_Data->MineInfos.size(); ++i) {
        auto line = LineKey::Mine(static_cast<int>(i));
        apply(allProductionLineConfig->MineLineConfigById(line.id), m_Data->MineInfos[i].prodInfo, line);
    }
}
