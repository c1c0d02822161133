#pragma once
// The lock over the research lab: until the player pays its price in the first island's
// coins, the lab is covered by a panel that says what it costs, with an unlock button while
// the wallet can pay (the price in red and no button otherwise). While the lab is up the panel
// follows the wallet, so coins earned meanwhile bring the button in without leaving the lab.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "tutorial/Content/IResearchWindowLocker.h"

class ResearchWindow;

namespace Content {

class ResearchWindowLocker final : public engine::Component, public IResearchWindowLocker {
public:
    static constexpr Island kIsland = Island::Island1;
    static constexpr const char* kDescriptionKey = "Research_PayToUnlock";
    static constexpr const char* kFormatKey = "Research_Unlock";

    void Init() override;
    void ExecuteOnSuccessfulPurchase(Conditions::ICondition* condition) override { _condition = condition; }
    Utility::Datas::BigIntegerWrapper GetPrice() const { return Utility::Datas::BigIntegerWrapper(_price); }
    void RefreshContent();
    void EnablePurchaseView();
    void EnableDescriptionView();
    std::string GetColorizedPrice() const;
    void ValidateUnlocking();

    // Set where the lab is built.
    ResearchWindow* _mainWindow = nullptr;
    ui::Button* _button = nullptr;
    ui::Text* _buttonText = nullptr;
    ui::Text* m_Description = nullptr;
    double _price = 0;

private:
    Conditions::ICondition* _condition = nullptr;
    engine::Subscription m_BeginShow;
    engine::Subscription m_WalletChange;
    bool m_ClickBound = false;
};

HOLLIN_CLASS(ResearchWindowLocker, .MonoController().Implements<IResearchWindowLocker>());

}  // namespace Content
