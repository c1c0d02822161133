#pragma once
// One card of the list of the group's managers who stand on no line: the button on it puts
// the manager on the window's line, in place of whoever stands there.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "screens/Managers/BannerBase.h"
#include "screens/Managers/ManagerInfoBlock.h"

namespace Windows::Managers {

class ManagerLine final : public BannerBase {
public:
    // ---- set in the template ----
    engine::Ref<ui::Button> btn_hire;
    engine::Ref<ManagerInfoBlock> info_block;
    // Regular managers can't be sold; a card without one has none.
    engine::Ref<ui::Button> m_SellButton;
    engine::Ref<engine::GameObject> m_Shadow;

    ui::Button* ButtonHire() const { return btn_hire.Get(); }

    void Init();
    void SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey);
    bool CheckManagerSettings(ManagerType type, int index) const;
    const std::shared_ptr<ManagerViewSettings>& ViewSettings() const { return m_ViewSettings; }
    const LineKey& Line() const { return m_Line; }

private:
    std::shared_ptr<ManagerViewSettings> m_ViewSettings;
    LineKey m_Line = LineKey::Mine(0);
};

}  // namespace Windows::Managers
