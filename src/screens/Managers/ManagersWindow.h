#pragma once
// The managers window of one line of the mine in play: the manager placed on the line, the
// tabs of the line's manager categories, the managers of the chosen category who stand on
// no line, and the hire button with the next manager's price. The manager controller fills
// it and refills it after every change; every button runs one of the controller's
// operations, so the window never changes a record itself.
#include <functional>
#include <memory>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/ILocationsViewSource.h"
#include "production/Managers/IManagersWindows.h"
#include "screens/Managers/ArrowsManagerWindow.h"
#include "screens/Managers/BuyManagerButton.h"
#include "screens/Managers/ButtonsSwitcher.h"
#include "screens/Managers/ManagerBanner.h"
#include "screens/Managers/ManagerLinesBlock.h"
#include "ui/Windows/Window.h"

class ManagerController;
class ISuperMangersButtonValidator;

namespace Windows::Managers {

class ManagersWindow final : public Window, public IManagersWindows, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> leftArrow;
    engine::Ref<ui::Button> rightArrow;
    // The two arrows above, wired to the neighbouring lines.
    engine::Ref<ArrowsManagerWindow> m_Arrows;
    engine::Ref<ui::Text> m_TitleText;
    engine::Ref<ui::Button> close_btn;
    engine::Ref<ManagerBanner> banner;
    // Stands where the banner would while the line has nobody.
    engine::Ref<engine::GameObject> m_EmptyBanner;
    engine::Ref<ButtonsSwitcher> switcher;
    engine::Ref<ManagerLinesBlock> lines_block;
    engine::Ref<BuyManagerButton> add_btn;
    engine::Ref<ui::Image> m_CurrencyIcon;
    // On the super-manager tab, in place of the hire button: the way to the super-manager shop.
    engine::Ref<ui::Button> m_ButtonSuperManager;

    // ---- IManagersWindows ----
    void Init(BuyCallback buyCallback, SwitchTypeCallback switchTypeCallback) override;
    void SetManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool open) override;
    void UpdateManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool superButton) override;

    // Null settings are refused (logged) and change nothing.
    void SetViewSettings(const std::shared_ptr<ManagersWindowViewSettings>& settings, ManagerType type);
    void SelectTabManageer(ManagerType type);
    // Shows the super-manager button (and hides the hire button) or the reverse; the button
    // can be pressed only once the validator allows it.
    void SetActiveButtonSuperManager(bool show);
    void SetButtonValidator(std::shared_ptr<const ISuperMangersButtonValidator> validator) { m_ButtonValidator = std::move(validator); }
    // Refreshes the shop's and the gem offers' settings and shows the super-manager shop.
    void ShowSuperManagerShopWindow();
    void SelectFirstTabManageer();
    ManagerType GetSelectType() const;
    // The banner's manager; false (0, MoveSpeed) while the line has nobody.
    bool GetIndexAndTypeSelectedManager(int& index, ManagerType& type) const;
    ui::Button* GetButtonManagerLine(ManagerType type, int index) const;
    void ContentMoveToManager(ManagerType type, int index);
    const LineKey& SelectedKey() const { return m_SelectedKey; }

protected:
    void AtInit() override;
    void AtShow() override;

private:
    void Validate();
    void SetTitle();
    void ListenBuy();
    void MoveToLine(bool right);
    static ManagerController* Controller();

    LineKey m_SelectedKey = LineKey::Mine(0);
    BuyCallback m_BuyCallback;
    std::shared_ptr<const ISuperMangersButtonValidator> m_ButtonValidator;
    engine::Subscription m_BuySubscription;
    Hollin::Inject<ILocationsViewSource> m_Locations{this};
};

HOLLIN_CLASS(ManagersWindow, .MonoController().Implements<IManagersWindows>());

}  // namespace Windows::Managers
