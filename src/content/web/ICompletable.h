#pragma once

namespace Common::RodovWebRequestSystem {

class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual bool IsCompleted() const = 0;
    // Completes as cancelled.
    virtual void Complete() = 0;
};

}  // namespace Common::RodovWebRequestSystem
