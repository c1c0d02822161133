/*
 * Runs the worker skin offer from the end of a tutorial block to its purchase or the end of its
 * countdown. Initing registers the purchase delivery and waits for the windows bundle; Init then
 * resumes a started offer, waits for the tutorial block, or does nothing for an ended one.
 * CompleteTutorial starts the named timer, and SpawnAndInitOffer makes the window and the HUD
 * icon. Countdown end and purchase both go through Close, which marks the offer ended in the save
 * record. A purchase also gives the skin and shows a reward window once no other window is active.
 */
#include "shop/LimitedOffers/SkinOfferController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "progression/Cards/CardsController.h"
#include "shop/Offers/IOfferPopupGate.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/ShopOfferController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "ui/Windows/WindowController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Core::Ads::TimeService::TimeType;

// Built on first use and then kept. The time service pointer is copied at that moment, so the
// neighbours have to be filled in before the first call.
LimitedOffersServices& SkinOfferController::Services() {
    if (!m_HasServices) {
        m_Services = LimitedOffersServices::FromGame(m_Neighbours);
        m_HasServices = true;
    }
    return m_Services;
}

// A null or foreign record gives a default one, which means an offer neither shown nor ended. The
// record is copied, as `data` is destroyed on return.
void SkinOfferController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<SkinOfferData*>(data.get());
    m_SkinOfferData = record ? *record : SkinOfferData();
}

// Reports done without waiting for the bundle. The delivery is registered first and whatever the
// offer's state, so a purchase can be granted even in a run without the windows bundle or after
// the offer has ended.
OperationStatus SkinOfferController::Initing() {
    auto& s = Services();
    engine::Ref<SkinOfferController> self(this);
    if (s.registerDelivery)
        s.registerDelivery(IAppType::SkinOffer, [self] {
            // Throws because a plain return would look to the caller like a skin that was given.
            if (!self) throw std::runtime_error("the skin offer is gone");
            self->GrantSkin();
        });
    if (auto* windows = m_BundlesLoader.Get()) {
        windows->Subscribe(this, [self] {
            if (!self) return;
            auto* loader = self->m_BundlesLoader.Get();
            self->Init(loader ? loader->GetLoader() : nullptr);
        });
    } else {
        DebugExtension::LogError(*this, ">> no windows bundle: no skin offer this run");
    }
    return MasterFSM::kDone;
}

void SkinOfferController::OnDestroy() {
    m_TimeTween.KillTimer();
    if (auto* windows = m_BundlesLoader.Get()) windows->Unsubscribe(this);
}

Tutorial::TutorialBlock* SkinOfferController::Block() {
    // Searched by object name or block name, first match wins. A miss is not remembered, so the
    // next call searches again.
    if (!m_TutorialBlock && !m_TutorialBlockName.empty())
        for (auto* block : engine::Engine::Get().FindObjectsOfType<Tutorial::TutorialBlock>(true))
            if (block->GetGameObject()->GetName() == m_TutorialBlockName || block->GetBlockName() == m_TutorialBlockName) {
                m_TutorialBlock = block;
                break;
            }
    return m_TutorialBlock.Get();
}

SpecialNotifyManager* SkinOfferController::Notifys() {
    if (m_Notifys) return m_Notifys();
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}

// The ended flag is tested before the shown flag, since an offer that has run its course normally
// has both set.
void SkinOfferController::Init(std::shared_ptr<Utility::IDataLoader> dataLoader) {
    m_DataLoader = std::move(dataLoader);
    if (m_SkinOfferData.IsOfferEnd()) return;
    if (m_SkinOfferData.IsShowed()) {
        InitAfterShowed();
        return;
    }
    Tutorial::TutorialBlock* block = Block();
    if (!block) {
        DebugExtension::LogError(*this, ">> no tutorial block " + m_TutorialBlockName + ": the skin offer waits for nothing and never starts");
        return;
    }
    if (block->IsInit()) {
        OnInitTutorialBlock();
        return;
    }
    engine::Ref<SkinOfferController> self(this);
    m_BlockInit = block->OnInit.Subscribe([self] {
        if (self) self->OnInitTutorialBlock();
    });
}

