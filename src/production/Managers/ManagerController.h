#pragma once
// The regular managers of every mine location: who is hired, who stands on which line, and
// each manager's ability. The seat views of the lines show what it decides.
#include <memory>
#include <string>

#include "core/Controllers/SoloController.h"
#include "platform/engine/Event.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerBigConfig.h"

class EffectConfig;

class ManagerController final : public SoloController<ManagerController> {
public:
    // Raised by a seat view whenever it shows an ability's glow; other features listen.
    engine::Event<> CallbackUpdateViews;

    // The text of a manager's name.
    static std::string GetName(int id);

    const ManagerBigConfig* Config() const;
    // The look of a running ability on a seat.
    std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& data);

private:
    std::shared_ptr<const ManagerBigConfig> m_Config;
};
