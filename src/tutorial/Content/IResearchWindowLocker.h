#pragma once
// The lock over the research window: the player pays to open the lab, which completes the
// research gate's condition. The screens library builds it over its research window.
namespace Content {
namespace Conditions {
class ICondition;
}

class IResearchWindowLocker {
public:
    virtual ~IResearchWindowLocker() = default;
    virtual void Init() = 0;
    // The condition a paid unlock completes.
    virtual void ExecuteOnSuccessfulPurchase(Conditions::ICondition* condition) = 0;
};

}  // namespace Content
