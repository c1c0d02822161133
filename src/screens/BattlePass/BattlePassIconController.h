#pragma once
// The HUD pieces of the running passes: a banner per pass in the HUD's banner slider, with the
// pass's remaining time, and for the booster pass an extra icon made from its skin's template.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Services/IBattlePassIconController.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "screens/BattlePass/BattlePassBoosterIcon.h"
#include "ui/Hud/IButtonSlider.h"

class BattlePassSkin;

// Makes and removes the extra icon of one pass.
class IBattlePassIconSpawner {
public:
    virtual ~IBattlePassIconSpawner() = default;
    virtual IBattlePassIcon* BattlePassIcon() const = 0;
    virtual std::string ID() const = 0;
    virtual void StartBattlePass(const std::string& iconAsset, engine::GameObject* parent) = 0;
    virtual void UpdateState(const std::map<std::string, IBattlePassIcon::Value>& valuesMap) = 0;
    virtual void OffBattlePass() = 0;
};

class IBattlePassIconSpawnerCreator {
public:
    virtual ~IBattlePassIconSpawnerCreator() = default;
    virtual std::string ID() const = 0;
    virtual IBattlePassIconSpawner* GetSpawner() = 0;
};

class BoosterBattlePassIconSpawner final : public IBattlePassIconSpawner {
public:
    IBattlePassIcon* BattlePassIcon() const override { return m_Icon.Get(); }
    std::string ID() const override { return "booster_pass"; }
    void StartBattlePass(const std::string& iconAsset, engine::GameObject* parent) override;
    void UpdateState(const std::map<std::string, IBattlePassIcon::Value>&) override {}
    void OffBattlePass() override;
    BattlePassBoosterIcon* Icon() const { return m_Icon.Get(); }

private:
    engine::Ref<BattlePassBoosterIcon> m_Icon;
};

class BoosterBattlePassIconSpawnerCreator final : public IBattlePassIconSpawnerCreator {
public:
    std::string ID() const override { return "booster_pass"; }
    IBattlePassIconSpawner* GetSpawner() override { return &m_Spawner; }

private:
    BoosterBattlePassIconSpawner m_Spawner;
};

class BattlePassIconController final : public IBattlePassIconController, public Hollin::Injectable {
public:
    BattlePassIconController();
    void Init(IButtonSlider* buttonSlider) { m_ButtonSlider = buttonSlider; }
    // Tests: the skins, countdowns and HUD of their own.
    void SetSources(std::function<BattlePassSkin*(const std::string&)> skins, IBattlePassTimeController* timer, engine::GameObject* hud) {
        m_Skins = std::move(skins), m_TimerGiven = timer, m_Hud = hud;
    }

    void StartBattlePass(const std::string& index, std::function<void()> onClick) override;
    void UpdateState(const std::string& index, const std::map<std::string, IBattlePassIcon::Value>& valuesMap);
    void OffBattlePass(const std::string& index) override;
    IBattlePassIconSpawner* Spawner(const std::string& index) const;

private:
    IButtonSlider* Slider() const { return m_ButtonSlider ? m_ButtonSlider : m_Slider.Get(); }
    BattlePassSkin* Skin(const std::string& index) const;
    IBattlePassTimeController* Timer() const { return m_TimerGiven ? m_TimerGiven : m_TimeController.Get(); }
    engine::GameObject* Hud() const;

    Hollin::Inject<IBattlePassTimeController> m_TimeController{this};
    // The HUD's banners and the passes' skins; each reads as none in a scene without it.
    Hollin::InjectOptional<IButtonSlider> m_Slider{this};
    Hollin::InjectOptional<IBattlePassViewManager> m_Views{this};
    // Given by Init in place of the HUD's.
    IButtonSlider* m_ButtonSlider = nullptr;
    std::function<BattlePassSkin*(const std::string&)> m_Skins;
    IBattlePassTimeController* m_TimerGiven = nullptr;
    engine::GameObject* m_Hud = nullptr;
    std::vector<std::unique_ptr<IBattlePassIconSpawnerCreator>> m_Creators;
    std::map<std::string, IBattlePassIconSpawner*> m_Spawners;
};
