/*
 * Groups settings by service as plain data. A default-made preset has type Quenor, every switch
 * off and every id empty. The group accessors return references into the preset, so those must not
 * outlive it.
 */
#pragma once
// A build preset of the outside services' switches and ids.
#include <string>

// Explicit numbers keep each value unchanged if the entries are reordered.
enum class PresetType { Quenor = 0, Android = 1, AndroidDebug = 2, Ios = 3, IosDebug = 4 };

struct AdsKeys {
    bool Enabled = false;
    std::string AppID;
    std::string RewardUnit;
    std::string InterstitioalUnit;
    bool DebugAds = false;
};
struct AnalyticKeys {
    bool Enabled = false;
};
struct InappKeys {
    bool Enabled = false;
    bool Test = false;
};
struct NotifikationKeys {
    bool Enabled = false;
    bool Test = false;
};

struct KeysPreset {
    PresetType type = PresetType::Quenor;
    AdsKeys ads;
    AnalyticKeys analytic;
    InappKeys inapp;
    NotifikationKeys notfications;

    PresetType Type() const { return type; }
    const AdsKeys& Ads() const { return ads; }
    const AnalyticKeys& Analytic() const { return analytic; }
    const InappKeys& Inapp() const { return inapp; }
    const NotifikationKeys& Notfications() const { return notfications; }
};
