#pragma once
// The event mine's own buildings: for each theme a market stall as the warehouse and a winch
// house in its colours on the lift, the view pieces that the event island's view configs
// ("trades/trade_event_<theme>", "lifts/lift_event_<theme>") name. Each piece is the plain
// warehouse or lift head with the theme's picture.
#include <string>
#include <vector>

class EventMineBuildings {
public:
    // The themes that have buildings of their own, as their sprites are named.
    static const std::vector<std::string>& Themes();
    // "EventMine/Trade/<theme>" and "EventMine/Lift/<theme>".
    static std::string TradeView(const std::string& theme) { return "EventMine/Trade/" + theme; }
    static std::string LiftView(const std::string& theme) { return "EventMine/Lift/" + theme; }
    // Registers the pieces of every theme (once).
    static void RegisterViews();
};