// Reached directly from Init when the block is ready, or else from its OnInit event. A block
// already completed starts the offer at once, because its OnComplete may not come again.
void SkinOfferController::OnInitTutorialBlock() {
    Tutorial::TutorialBlock* block = Block();
    if (!block) return;
    if (block->GetBlockState() == Tutorial::BlockState::Completed) {
        // Unsubscribed after the call: the handler may be running from the subscription.
        CompleteTutorial();
        m_BlockInit = {};
        return;
    }
    // Prepared ahead for ShowReward, which builds the settings itself if this attempt gives null.
    if (!m_Settings) m_Settings = ConfigureSettings();
    engine::Ref<SkinOfferController> self(this);
    m_BlockComplete = block->OnComplete.Subscribe([self](Tutorial::TutorialBlock*) {
        if (self) self->CompleteTutorial();
    });
}

void SkinOfferController::CompleteTutorial() {
    // Keeps a repeated completion from requesting a new timer of m_Seconds over the running offer.
    if (m_SkinOfferData.IsShowed() || m_SkinOfferData.IsOfferEnd()) return;
    auto& s = Services();
    if (!s.time) {
        DebugExtension::LogError(*this, ">> no named timers: the skin offer cannot start");
        return;
    }
    s.time->EditOrCreateTime(TimeType::SavedTime, m_SkinOffer, m_Seconds);
    const RefTimer* timer = s.time->GetTime(m_SkinOffer);
    if (!timer) return;
    // Keeps a copy, so the window and the icon are handed the address of this member and not the
    // service's pointer.
    m_RefTimer = *timer;
    StartCountdown();
    SpawnAndInitOffer(m_DataLoader.get());
}

void SkinOfferController::StartCountdown() {
    if (!m_RefTimer) return;
    engine::Ref<SkinOfferController> self(this);
    // The first callback refreshes the icon's time, the second ends the offer. Negative time is
    // clamped: with 90 seconds left the range is 0 to 90, with -5 it is 0 to 0.
    m_TimeTween.SetTimer(
        0, std::max(0.f, m_RefTimer->TimeLeft()),
        [self] {
            if (!self || !self->m_RefTimer) return;
            if (SpecialNotifyManager* side = self->Notifys()) side->UpdateTimer(m_SkinOfferIcon, std::max(0.f, self->m_RefTimer->TimeLeft()));
        },
        [self] {
            if (self) self->Close();
        });
}

void SkinOfferController::SpawnAndInitOffer(Utility::IDataLoader* dataLoader) {
    auto& s = Services();
    // A window already held is reused, so a repeated call only sets its timer, price and callback
    // again.
    if (!m_OfferObject && s.spawnWindow) {
        m_OfferObject = s.spawnWindow(dataLoader, m_SkinOffer);
        m_Offer = m_OfferObject ? m_OfferObject->GetComponent<ISkinOfferWindow>() : nullptr;
    }
    if (SpecialNotifyManager* side = Notifys()) {
        side->ShowNotify(m_SkinOfferIcon, m_SkinOfferIcon, false, m_RefTimer ? &*m_RefTimer : nullptr);
        engine::Ref<SkinOfferController> self(this);
        m_NotifyClick = side->OnNotifyClicked.Subscribe([self](const std::string& type) {
            if (self) self->OnNotifyClicked(type);
        });
    }
    ISkinOfferWindow* offer = Offer();
    if (!offer) {
        DebugExtension::LogError(*this, ">> the windows bundle has no SkinOffer window");
    } else {
        offer->SetTimer(m_RefTimer ? &*m_RefTimer : nullptr);
        offer->SetPrice(s.priceText ? s.priceText(IAppType::SkinOffer) : std::string());
        // Captures a copy of the function, not the reference `s`.
        offer->SetCallback([buy = s.buy] {
            if (buy) buy(IAppType::SkinOffer);
        });
        // It opens by itself: not over a lesson of the tutorial nor over another window.
        m_OpenPending = true;
        OpenWhenQuiet();
    }
    // Once this is saved, later runs resume the timer through InitAfterShowed and no longer look
    // at the tutorial block.
    if (!m_SkinOfferData.IsShowed()) {
        m_SkinOfferData.SetIsShowed(true);
        Save();
    }
}

