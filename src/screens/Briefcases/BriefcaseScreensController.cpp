/*
 * Connects the windows, their buttons and the opening event at start-up, then carries each opening
 * through its stages by callbacks. PlayOpening turns the event into m_Results, which feeds the
 * opening animation and later the result window. AnimationEnd hands over to the super manager
 * reveals, and their end callback shows the results. m_Opening is raised when an opening arrives
 * and dropped just before the results, so reveals can be held back in between. A missing animation
 * or missing super manager screens shorten the chain instead of breaking it.
 */
#include "screens/Briefcases/BriefcaseScreensController.h"

#include "continents/ContinentController.h"
#include "core/DebugExtension.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "shop/ShopController.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

// The callbacks given to other objects hold this component as a Ref and test it, so a call that
// finds it empty does nothing.
MasterFSM::OperationStatus BriefcaseScreensController::Initing() {
    engine::Ref<BriefcaseScreensController> self(this);
    auto* briefcases = BriefcaseController::Instance();
    if (auto* windows = WindowController::Instance())
        for (Window* window : std::initializer_list<Window*>{m_BriefcaseWindow.Get(), m_ResultWindow.Get()})
            if (window) windows->AddWindow(window);
    if (m_BriefcaseWindow) {
        // ConfigureViews has to end this chain: it passes the buy action, the store and the
        // chances on to the views as they stand at that moment, so a value set after it would not
        // reach them.
        m_BriefcaseWindow
            ->SetBuyAction([](const std::string& id, int count) {
                if (auto* controller = BriefcaseController::Instance()) controller->OpenBriefcase(id, count);
            })
            .SetButtonPanelActions(
                [] {
                    if (auto* shop = SuperManagerShopViewController::Instance()) shop->OpenWindow();
                },
                [self] {
                    if (auto* equipment = self ? self->m_Equipment.Get() : nullptr) equipment->ShowWindow();
                },
                [] {
                    // Redraws the mines window before it shows.
                    if (auto* continents = ContinentController::Instance()) continents->OpenContinentWindow();
                })
            .SetToShopAction([] {
                if (auto* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::Fragments);
            })
            .SetFragmentsController(FragmentsBriefcaseController::Instance())
            .SetChances(briefcases ? briefcases->Config() : nullptr)
            .ConfigureViews();
    }
    if (m_SmartButton) {
        // Old listeners go first, so that running this again does not make one tap call ShowWindow
        // twice.
        m_SmartButton->onClick.RemoveAllListeners();
        m_SmartButton->onClick.AddListener([self] {
            if (self) self->ShowWindow();
        });
    }
    if (m_OpenAnimation)
        m_OpenAnimation->OnAnimationEnd = [self] {
            if (self) self->AnimationEnd();
        };
    if (briefcases)
        m_Subscription = briefcases->OnBriefcaseResults.Subscribe([self](const BriefcaseOpening& opening) {
            if (self) self->PlayOpening(opening);
        });
    else
        DebugExtension::LogError(*this, ">> no briefcase controller: the briefcase windows open nothing");
    if (m_SuperManagerScreens) {
        m_SuperManagerScreens->m_OpenFragmentsSource = [self] {
            if (self) self->ShowWindow();
        };
        // Reveals wait for two separate reasons: an opening still being presented, or the
        // briefcase window being on screen. An empty self holds nothing back.
        m_SuperManagerScreens->m_HoldReveals = [self] { return self && (self->m_Opening || self->IsWindowOpen()); };
    }
    return MasterFSM::kDone;
}

void BriefcaseScreensController::Update() {
    if (!m_SmartButton) return;
    auto* supers = SuperManagersController::Instance();
    // A missing super managers controller counts as switched off, so the button is hidden.
    const bool on = supers && supers->IsEnableModule();
    // The comparison limits SetActive to real changes, as this runs on every update.
    if (m_SmartButton->GetGameObject()->ActiveSelf() != on) m_SmartButton->GetGameObject()->SetActive(on);
}

void BriefcaseScreensController::ShowWindow() {
    if (m_BriefcaseWindow) m_BriefcaseWindow->Show();
}

void BriefcaseScreensController::CloseWindow() {
    if (m_BriefcaseWindow) m_BriefcaseWindow->Close();
}

bool BriefcaseScreensController::IsWindowOpen() const {
    return m_BriefcaseWindow && m_BriefcaseWindow->GetGameObject()->ActiveInHierarchy();
}

// Keeps the order of the opening, but a result without a card is logged and left out. Five results
// of which one has no card give four entries, and the list may even be empty.
std::vector<ResultAnimationInfo> BriefcaseScreensController::BuildResults(const BriefcaseOpening& opening) const {
    std::vector<ResultAnimationInfo> results;
    auto* views = RewardViewConfiguratorsContainer::Instance();
    for (const auto& result : opening.m_Results) {
        auto card = m_SuperManagerScreens ? m_SuperManagerScreens->BuildCard(result.Id()) : std::nullopt;
        if (!card) {
            DebugExtension::LogError(*this, ">> no card for super manager " + std::to_string(result.Id()) + ": its result is not shown");
            continue;
        }
        auto view = views ? views->Configure(result) : std::nullopt;
        // Without a configured view the result still shows, as the plain fragment sprite with the
        // result's own count.
        results.push_back(ResultAnimationInfo{result.Id(), std::move(*card), view ? std::move(*view) : RewardView("sm_fragment", result.Count(), "", "", "")});
    }
    return results;
}

void BriefcaseScreensController::PlayOpening(const BriefcaseOpening& opening) {
    // Kept in a member because the result window needs the list long after this call has returned.
    // A later opening replaces it.
    m_Results = BuildResults(opening);
    m_Opening = true;
    // The flag is already set here, so the short way through AnimationEnd passes the same stages
    // and clears it at the end.
    if (!m_OpenAnimation) return AnimationEnd();
    // Shown and hidden directly, outside the window stack.
    m_OpenAnimation->GetGameObject()->SetActive(true);
    m_OpenAnimation->PlayAnimation(m_Results, opening.m_Id);
}

void BriefcaseScreensController::AnimationEnd() {
    if (m_OpenAnimation) m_OpenAnimation->ForceHide();
    engine::Ref<BriefcaseScreensController> self(this);
    auto done = [self] {
        if (self) self->UnlockSuperManagerWindowOnEndClose();
    };
    // The results wait until the reveals call done; with no super manager screens nothing would
    // call it, so it is run here.
    if (m_SuperManagerScreens) m_SuperManagerScreens->ShowReveals(done);
    else done();
}

void BriefcaseScreensController::UnlockSuperManagerWindowOnEndClose() {
    // Cleared before the window check, so that a missing result window cannot leave the reveals
    // held back.
    m_Opening = false;
    if (!m_ResultWindow) return;
    m_ResultWindow->Show();
    m_ResultWindow->StartAnimation(m_Results);
}
