#pragma once
// The developer screens' stand-alone cheat buttons: each sits on its own control, wires its
// button when it starts and lets go of it when destroyed.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/Dev/DevInputField.h"

// The base: a button and one action on it.
class CheatButton : public engine::Component {
public:
    engine::Ref<ui::Button> m_Button;
    virtual void OnClick() = 0;

protected:
    void Start() override;
    void OnDestroy() override { m_Click = {}; }

private:
    engine::Subscription m_Click;
};

// 100 briefcase tokens of each rarity.
class BriefcaseFragmentsCheatButton final : public CheatButton {
public:
    void OnClick() override;
};

// 30 fragments of the super manager whose id is typed in the field.
class SuperManagerFragmentCheatButton final : public CheatButton {
public:
    static constexpr int Count = 30;
    engine::Ref<DevInputField> m_InputField;
    void OnClick() override;
    // A decimal integer and nothing else, else none.
    static std::optional<int> ParseId(const std::string& text);
};

// Every location open, then every continent mine.
class OpenAllLocationButton final : public CheatButton {
public:
    void OnClick() override;
};

// The interstitial policy on or off, whatever the toggle shows; the toggle then shows it.
class InterstitialTestToggle final : public engine::Component {
public:
    engine::Ref<ui::Toggle> m_Toggle;
    void OnToggle();

protected:
    void OnEnable() override;
    // The toggle may be set after the component was added.
    void Start() override { OnEnable(); }
    void OnDestroy() override { m_Change = {}; }

private:
    void ShowState();
    engine::Subscription m_Change;
};

// Every achievement to the next level of the cycle -1, 0 ... 4.
class TestAchievementButton final : public CheatButton {
public:
    static constexpr int m_MaxLevel = 4;
    int m_Level = 0;
    void OnClick() override;
};

// Minutes more of playtime for the ad policies.
class PlaytimeTestButton final : public CheatButton {
public:
    int m_AddMinutes = 30;
    void OnClick() override;
};

// The figures' walk test on the mine: the first press puts a stage of worker figures (built
// from their templates) above the panel and makes every figure walk; the next takes it away.
class WalkAllFiguresButton final : public CheatButton {
public:
    static constexpr const char* kFigures[] = {"Characters/Miners/Card1", "Characters/Miners/Card2"};
    void OnClick() override;
    int Walked() const { return m_Walked; }
    engine::GameObject* Stage() const { return m_Stage.Get(); }

protected:
    void OnDestroy() override;

private:
    int m_Walked = 0;
    engine::Ref<engine::GameObject> m_Stage;
};

// The ad test page of the developer panel: asks the ad service itself for an interstitial or a
// rewarded video, past every policy and ticket, and shows while it is open whether each unit
// is loaded, so a tester sees the network's fill before pressing.
class TestAdsPanel final : public engine::Component {
public:
    static constexpr const char* kInterstitialReady = "Interstitial ready:{0}";
    static constexpr const char* kRewardReady = "Reward ready:{0}";
    // The placement the requests name, so the network's log tells them from the game's own.
    static constexpr const char* kPlacement = "TestAdsPanel";
    static constexpr const char* kCompleteLine = "Reward_Complite";

    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<ui::Button> m_OpenButton;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_InterstitialButton;
    engine::Ref<ui::Button> m_RewardedButton;
    engine::Ref<ui::Text> m_InterstitialText;
    engine::Ref<ui::Text> m_RewardText;

    // The open button is a switch: it shows the page, or hides it when it is up.
    void Open();
    void Close();
    void ShowInterstitial();
    void ShowRewarded();
    void RefreshTexts();

protected:
    void Start() override;
    // The readiness changes on the network's own frames, so the texts are read every frame.
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Subscription> m_Clicks;
};
