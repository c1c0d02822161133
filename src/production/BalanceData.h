#pragma once
// The level tables that replace the built-in ones at start, as the remote balance delivered them.
#include <vector>

#include "data/Data.h"
#include "production/ProdInfo.h"
#include "production/ProductionBalance.h"

struct BalanceData final : Data {
    bool NeedDoUpdateBalance = false;
    std::vector<ProdInfo> LiftInfos;
    std::vector<ProdInfo> TradeInfos;
    // Entry i is shaft i.
    std::vector<ProductionBalance> MineInfos;

    BalanceData() { SetDefault(); }
    Data& SetDefault() override {
        NeedDoUpdateBalance = false;
        LiftInfos.clear();
        TradeInfos.clear();
        MineInfos.clear();
        return *this;
    }
    DATA_RECORD(BalanceData, "BalanceData", NeedDoUpdateBalance, LiftInfos, TradeInfos, MineInfos)
};
REGISTER_DATA_RECORD(BalanceData);
