#pragma once
// The continent progress slider: the rows of "ContinentRewards" form a ladder, row n costing
// gems of one colour and paying one reward. The slider shows the gems held against the
// current row's price; its button buys the row, and the ladder moves on.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "continents/ContinentRewardsConfig.h"
#include "continents/ContinentSliderData.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/Views/RewardView.h"

class ContinentCurrencyController;
class IRewardCollectorsContainer;

// What the slider widget draws; built anew per showing.
struct SliderSettings {
    float SliderValue = 0;
    Utility::Datas::BigIntegerWrapper CurrentAmountValue;
    Utility::Datas::BigIntegerWrapper TargetAmountValue;
    bool IsActive = false;
    std::optional<::RewardView> RewardView;
    std::shared_ptr<IReward> Reward;
    std::string CurrencyIcon;
    std::function<void()> OnGetReward;
    std::function<void()> OnBack;
};

class ISuperManagerSlider {
public:
    virtual ~ISuperManagerSlider() = default;
    virtual void SetSettings(const SliderSettings* settings) = 0;
};

// Owns the count of ladder rows already paid out.
class ContinentSliderDataController final : public SoloController<ContinentSliderDataController>,
                                            public MasterFSM::IControlEntity,
                                            public IDataController {
public:
    ContinentSliderDataController();
    ContinentSliderData& Data() { return *m_Data; }
    const ContinentSliderData& Data() const { return *m_Data; }

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "CoreGameplay.Manager.ContinentTasks.ContinentSliderDataController"; }
    std::string RecordTypeName() const override { return ContinentSliderData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

private:
    std::unique_ptr<ContinentSliderData> m_Data;
};

HOLLIN_CLASS(ContinentSliderDataController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", 5700));

class ContinentSliderController {
public:
    struct Services {
        std::shared_ptr<const ContinentRewardsConfigs> ladder;
        ContinentCurrencyController* gems = nullptr;
        ContinentSliderDataController* data = nullptr;
        IRewardCollectorsContainer* collectors = nullptr;
        std::function<std::shared_ptr<IReward>(const RewardConfig&)> configureReward;
        std::function<std::optional<RewardView>(const IReward&)> configureView;
        // The general reward window with the paid-out reward.
        std::function<void(const RewardView&)> showRewardWindow;
    };

    // Later calls do nothing. A missing ladder is logged; the slider then stays at its end.
    void Init(const Services& services);
    bool IsInited() const { return m_Inited; }

    void Show(ISuperManagerSlider* slider);
    void UpdateSlider() { Show(m_LastSuperManagerSlider); }
    void GetReward();

    SliderSettings Configure(std::function<void()> onGetReward, std::function<void()> onBack, const ContinentRewardsConfig& row) const;
    SliderSettings Configure() const;
    const SliderSettings& Settings() const { return m_SliderSettings; }
    int PaidRows() const;

private:
    bool m_Inited = false;
    Services m_Services;
    SliderSettings m_SliderSettings;
    ISuperManagerSlider* m_LastSuperManagerSlider = nullptr;
};
