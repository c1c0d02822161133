#pragma once
// The game's own view of the connection: polls the device's reachability about once a
// second and tells its listeners when the state changes. Starts as online, so the first
// change it can announce is going offline.
#include <memory>
#include <string>

#include "core/Controllers/Singleton.h"
#include "platform/engine/Event.h"

class InternetChecker final : public Kestrova::Singleton<InternetChecker> {
public:
    enum class CheckType { None = 0, Request = 1, AppData = 2 };

    static inline engine::Event<bool> OnChangeInternetConnectionState;
    static inline engine::Event<> OnChangeInternetConnectionStateSimple;
    static inline bool IsHaveInternetConnection = true;
    static inline bool isForcedSetValue = false;

    // The page test: a public page that carries `marker` within its first 80 characters.
    // Settings; with no page set the test answers offline.
    static inline std::string PageTestUrl;
    static inline std::string PageTestMarker;

    float timerToCheck = 1;
    float timer = 0;
    bool targetValue = false;  // the answer while forced

    // Polls once and returns the last known state. The page test (None, Request) answers in a
    // later frame: its result is applied when it arrives.
    static bool CheckHaveInternetConnection(CheckType checkType);
    void ForceSetValue() { isForcedSetValue = true; }
    void ClearForced() { isForcedSetValue = false; }

protected:
    void Update() override;

private:
    static void Apply(bool state);
    static void StartPageTest();
};
