/*
 * Gathers compile-time texts and one number; nothing here holds state or needs an object.
 */
#pragma once
// The analytics names of the passes, and the named constant of the soon-over rule.
#include <string>

struct BattlePassConstants {
    static constexpr const char* Start = "_start";
    static constexpr const char* Stage = "_stage";
    static constexpr const char* End = "_end";
    static constexpr const char* Try = "try";
    static constexpr const char* Lvl = "lvl";
    static constexpr const char* Gold = "gold";
    static constexpr const char* TotalLvl = "total_lvl";
    static constexpr const char* PassId = "pass_id";
    static constexpr const char* PassSkin = "pass_skin";
    // Differs from Stage by the underscore: "stage" against "_stage", so the two cannot stand in
    // for each other.
    static constexpr const char* StageKey = "stage";

    // The key and the default below belong together: the text names the constant, 2 is its
    // default.
    static constexpr const char* MinDaysRunSoonOverKey = "BattlePassMinDaysRunSoonOver";
    static constexpr int MinDaysRunSoonOverDefault = 2;
};
