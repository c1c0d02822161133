#pragma once
// The worker cards: every card's level and progress, the active card of each production
// group, chests of cards and the looks they give the workers. The active card of a group
// multiplies its lines' mining speed and cargo; active cards with a bonus type multiply the
// income of every location. Main thread only.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/ICardsController.h"
#include "progression/Cards/CardConfig.h"
#include "progression/Cards/CardDescription.h"
#include "progression/Cards/CardsData.h"
#include "progression/Cards/CheastCalculator.h"
#include "progression/Cards/ICardsWindow.h"

class CardsController final : public SoloController<CardsController>,
                              public MasterFSM::IControlEntity,
                              public IDataController,
                              public ICardsController,
                              public ICardsCollection,
                              public Hollin::Injectable {
public:
    // ---- set by the scene ----
    // The catalogue; the built-in asset is read when none is set.
    std::shared_ptr<const BigCardConfig> config;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Preload() { SetInstance(this); }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "CardsController"; }
    std::string RecordTypeName() const override { return CardsData().RecordTypeName(); }
    const CardsData* GetData() const { return m_Data.get(); }

    // Null, with "Object id = {0} not found" in the log, when the active card has no config.
    CardDescription* GetActiveCardDescription(ProductionGroup group) const;
    // 1 without an active card.
    float GetActiveCardLineBonus(ProductionGroup group) const override;
    CharacterKey GetActiveKey(ProductionGroup group) const override;
    CharacterData GenerateCharacterData(ProductionGroup group) override;
    float GetPassiveBonus() const override;
    engine::Event<CharacterKey>& OnCardSelected() override { return m_OnCardSelected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return m_OnCardLevelUp; }
    // Once per card a grant reaches, before its copies count.
    engine::Event<>& OnCardsAdded() { return m_OnCardsAdded; }

    // The group's cards by card id.
    std::vector<CardDescription*> GetGroupDescriptions(ProductionGroup group) const;
    CardDescription* GetDescription(int cardId) const;
    // Some owned card has copies towards its next level.
    bool CheckGetCards() const;
    // The smallest card id of the group; -1 without a catalogue.
    int GetDefaultCardID(ProductionGroup group) const;

    // Copies for the first card of that figure and group; throws std::invalid_argument, with
    // no card changed, when there is none.
    void AddCardProgress(int id, int count, ProductionGroup productionGroup);
    CardProgressResult AddCardProgress(CardDescription& desc, int count);
    // Draws a chest's cards without changing any; throws std::runtime_error for a chest the
    // catalogue cannot fill.
    CheastCalculator::Decryption DecryptChest(const CheastConfig& cheast);
    std::vector<CardProgressResult> DecriptAndAppendCheast(const CheastConfig& cheast);

    // The player confirmed `desc` as its group's active card.
    void ListenSelection(CardDescription* desc);

private:
    const BigCardConfig& Catalogue();
    void InitData();
    void Reconcile();
    void ProgressCard(CardDescription& desc, int count);

    std::unique_ptr<CardsData> m_Data;
    std::map<int, CardDescription> m_DescriptionsMap;
    engine::Event<CharacterKey> m_OnCardSelected;
    engine::Event<CharacterKey> m_OnCardLevelUp;
    engine::Event<> m_OnCardsAdded;
    engine::Subscription m_WindowSelection;
    mutable std::set<int> m_ReportedMissing;
    Hollin::InjectOptional<ICardsWindow> m_Window{this};
};

HOLLIN_CLASS(CardsController, .MonoController()
                                  .Implements<MasterFSM::IControlEntity, IDataController, ICardsController, ICardsCollection>()
                                  .Stage("GameScenePhase2", 0));
