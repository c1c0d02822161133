#pragma once
// Done when the HUD's side button of one kind is shown (or, the other way round, is not): a
// lesson that starts where the player first meets a feature waits for the button the feature
// puts up for them. The features show and hide their side buttons without telling anyone, so
// the listener looks on every frame while its step runs.
#include <string>

#include "tutorial/Listeners/TutorialListener.h"

class SpecialEventButton;

namespace Common::Tutorial {

class SideButtonListener final : public TutorialListener {
public:
    void Init() override;
    void End() override;

    // The side button's kind ("Prestige", "Expedition", "Chest"...).
    std::string m_NotifyType;
    bool m_IsShown = true;
    // Without it, a button already as asked at the step's start counts only once it has
    // changed and come back.
    bool m_CheckOnStart = true;

    // The side button of that kind while it is on the HUD; null otherwise.
    static SpecialEventButton* ShownButton(const std::string& type);

protected:
    void Update() override;

private:
    bool Holds() const { return (ShownButton(m_NotifyType) != nullptr) == m_IsShown; }

    bool m_Running = false;
    bool m_Armed = false;
};

}  // namespace Common::Tutorial
