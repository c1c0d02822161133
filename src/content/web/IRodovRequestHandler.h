#pragma once
#include <memory>

#include "content/web/ICompletable.h"

namespace Common::RodovWebRequestSystem {

class IRodovRequestHandler {
public:
    virtual ~IRodovRequestHandler() = default;
    virtual void Run() = 0;
    virtual std::shared_ptr<ICompletable> GetFuture() = 0;
};

}  // namespace Common::RodovWebRequestSystem
