#pragma once
// The card of one placed manager in the mine review: the manager, its line and the line's
// level, the line's income, and the ability with its button. The shaft card adds the shaft's
// share of the location's shaft income.
#include <functional>
#include <memory>
#include <optional>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Managers/BannerBase.h"
#include "screens/Managers/ManagerInfoBlock.h"

class IProductionController;

namespace Windows::Managers {

class ManagerBannerReview : public BannerBase {
public:
    // Kept for listeners; the card itself fires the ability through its settings.
    engine::Event<> OnActivate;

    // ---- set in the template ----
    engine::Ref<ui::Text> lvlText;
    engine::Ref<ui::Text> incomeText;
    engine::Ref<ManagerInfoBlock> info_block;
    engine::Ref<ui::Button> m_InfoButton;

    // The income the card's line brings; shown when set.
    std::optional<Utility::Datas::BigIntegerWrapper> GlobalIncome;
    // Set by the pool that made the card.
    std::function<void()> ReturnInPool;

    // `activateCallback` runs when the ready ability is fired; the controllers give the levels.
    void Init(std::function<void()> activateCallback, IProductionController* minesController, IProductionController* liftController,
              IProductionController* tradeController);
    // Null settings are refused (logged) and change nothing.
    void SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey);
    // The level line of a line with nobody on it; the ability block is hidden.
    void SetInfoEmptyLine(int level, ProductionGroup group, int id);
    void SetEmpty();
    const std::shared_ptr<ManagerViewSettings>& ViewSettings() const { return m_ViewSettings; }
    // The ability button: fires the ability when it is ready.
    void ListenActivate();

protected:
    void OnDestroy() override;

private:
    // While the ability is not ready, looks again once it should be.
    void ValidateButton();
    void SetInfo();
    static std::string LevelText(int level, ProductionGroup group, int id);

    IProductionController* m_MinesController = nullptr;
    IProductionController* m_LiftController = nullptr;
    IProductionController* m_TradeController = nullptr;
    tween::TweenPtr update_tween;
    std::shared_ptr<ManagerViewSettings> m_ViewSettings;
    std::function<void()> m_ActivateClickCallback;
};

class ManagerBannerReviewMine final : public ManagerBannerReview {
public:
    // ---- set in the template ----
    engine::Ref<ui::Text> incom;
    // The light plate under `incom`, as wide as its text and `kIncomePlatePadding` either side.
    engine::Ref<ui::Image> incomePlate;
    engine::Ref<engine::GameObject> shadow;
    static constexpr float kIncomePlatePadding = 12;

    // The shaft's income and its share of `globalIncome`, in percent.
    void SetAdditionallyInfo(const Utility::Datas::BigIntegerWrapper& income, const Utility::Datas::BigIntegerWrapper& globalIncome);
    void SetActiveShadow(bool active);
    // The share as shown: income × 100 ÷ total, to two places, ties to even; 0 for no total.
    static std::string ShareText(const Utility::Datas::BigIntegerWrapper& income, const Utility::Datas::BigIntegerWrapper& globalIncome);
};

}  // namespace Windows::Managers
