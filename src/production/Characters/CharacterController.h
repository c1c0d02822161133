#pragma once
// Makes the worker figures: loads the template of a production group and card, draws a new
// look from the shared random source or applies a stored one, and dresses the figure for the
// island in play. Reached through Instance().
#include <memory>
#include <string>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "production/Characters/Character.h"
#include "production/Characters/CharacterData.h"
#include "production/Characters/CharactersConfig.h"
#include "production/Characters/SkinMaster.h"

class CharacterController final : public SoloController<CharacterController>, public MasterFSM::IControlEntity {
public:
    static constexpr const char* MinersFolder = "Characters/Miners/";
    static constexpr const char* LiftersFolder = "Characters/Lifters/";
    static constexpr const char* TradersFolder = "Characters/Traders/";

    // ---- set by the scene ----
    // The look lists; the built-in asset is read when none is set.
    std::shared_ptr<const CharactersConfig> config;
    // Added to this object when none is set.
    engine::Ref<SkinMaster> skinMaster;

    MasterFSM::OperationStatus PreInit() override;
    void Preload() { SetInstance(this); }

    // Draws, in this order: hair, beard (0 for a woman), body colour, hair colour.
    CharacterData GenerateCharacterData(Sex sex);
    ManagerCharacterData GenerateManagerData();

    // A new figure of the key's template with a fresh look of the key's sex; null (and an
    // error in the log) when the template cannot be read.
    Character* GenerateRandomWorker(const CharacterKey& key, engine::GameObject* parent = nullptr);
    // A new figure with the stored look; a look of the other sex than the template's, or one
    // that no longer fits the look lists, is replaced by a fresh look of the template's sex.
    Character* LoadWorker(const CharacterKey& key, const CharacterData& data, engine::GameObject* parent = nullptr);
    Character* LoadWorker(ProductionGroup group, int id, const CharacterData& data, engine::GameObject* parent = nullptr);

    // "Characters/Miners/Card3" for the shafts' card 3. Throws std::invalid_argument for a
    // value that is not a production group.
    static std::string GetWorkerPath(ProductionGroup group, int id);
    static std::string GetWorkerFolder(ProductionGroup group);

    // Applies a look; parts whose index lies outside the look lists are left as they are.
    void CustomizeCharacter(Character& character, const CharacterData& data);
    // True when every index of the look names an entry of the look lists.
    bool FitsConfig(const CharacterData& data);

    const CharactersConfig& Config();

private:
    Character* Create(ProductionGroup group, int id, engine::GameObject* parent);
};

HOLLIN_CLASS(CharacterController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3300));
