#pragma once
// A booster's stock entry paired with its config, for the screens and the shop.
#include <memory>

#include "progression/Boosters/BoosterConfig.h"
#include "progression/Boosters/GeneralBoosterData.h"

struct BoosterDescription {
    std::shared_ptr<BoosterData> data;
    BoosterConfigPtr config;
    // In today's shop pool.
    bool daily_pool_flag = false;

    int ID() const { return config->id; }
    int Count() const { return data->count; }
    bool Obtained() const { return data->count > 0; }
    bool CanBuy() const { return data->count <= 0 && daily_pool_flag; }
};

using BoosterDescriptionPtr = std::shared_ptr<BoosterDescription>;