// Tried once right after spawning and then from each Update until the popup may open. The pending
// flag is dropped even if the offer ended meanwhile: when the countdown runs out during a lesson,
// the window stays closed afterwards.
void SkinOfferController::OpenWhenQuiet() {
    if (!m_OpenPending || !SelfOpenedPopupMayOpen()) return;
    m_OpenPending = false;
    if (ISkinOfferWindow* offer = Offer(); offer && !m_SkinOfferData.IsOfferEnd()) offer->Open();
}

void SkinOfferController::Update() {
    if (m_OpenPending) OpenWhenQuiet();
}

// Resumes the saved timer instead of creating one. Without a time service or timer, or when
// CheckPossibilityShowing answers true, neither window nor icon appears.
void SkinOfferController::InitAfterShowed() {
    auto& s = Services();
    if (!s.time || s.time->CheckPossibilityShowing(m_SkinOffer)) return;
    const RefTimer* timer = s.time->GetTime(m_SkinOffer);
    if (!timer) return;
    m_RefTimer = *timer;
    SpawnAndInitOffer(m_DataLoader.get());
    StartCountdown();
}

void SkinOfferController::OnNotifyClicked(const std::string& type) {
    // The event carries the type of whichever icon was clicked, so others are filtered out. A
    // click opens the window directly, without the wait in OpenWhenQuiet.
    if (type != m_SkinOfferIcon) return;
    if (ISkinOfferWindow* offer = Offer()) offer->Open();
}

// Can be called again for an ended offer: the flag is saved only on the first change, and the
// window is closed only if open.
void SkinOfferController::Close() {
    m_TimeTween.KillTimer();
    if (!m_SkinOfferData.IsOfferEnd()) {
        m_SkinOfferData.SetIsOfferEnd(true);
        Save();
    }
    if (ISkinOfferWindow* offer = Offer())
        if (offer->IsOpen()) offer->CloseWindow();
    if (SpecialNotifyManager* side = Notifys()) side->HideNotify(m_SkinOfferIcon);
    m_NotifyClick = {};
}

// Windows are cleared and the offer closed before the skin is given, so the check below sees what
// else is still active. The reward window is shown now if nothing is, otherwise after
// OnAllWindowsClosed.
void SkinOfferController::GrantSkin() {
    if (ShopOfferController* offers = ShopOfferController::Instance()) offers->ClearWindowStack();
    Close();
    if (m_GiveSkin) {
        m_GiveSkin();
    } else {
        CardsController* cards = CardsController::Instance();
        // Throws so that the delivery does not end as if the skin had been given.
        if (!cards) throw std::runtime_error("no worker cards to give the skin to");
        cards->AddCardProgress(kSkinFigure, 1, ProductionGroup::Mine);
        // The miners put the bought skin on at once.
        for (CardDescription* desc : cards->GetGroupDescriptions(ProductionGroup::Mine))
            if (desc && desc->Config().CharacterID() == kSkinFigure) {
                cards->ListenSelection(desc);
                break;
            }
    }
    const bool busy = m_HasActiveWindow ? m_HasActiveWindow() : (WindowController::Instance() && WindowController::Instance()->HasActiveWindow());
    if (!busy) {
        ShowReward();
        return;
    }
    if (m_HasActiveWindow) return;  // tests call OnAllWindowsClosed themselves
    if (WindowController* windows = WindowController::Instance()) {
        engine::Ref<SkinOfferController> self(this);
        m_WindowsClosed = windows->OnAllWindowsClosed.Subscribe([self] {
            if (self) self->OnAllWindowsClosed();
        });
    }
}

void SkinOfferController::OnAllWindowsClosed() {
    ShowReward();
    // Dropped last, because this method runs from that very subscription; dropping it makes the
    // reward appear once.
    m_WindowsClosed = {};
}

