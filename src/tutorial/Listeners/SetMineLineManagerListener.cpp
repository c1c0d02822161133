#include "tutorial/Listeners/SetMineLineManagerListener.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/IManagerController.h"

namespace Common::Tutorial {

void SetMineLineManagerListener::Init() {
    auto* managers = Hollin::Beans::Find<IManagerController>();
    if (!managers) return;
    if (managers->HasPlacedManager(LineKey::Mine(m_IndexLine)) == m_IsManager) {
        Fire();
        return;
    }
    if (!m_IsSubscribe) return;
    // The line's id is compared, not its group: the lift's and warehouse's line 0 count too.
    Watch(managers->OnManagerPlaced().Subscribe([this](LineKey line, bool placed) {
        if (placed && line.id == m_IndexLine) Init();
    }));
}

}  // namespace Common::Tutorial
