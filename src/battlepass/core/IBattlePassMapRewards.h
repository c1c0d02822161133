#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "battlepass/core/IBattlePassHandler.h"

namespace BattlePass::Core {

class IBattlePassMapRewards {
public:
    virtual ~IBattlePassMapRewards() = default;
    // False when the type already has a handler; the first one stays.
    virtual bool Register(const std::type_info& type, std::shared_ptr<IBattlePassHandler> handler) = 0;
    // Null when nothing handles the type.
    virtual IBattlePassHandler* Resolve(const std::type_info& type) const = 0;
};

}  // namespace BattlePass::Core
