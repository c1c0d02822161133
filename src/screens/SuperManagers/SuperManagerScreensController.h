#pragma once
// Opens and wires the super managers' windows: the collection, the upgrade window of one
// manager (rebuilt after every change), the gem shortage popup when a gem price falls short,
// and the reveal of every manager that joins the collection, one after another.
#include <deque>
#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/SuperManagers/SuperManagerReveals.h"
#include "screens/SuperManagers/SuperManagersWindow.h"
#include "screens/SuperManagers/UpGradeManagerSettingsConfigurator.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"
#include "supermanagers/ISuperManagerFragments.h"

class SuperManagerScreensController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<SuperManagersWindow> m_SuperManagersWindow;
    engine::Ref<UpGradeManagerWindow> m_UpGradeManagerWindow;
    engine::Ref<UnlockSuperManagerAnimation> m_UnlockSuperManagerAnimation;
    engine::Ref<GemsShortagePopup> m_GemsShortagePopup;
    engine::Ref<SuperManagerAlreadyAssignedPopup> m_AlreadyAssignedPopup;
    engine::Ref<SuperManagerInfoWindow> m_InfoWindow;
    // Shown only while the feature is on.
    engine::Ref<engine::GameObject> m_HudButton;

    // Where fragments come from (the briefcases); without it the upgrade window offers no way
    // to get them.
    std::function<void()> m_OpenFragmentsSource;
    // While it answers true newcomers wait in the queue: the briefcase window presents them
    // after its opening has been shown.
    std::function<bool()> m_HoldReveals;

    // A level was bought in the upgrade window.
    engine::Event<> OnLevelUp;

    MasterFSM::OperationStatus PostInit() override;

    void ShowSuperManagersWindow();
    void ShowUpGradeManagerWindow(int index);
    // Rebuilds the upgrade window for that manager without showing it, and the collection.
    void UpdateUpGradeManagerWindow(int index);
    // `callback` runs when the managers' profiles change; subscribed at most once.
    void SubscribeToUpdateSupermengerProfileInfo(std::function<void()> callback);
    void LevelUp();
    void ViewShortage(const GemsShortagePopupSettings& settings);
    std::vector<SuperManagerCardSettings> BuildCards();
    // The card of one manager; none for an id the table does not know.
    std::optional<SuperManagerCardSettings> BuildCard(int id);
    // Presents every waiting newcomer, one after another, then runs `done` once (at once when
    // none is waiting).
    void ShowReveals(std::function<void()> done);
    // Reveals the managers owned now that were not before, one after another.
    void CheckNewManagers();
    std::size_t PendingReveals() const { return m_Reveals.size(); }

protected:
    // The button follows the feature's switch, which may turn on after start-up.
    void Update() override;

private:
    void ShowNextReveal();
    void FinishReveals();
    void UpdateCollection();

    std::unique_ptr<UpGradeManagerSettingsConfigurator> m_Configurator;
    std::function<void()> m_ProfileCallback;
    std::set<int> m_KnownOwned;
    std::deque<int> m_Reveals;
    bool m_Revealing = false;
    // Set by ShowReveals until the queue has been presented.
    bool m_Releasing = false;
    std::function<void()> m_RevealsDone;
    std::vector<engine::Subscription> m_Subscriptions;
    // The star shares' table; the windows read 100% without it.
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    // The fragments a star is paid with; a scene without a store shows none.
    Hollin::InjectOptional<ISuperManagerFragments> m_Fragments{this};
};

HOLLIN_CLASS(SuperManagerScreensController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 5600));
