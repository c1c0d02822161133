#pragma once
// The warehouse of the game scene as the scene asset would hold it: the controller with the
// two lanes between the lift and the market, the fountains, the coin template, the tap area
// and upgrade button, and the view pieces that the shipped warehouse view configs name.
#include "platform/engine/GameObject.h"
#include "production/Trade/TradeController.h"

class TradePrefab {
public:
    static constexpr const char* kView = "Trade/View";
    static constexpr const char* kTrolley = "Trade/Trolley";
    // The market's door, and how far the traders walk from there to the lift.
    static constexpr float kMarketX = 1.3f;
    static constexpr float kLaneLength = 2.7f;

    static TradeController* Build(engine::GameObject* parent = nullptr);
    // Registers the warehouse's view pieces (once).
    static void RegisterViews();
};
