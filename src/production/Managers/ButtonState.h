#pragma once
// The special button of a super manager's card (its equipment slot). Built by the super
// managers; a regular manager's card has none.
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The portrait settings of the wearer's description; the upgrade window's slot fills them.
class ManagerMainDescriptionSettings;

class ButtonState {
public:
    ButtonState(std::function<void()> buttonCallback, std::function<void()> infoCallback, std::string buttonBack, std::string buttonIcon,
                std::shared_ptr<const ManagerMainDescriptionSettings> settings, bool isShowPlus)
        : m_ButtonCallback(std::move(buttonCallback)),
          m_InfoCallback(std::move(infoCallback)),
          m_ButtonBack(std::move(buttonBack)),
          m_ButtonIcon(std::move(buttonIcon)),
          m_Settings(std::move(settings)),
          m_IsShowPlus(isShowPlus) {}

    const std::function<void()>& ButtonCallback() const { return m_ButtonCallback; }
    const std::function<void()>& InfoCallback() const { return m_InfoCallback; }
    const std::string& ButtonBack() const { return m_ButtonBack; }
    const std::string& ButtonIcon() const { return m_ButtonIcon; }
    const std::shared_ptr<const ManagerMainDescriptionSettings>& Settings() const { return m_Settings; }
    bool IsShowPlus() const { return m_IsShowPlus; }

private:
    std::function<void()> m_ButtonCallback;
    std::function<void()> m_InfoCallback;
    std::string m_ButtonBack;
    std::string m_ButtonIcon;
    std::shared_ptr<const ManagerMainDescriptionSettings> m_Settings;
    bool m_IsShowPlus;
};
