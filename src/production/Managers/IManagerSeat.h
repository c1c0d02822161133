#pragma once
// What the manager controller needs of the seat view of one line: the manager it shows, the
// figure, the ability button and the glow of a running ability, and the taps on them.
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"

class Character;
class EffectConfig;
class IManagerData;

class IManagerSeat {
public:
    virtual ~IManagerSeat() = default;
    // Binds the seat to its line.
    virtual void Init(const LineKey& line) = 0;
    virtual LineKey Key() const = 0;
    // The seated manager; null for an empty seat.
    virtual std::shared_ptr<IManagerData> Data() const = 0;
    // Seats the manager with its new figure (the seat owns it from now on).
    virtual void SetManager(std::shared_ptr<IManagerData> data, const std::string& effectSprite, Character* character) = 0;
    virtual void SetFree() = 0;
    virtual void SetState(TimerState state) = 0;
    virtual void SetEffect(const std::shared_ptr<EffectConfig>& config) = 0;
    virtual void DeactiveEffect() = 0;
    // A tap on the figure.
    virtual engine::Event<IManagerSeat&>& OnClick() = 0;
    // The ability button.
    virtual engine::Event<std::shared_ptr<IManagerData>, LineKey>& OnActivated() = 0;
};
