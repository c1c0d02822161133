/*
 * Turns a group and card number into a figure: the path is built, the template loaded and built
 * under the parent, then a look is applied. Looks are sets of indices into the lists of the
 * characters config, either drawn at random or supplied by the caller, and supplied ones are
 * checked against those lists first. Both ways end in CustomizeCharacter, which also passes the
 * figure to the skin master. A template that fails to load yields null.
 */
#include "production/Characters/CharacterController.h"

#include <stdexcept>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "production/Characters/FigureTemplate.h"
#include "production/Views/ViewAssets.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

namespace {
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    // The negative test must precede the cast, since -1 as std::size_t would become a huge number.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

OperationStatus CharacterController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

const CharactersConfig& CharacterController::Config() {
    if (!config) {
        config = ViewAssets::Load<CharactersConfig>(CharactersConfig::DefaultPath);
        // Figures still get made, with the template's own look.
        if (!config) config = std::make_shared<CharactersConfig>();
    }
    return *config;
}

CharacterData CharacterController::GenerateCharacterData(Sex sex) {
    const CharactersConfig& lists = Config();
    RandomSource& random = RandomSource::Shared();
    auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    CharacterData data;
    data.sex = sex;
    data.hair = random.Range(0, count(lists.HairSprites(sex)));
    // A woman takes no draw for the beard, so her look uses one random number fewer and shifts
    // what a seeded sequence gives next.
    data.beard = sex == Sex::Male ? random.Range(0, count(lists.beard_sprites)) : 0;
    data.body_color = random.Range(0, count(lists.body_colors));
    data.hair_color = random.Range(0, count(lists.hair_colors));
    return data;
}

ManagerCharacterData CharacterController::GenerateManagerData() {
    ManagerCharacterData data;
    // A value of exactly 0.5 gives a male manager.
    data.sex = RandomSource::Shared().Value() > 0.5f ? Sex::Female : Sex::Male;
    return data;
}

std::string CharacterController::GetWorkerFolder(ProductionGroup group) {
    switch (group) {
        case ProductionGroup::Mine: return MinersFolder;
        case ProductionGroup::Lift: return LiftersFolder;
        case ProductionGroup::Trade: return TradersFolder;
    }
    // Reached only by a value outside the three groups, such as a bad integer cast to the enum.
    throw std::invalid_argument("CharacterController >>> no worker folder for production group " + ToString(group));
}

std::string CharacterController::GetWorkerPath(ProductionGroup group, int id) { return GetWorkerFolder(group) + "Card" + std::to_string(id); }

Character* CharacterController::Create(ProductionGroup group, int id, engine::GameObject* parent) {
    std::string path = GetWorkerPath(group, id);
    auto figure = ViewAssets::Load<FigureTemplate>(path);
    if (!figure) {
        DebugExtension::LogError(*this, "couldn't load worker template " + path);
        return nullptr;
    }
    return figure->Build(parent);
}

Character* CharacterController::GenerateRandomWorker(const CharacterKey& key, engine::GameObject* parent) {
    Character* character = Create(key.group, key.id, parent);
    // The look follows the key's sex, which is not compared with the template's here, unlike in
    // LoadWorker.
    if (character) CustomizeCharacter(*character, GenerateCharacterData(key.sex));
    return character;
}

Character* CharacterController::LoadWorker(const CharacterKey& key, const CharacterData& data, engine::GameObject* parent) {
    return LoadWorker(key.group, key.id, data, parent);
}

Character* CharacterController::LoadWorker(ProductionGroup group, int id, const CharacterData& data, engine::GameObject* parent) {
    Character* character = Create(group, id, parent);
    if (!character) return nullptr;
    // Sex is compared before the indices, because FitsConfig checks hair against the list of the
    // look's own sex. A woman's hair 2 could pass there and still mean nothing for a male
    // template.
    if (character->SexCharacter() != data.sex) {
        CustomizeCharacter(*character, GenerateCharacterData(character->SexCharacter()));
    } else if (!FitsConfig(data)) {
        DebugExtension::LogError(*this, "stored look no longer fits the characters config, a new one is drawn");
        // The new look goes to the figure only; data is const and stays unchanged, so loading the
        // same stored look again draws another one.
        CustomizeCharacter(*character, GenerateCharacterData(character->SexCharacter()));
    } else {
        CustomizeCharacter(*character, data);
    }
    return character;
}

bool CharacterController::FitsConfig(const CharacterData& data) {
    const CharactersConfig& lists = Config();
    // An empty list draws 0, and a woman's beard is always 0.
    auto fits = [](const auto& list, int index) { return At(list, index) || (list.empty() && index == 0); };
    bool beardFits = data.IsFemale() ? data.beard == 0 : fits(lists.beard_sprites, data.beard);
    return beardFits && fits(lists.HairSprites(data.sex), data.hair) && fits(lists.hair_colors, data.hair_color) &&
           fits(lists.body_colors, data.body_color);
}

void CharacterController::CustomizeCharacter(Character& character, const CharacterData& data) {
    const CharactersConfig& lists = Config();
    // At gives null for an index without an entry, so with empty lists the template's own look
    // stays.
    if (auto* beard = At(lists.beard_sprites, data.beard)) character.SetBeard(*beard);
    if (auto* hair = lists.GetHair(data.sex, data.hair)) character.SetHair(*hair);
    if (auto* color = At(lists.hair_colors, data.hair_color)) character.SetHairColor(*color);
    if (auto* color = At(lists.body_colors, data.body_color)) character.SetBodyColor(*color);
    // Created on first use and then shared by all later figures. Without a game object to hold it,
    // and none set, the skin step is skipped.
    if (!skinMaster && GetGameObject()) skinMaster = GetGameObject()->AddComponent<SkinMaster>();
    if (auto* skins = skinMaster.Get()) skins->CheckSkinCharacter(character);
}
