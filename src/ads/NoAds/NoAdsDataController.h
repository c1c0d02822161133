/*
 * Joins three roles around one record: the save system reads and replaces it, the shop marks
 * products as owned, and the no-ads controller and its modules query it. Getters and setters reach
 * the record through Record(), so they work before a load, on default values.
 */
#pragma once
// Keeps the player's no-ads record: the two no-ads products, the number of rewarded videos
// asked for and the last show of the smart offer. Every change runs the one change callback.
#include <functional>
#include <memory>
#include <string_view>

#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsData.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "shop/INoAdsPurchases.h"

class NoAdsDataController final : public SoloController<NoAdsDataController>,
                                  public IDataController,
                                  public MasterFSM::IControlEntity,
                                  public INoAdsPurchases {
public:
    int LoadOrder() const override { return m_Constants.LoadDataOrder(); }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "NoAdsDataController"; }
    // Builds a throwaway record just to ask its name, which keeps the name defined in NoAdsData
    // alone.
    std::string RecordTypeName() const override { return NoAdsData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

    // Either product.
    bool WasBought() const { return Record().m_WasBought || Record().m_WasBoughtNew; }
    // The test for skipping rewarded videos; the new product alone leaves it false while WasBought
    // is true.
    bool WasBoughtOld() const { return Record().m_WasBought; }
    bool WasBoughtTotal() const { return Record().m_WasBought; }
    int ShowCount() const { return Record().m_ShowCount; }
    bool IsShowedOffer() const { return Record().m_LastShowOffer.has_value(); }
    // A default DateTime stands for "not shown yet"; ask IsShowedOffer to tell it from a real
    // date.
    DateTime LastShowOffer() const { return Record().m_LastShowOffer ? Record().m_LastShowOffer->Data() : DateTime(); }

    void SetWasBought() override;
    void SetWasBoughtOldNoAds() override;
    void ResetPurchases();
    void SetLastShowOffer(const DateTime& date);
    // A rewarded video was asked for through the router.
    void AddShowCount();
    // There is a single slot: a second call replaces the first callback, and an empty function
    // turns notifications off.
    void SetCallbackOnChangeData(std::function<void()> callback) { m_CallbackOnChangeData = std::move(callback); }

private:
    void Preload() { SetInstance(this); }
    NoAdsData& Record();
    // The cast is needed because even a read may have to create the record.
    const NoAdsData& Record() const { return const_cast<NoAdsDataController*>(this)->Record(); }
    void Changed();

    NoAdsConstants m_Constants;
    // Null until the first access or load, so go through Record(). Load swaps the object, so do
    // not hold a reference across it.
    std::unique_ptr<NoAdsData> m_NoAdsData;
    std::function<void()> m_CallbackOnChangeData;
};

HOLLIN_CLASS(NoAdsDataController, .MonoController()
                                      .Implements<IDataController, MasterFSM::IControlEntity, INoAdsPurchases>()
                                      .Stage("GameScenePhase2", 490));
