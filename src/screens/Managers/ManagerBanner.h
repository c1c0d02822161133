#pragma once
// The card of the manager placed on the window's line, with its ability block and the button
// that takes the manager off the line. Hidden while the line has nobody.
#include <memory>

#include "platform/ui/Button.h"
#include "screens/Managers/BannerBase.h"
#include "screens/Managers/ManagerInfoBlock.h"

namespace Windows::Managers {

class ManagerBanner final : public BannerBase {
public:
    // ---- set in the template ----
    engine::Ref<ui::Button> btn_discard;
    engine::Ref<ManagerInfoBlock> info_block;
    engine::Ref<ui::Button> m_InfoButton;

    void Init();
    // Null settings are refused (logged) and change nothing.
    void SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey);
    void SetEmpty();
    bool Empty() const { return !m_ViewSettings; }
    const std::shared_ptr<ManagerViewSettings>& ViewSettings() const { return m_ViewSettings; }

private:
    std::shared_ptr<ManagerViewSettings> m_ViewSettings;
};

}  // namespace Windows::Managers
