#pragma once
// The object trees of the jackpot: its mole button on the mine screen, the plain and the rob
// party's offer windows, the reward window and the rob party's announcement.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class JackpotButton;
class JackpotWindow;
class JackpotRobPartyWindow;
class JackpotRewardWindow;
class JackpotRobPartyStartWindow;

class JackpotScreensPrefab {
public:
    struct Screens {
        JackpotButton* button = nullptr;
        JackpotWindow* window = nullptr;
        JackpotRobPartyWindow* robPartyWindow = nullptr;
        JackpotRewardWindow* rewardWindow = nullptr;
        JackpotRobPartyStartWindow* robPartyStartWindow = nullptr;
        // Where the coins of a reward start: the reward window's coin.
        engine::GameObject* coinsStart = nullptr;
    };

    // The button is hidden until the jackpot shows it.
    static JackpotButton* BuildButton(engine::GameObject* hudCanvas);
    static engine::GameObject* BuildJackpotWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRobPartyWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRewardWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRobPartyStartWindow(engine::GameObject* parent);
    static Screens Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
};

WINDOW_PREFAB(JackpotWindow, "JackpotWindow", JackpotScreensPrefab::BuildJackpotWindow);
WINDOW_PREFAB(JackpotRobPartyWindow, "JackpotRobPartyWindow", JackpotScreensPrefab::BuildRobPartyWindow);
WINDOW_PREFAB(JackpotRewardWindow, "JackpotRewardWindow", JackpotScreensPrefab::BuildRewardWindow);
WINDOW_PREFAB(JackpotRobPartyStartWindow, "JackpotRobPartyStartWindow", JackpotScreensPrefab::BuildRobPartyStartWindow);
