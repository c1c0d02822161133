#pragma once
// The one-time worker skin offer: twelve hours from the completion of its tutorial block, a
// window with the price and a countdown, and a side button with the same countdown that
// shows the window again. Bought, it gives the miners' skin card (figure 20) and dresses the
// miners in it; then the reward window follows once no other window is open. Ended by the
// purchase or the twelve hours, it never comes back.
#include <functional>
#include <memory>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/TweenTimer.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "shop/LimitedOffers/LimitedOffersData.h"
#include "shop/LimitedOffers/LimitedOffersServices.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

class SpecialNotifyManager;

class SkinOfferController final : public engine::Component,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public IForceSaveRequester,
                                  public Hollin::Injectable {
public:
    static constexpr const char* m_SkinOffer = "SkinOffer";
    static constexpr int m_Seconds = 43200;
    static constexpr const char* m_SkinOfferIcon = "skinoffer_icon";
    static constexpr const char* m_TextInterest = "\r\n<size=82px>60%</size>";
    static constexpr const char* m_MainPath = "windows/skinoffer";
    // The worker card the offer sells: figure 20 of the miners.
    static constexpr int kSkinFigure = 20;
    // The entry of the reward window's settings.
    static constexpr const char* kInfoWindowConfig = "Data/Offers/SkinOfferInfoWindowConfig";

    // ---- set in the scene ----
    // The block whose completion starts the offer, by name when not set directly.
    engine::Ref<Tutorial::TutorialBlock> m_TutorialBlock;
    std::string m_TutorialBlockName = "SecondShaft";

    // In place of the running game's (tests).
    void SetServices(LimitedOffersServices services) { m_Services = std::move(services), m_HasServices = true; }
    std::function<SpecialNotifyManager*()> m_Notifys;
    // Gives the skin card and puts it on; by default through the worker cards.
    std::function<void()> m_GiveSkin;
    // Whether a window is in front, and the reward window's show; by default the window manager's.
    std::function<bool()> m_HasActiveWindow;
    std::function<void(OverviewSettingsPtr)> m_ShowReward;

    // Registers the grant and waits for the windows bundle.
    MasterFSM::OperationStatus Initing() override;

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_SkinOfferData.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "SkinOfferController"; }
    std::string RecordTypeName() const override { return SkinOfferData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }
    const SkinOfferData& Record() const { return m_SkinOfferData; }

    // The windows bundle is there.
    void Init(std::shared_ptr<Utility::IDataLoader> dataLoader);
    // The grant of the product SkinOffer.
    void GrantSkin();
    void Close();
    void OnNotifyClicked(const std::string& type);
    // Debug start: the offer runs now for twelve hours.
    void TestInit();

    ISkinOfferWindow* Offer() const { return m_OfferObject ? m_Offer : nullptr; }
    bool CountdownRunning() const { return m_TimeTween.IsRunning(); }

protected:
    void OnDestroy() override;
    void Update() override;

private:
    LimitedOffersServices& Services();
    Tutorial::TutorialBlock* Block();
    void InitAfterShowed();
    void OnInitTutorialBlock();
    void CompleteTutorial();
    void StartCountdown();
    void SpawnAndInitOffer(Utility::IDataLoader* dataLoader);
    // Opens the offer once the screen is quiet; until then every frame asks again.
    void OpenWhenQuiet();
    void OnAllWindowsClosed();
    void ShowReward();
    OverviewSettingsPtr ConfigureSettings();
    SpecialNotifyManager* Notifys();
    void Save() { m_OnForceSave.Invoke(); }

    LimitedOffersServices m_Services;
    bool m_HasServices = false;
    SkinOfferData m_SkinOfferData;
    engine::Event<> m_OnForceSave;
    std::shared_ptr<Utility::IDataLoader> m_DataLoader;
    ISkinOfferWindow* m_Offer = nullptr;
    engine::Ref<engine::GameObject> m_OfferObject;
    std::optional<RefTimer> m_RefTimer;
    bool m_OpenPending = false;
    TweenTimer m_TimeTween;
    OverviewSettingsPtr m_Settings;
    engine::Subscription m_BlockInit, m_BlockComplete, m_NotifyClick, m_WindowsClosed;
    Hollin::Inject<IWindowsBundlesLoader> m_BundlesLoader{this};
    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
    LimitedOffersServices::Neighbours m_Neighbours{this};
    // Where the bought skin's reward shows; without it the skin is given unseen.
    Hollin::InjectOptional<IOfferWindows> m_OfferWindows{this};
};

HOLLIN_CLASS(SkinOfferController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester>().Stage("GameScenePhase2", 6500));