void SkinOfferController::ShowReward() {
    // A null result is not cached, so a failed read is tried again on the next call; if it fails
    // again, no reward window is shown.
    if (!m_Settings) m_Settings = ConfigureSettings();
    if (!m_Settings) return;
    if (m_ShowReward) {
        m_ShowReward(m_Settings);
        return;
    }
    if (auto* windows = m_OfferWindows.Get()) windows->ShowReward(m_Settings, {});
}

// Builds the reward window's settings from the info window entry named by m_SkinOffer. A read
// error or a missing entry is logged and gives null; missing text also ends in the "no entry"
// message, since `configs` stays null.
OverviewSettingsPtr SkinOfferController::ConfigureSettings() {
    auto text = engine::Resources::LoadText(kInfoWindowConfig);
    std::shared_ptr<OfferInfoWindowConfigs> configs;
    try {
        if (text) configs = OfferInfoWindowConfigs::Read(*text, kInfoWindowConfig);
    } catch (const std::exception& e) {
        DebugExtension::LogError(*this, std::string(">> ") + e.what() + ": the skin offer shows no reward window");
        return nullptr;
    }
    const OfferInfoWindowConfig* c = configs ? configs->Find(m_SkinOffer) : nullptr;
    if (!c) {
        DebugExtension::LogError(*this, std::string(">> ") + kInfoWindowConfig + " has no entry SkinOffer: no reward window");
        return nullptr;
    }
    auto L = [](const std::string& key) { return TextLocalizer::Localize(key); };
    const MainDescriptionSettings& m = c->m_MainDescription;
    // The main shield text is localized and gets m_TextInterest appended, while the amount is left
    // out. The sub descriptions below keep their amount and shield text as configured, with just
    // the description localized.
    MainDescriptionSettings main(m.m_LogoPrefab, m.m_FonColor, m.m_OutlineColor, L(m.m_DescriptionText), std::nullopt,
                                 L(m.m_ShieldText.value_or(std::string())) + m_TextInterest, m.m_LogoProcessor);
    std::vector<MainDescriptionSettings> subs;
    for (const MainDescriptionSettings& entry : c->m_SubMainDescriptions)
        subs.emplace_back(entry.m_LogoPrefab, entry.m_FonColor, entry.m_OutlineColor, L(entry.m_DescriptionText), entry.m_AmountText, entry.m_ShieldText,
                          entry.m_LogoProcessor);
    BottomDescriptionSettings bottom{{0, 0, 0, 1}, c->m_BottomDescription ? L(c->m_BottomDescription->m_DescriptionText) : std::string()};
    return std::make_shared<OverviewWindowSettings>(std::nullopt, L(c->m_TitleText), c->m_MainIcon, c->m_CloseButtonColor, c->m_TitleRibbonColor,
                                                    c->m_OutlineTitleTextColor, std::move(main), std::move(subs), std::nullopt, bottom, std::nullopt,
                                                    std::nullopt, c->m_BottomPanelColor, c->m_GradientColor, c->m_BackPattern, c->m_BackColor, nullptr,
                                                    std::string(), c->m_SmartOfferRewardPrefab, c->m_DescriptionSmartOfferMainKey,
                                                    c->m_DescriptionSmartOfferSubKey);
}

// Starts the offer over without the tutorial wait. The ended flag has to be cleared before
// spawning, as OpenWhenQuiet opens nothing for an ended offer.
void SkinOfferController::TestInit() {
    auto& s = Services();
    if (!s.time) return;
    s.time->EditOrCreateTime(TimeType::SavedTime, m_SkinOffer, m_Seconds);
    const RefTimer* timer = s.time->GetTime(m_SkinOffer);
    if (!timer) return;
    m_RefTimer = *timer;
    m_SkinOfferData.SetIsOfferEnd(false);
    if (auto* requester = m_DataLoadRequester.Get()) {
        engine::Ref<SkinOfferController> self(this);
        requester->RequestDataLoader(m_MainPath, [self](std::shared_ptr<Utility::IDataLoader> loader) {
            if (self) self->SpawnAndInitOffer(loader.get());
        }, [] {});
    }
    StartCountdown();
    // The loader's reply above also calls this; whichever call comes second reuses the window if
    // the first one made it.
    SpawnAndInitOffer(m_DataLoader.get());
}
