#pragma once
// Step listeners and step actions that work on the game's windows: the managers window's tab
// and chosen manager, the prestige confirmation, the expeditions, the cards window, the map;
// and the super managers' fragments and the lift's rope.
#include "platform/engine/GameObject.h"
#include "production/Managers/ManagerEnums.h"
#include "tutorial/Listeners/TutorialListener.h"
#include "tutorial/Tutorial/ITutorialElement.h"

class ExpeditionWindow;
class PrestigeConfirmWindow;

namespace Common::Tutorial {

// Done at the step's start when the managers window shows the tab of a manager type.
class SelectTypeManagersWindowListener final : public TutorialListener {
public:
    void Init() override;

    ManagerType m_ManagerType = ManagerType::MoveSpeed;
};

// Done at the step's start when the managers window has a given manager chosen.
class CheckAssignSuperManagerListener final : public TutorialListener {
public:
    void Init() override;

    int m_Index = 0;
    ManagerType m_ManagerType = ManagerType::Super;
};

// Done at the step's start when the player owns a super manager.
class CheckGetSuperManagerListener final : public TutorialListener {
public:
    void Init() override;

    int m_Index = 0;
};

// Done at the step's start when an expedition is (or is not) under way.
class ExpeditionChecker final : public TutorialListener {
public:
    void Init() override;

    bool m_SucceessOnHas = true;
};

// Done when the expeditions window reports the running expedition's end (or at the step's
// start, when it is over already).
class StopExpeditionListener final : public TutorialListener {
public:
    void Init() override;

    bool m_CheckOnStart = false;

private:
    ExpeditionWindow* m_ExpeditionWindow = nullptr;
};

// Done when the prestige confirmation shows a price the coins cover (or do not), or when it
// closes.
class PrestigeConfirmWindowValidator final : public TutorialListener {
public:
    void Init() override;

    engine::Ref<PrestigeConfirmWindow> m_PrestigeConfirmWindow;
    bool m_CompleteOnSuccess = true;
    bool m_SuccessOnClose = false;

private:
    bool Check();
};

}  // namespace Common::Tutorial

namespace Common::Tutorial::Action {

// Scrolls the managers window's list to one manager's line.
class ManagersWindowScrollToManager final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    int m_Index = 0;
    ManagerType m_ManagerType = ManagerType::MoveSpeed;
};

// Opens the cards window on the shafts' cards.
class ShowCardsWindow final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
};

// Centres the map on a place of the board once its window is open.
class SetMapStartPosition final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    engine::Ref<engine::GameObject> m_TargetRectTransform;
};

// Hands out super-manager fragments for the step.
class TutorIncreaseFragments final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    static constexpr const char* m_Tutorial = "Tutorial";

    void Init() override;
    void End() override {}

    int m_Key = 0;
    int m_Count = 0;
};

// Hides (or shows) the lift's rope for the step, and undoes it at the step's end.
class RopeHider final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Apply(!m_HideOnInit); }
    void End() override { Apply(m_HideOnInit); }

    bool m_HideOnInit = true;

private:
    static void Apply(bool active);
};

}  // namespace Common::Tutorial::Action
