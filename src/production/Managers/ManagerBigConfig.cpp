/*
 * Parses the managers' JSON asset into one config object and answers lookups on it. FromJson walks
 * the document from top to bottom through the small Read functions, handing each the path of its
 * node as text so that a failure can name the exact spot. Lookups by key walk the vectors in file
 * order and take the first match. Several of them return pointers into those vectors, so the
 * config has to stay alive and unchanged while a caller holds one. A missing kind or rarity throws
 * std::out_of_range; the record-based lookups log the problem and return a fallback.
 */
#include "production/Managers/ManagerBigConfig.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/RandomSource.h"
#include "core/WeightedRandomSelection.h"
#include "platform/engine/Log.h"
#include "production/Characters/Character.h"
#include "production/Characters/FigureTemplate.h"
#include "production/IEventMineView.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerData.h"
#include "core/Hollin/Beans.h"
#include "production/Views/AssetJson.h"
#include "production/Views/ViewAssets.h"

using namespace AssetJson;

namespace {

// Prefixes the message so that all errors of this config can be found under one name in the log.
void LogError(const std::string& message) { engine::Debug::LogError("ManagerBigConfig >> " + message); }

// Inverts ToString by trying the values one after another, so the accepted spellings are exactly
// those ToString gives. Unknown text yields nullopt, which leaves the error to the caller, who
// knows the path.
std::optional<ProdParamType> ParseProdParamType(std::string_view name) {
    // Relies on the enum running without gaps from 0 to kProdParamTypeCount - 1; a value added
    // without raising the count would not be found here.
    for (int i = 0; i < kProdParamTypeCount; ++i)
        if (ToString(static_cast<ProdParamType>(i)) == name) return static_cast<ProdParamType>(i);
    return std::nullopt;
}

// The comparison is exact, so "small" in lower case gives nullopt.
std::optional<EffectInfluence> ParseInfluence(std::string_view name) {
    if (name == "Small") return EffectInfluence::Small;
    if (name == "Big") return EffectInfluence::Big;
    return std::nullopt;
}

float NonNegative(const nlohmann::json& j, const char* key, const std::string& where) {
    float value = Number(j, key, where);
    // Zero passes, so a phase may have no length and a weight may be 0; -0.5 is refused with the
    // path of the key.
    if (value < 0) Fail(Member(where, key), "is below 0");
    return value;
}

ManagerTypeParams ReadParams(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    ManagerTypeParams params;
    params.rarity = Enum<ManagerRarity>(j, "rarity", where, ParseManagerRarity);
    // The effect value gets no sign check here, unlike the two durations below.
    params.effect = Number(j, "effect", where);
    params.active_time = NonNegative(j, "active_time", where);
    params.cd_time = NonNegative(j, "cd_time", where);
    return params;
}

ManagerTypeConfig ReadTypeConfig(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    ManagerTypeConfig config;
    config.group = Enum<ProductionGroup>(j, "group", where, ParseProductionGroup);
    config.type = Enum<ManagerType>(j, "type", where, ParseManagerType);
    config.effect_type = Enum<ProdParamType>(j, "effect_type", where, ParseProdParamType);
    // Big is handed in as the fallback, the same value the struct starts with.
    config.influence = Enum<EffectInfluence>(j, "influence", where, ParseInfluence, EffectInfluence::Big);
    config.effect_sprite = String(j, "effect_sprite", where, std::string());
    config.m_Id = Int(j, "id", where, 0);
    const auto& params = Array(j, "type_params", where, true);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // The path is built before the entry is read, so an error inside the third entry points at
        // index 2 of type_params.
        std::string at = Item(Member(where, "type_params"), i);
        ManagerTypeParams read = ReadParams(params[i], at);
        // Compares with the entries already accepted. GetManagerInfo stops at the first entry of a
        // rarity, so a second one could never take effect; with Common, Zedo, Common the load
        // fails at index 2.
        for (const auto& earlier : config.type_params)
            if (earlier.rarity == read.rarity) Fail(at, "a second entry for rarity " + ToString(read.rarity));
        config.type_params.push_back(read);
    }
    return config;
}

// Reads one hire price table. The order of the list matters, because GetPrice uses the position as
// the number of managers already owned.
std::vector<double> ReadPrices(const nlohmann::json& j, const char* key, const std::string& where) {
    const auto& list = Array(j, key, where, true);
    // GetPrice falls back on the last element for high counts, so a table needs at least one.
    if (list.empty()) Fail(Member(where, key), "is empty");
    std::vector<double> prices;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The type test has to come first: get<double>() on a string would throw the JSON
        // library's own type error, which knows nothing of the path. A price of 0 is accepted.
        if (!list[i].is_number() || !std::isfinite(list[i].get<double>()) || list[i].get<double>() < 0)
            Fail(Item(Member(where, key), i), "not a price");
        prices.push_back(list[i].get<double>());
    }
    return prices;
}

// Reads one rarity table. The weights are relative and need not add up to 1 or 100; the sum serves
// the check at the end alone.
ManagerRarityWeightConfig ReadWeights(const nlohmann::json& j, const char* key, const std::string& where) {
    const auto& list = Array(j, key, where, true);
    ManagerRarityWeightConfig table;
    float total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string at = Item(Member(where, key), i);
        Object(list[i], at);
        float weight = NonNegative(list[i], "weight", at);
        total += weight;
        // Rows are kept in file order, and GenerateRarity maps the drawn index straight back to
        // this list.
        table.m_ManagerRarityWeights.emplace_back(weight, Enum<ManagerRarity>(list[i], "rarity", at, ParseManagerRarity));
    }
    // A single row may weigh 0 as long as another is above it: 0 and 5 pass, 0 and 0 fail. An
    // empty list fails as well, since its total stays 0.
    if (total <= 0) Fail(Member(where, key), "has no weight");
    return table;
}

// The location key comes from the caller and is stamped on the look, because a look in a shared
// set does not belong to one location.
ManagerViewConfig ReadView(const nlohmann::json& j, const std::string& where, const LocationKey& key) {
    Object(j, where);
    ManagerViewConfig view;
    view.key = key;
    view.sex = Enum<Sex>(j, "sex", where, ParseSex);
    view.group = Enum<ProductionGroup>(j, "group", where, ParseProductionGroup);
    view.rarity = Enum<ManagerRarity>(j, "rarity", where, ParseManagerRarity);
    // The figure is resolved while the config is read, where the path of the field is still known;
    // CreateCharacter later just builds from it.
    view.preafb = ViewAssets::Require<FigureTemplate>(String(j, "preafb", where), Member(where, "preafb"));
    view.icon = String(j, "icon", where, std::string());
    return view;
}

// Here the path is that of the list itself, so looks from a shared set are reported under the set
// and not under the location that uses it.
std::vector<ManagerViewConfig> ReadViews(const nlohmann::json& list, const std::string& where, const LocationKey& key) {
    if (!list.is_array()) Fail(where, "not a list");
    std::vector<ManagerViewConfig> views;
    for (std::size_t i = 0; i < list.size(); ++i) views.push_back(ReadView(list[i], Item(where, i), key));
    return views;
}

}  // namespace

// Joins the kind's own fields with the values of one rarity. The id passed on is that of the kind,
// not of a particular manager.
ManagerInfo ManagerTypeConfig::GetManagerInfo(ManagerRarity rarity) const {
    for (const auto& params : type_params)
        if (params.rarity == rarity)
            return ManagerInfo(type, effect_type, group, influence, params, m_Id, std::string());
    throw std::out_of_range("ManagerTypeConfig >> no values of rarity " + ToString(rarity) + " for " + ToString(type));
}

// Both fields are compared because a type alone does not identify an entry. The pointer refers
// into configs and becomes invalid when that vector grows.
const ManagerTypeConfig* ManagerBigConfig::GetConfig(ProductionGroup group, ManagerType type) const {
    for (const auto& config : configs)
        if (config.group == group && config.type == type) return &config;
    return nullptr;
}

ManagerInfo ManagerBigConfig::GetManagerInfo(ProductionGroup group, ManagerType type, ManagerRarity rarity) const {
    const ManagerTypeConfig* config = GetConfig(group, type);
    // A missing kind and a missing rarity carry different texts but the same exception type, so
    // the record overload handles both with one catch.
    if (!config) throw std::out_of_range("ManagerBigConfig >> no kind " + ToString(type) + " in group " + ToString(group));
    return config->GetManagerInfo(rarity);
}

ManagerInfo ManagerBigConfig::GetManagerInfo(const IManagerData& data) const {
    // The cast tells regular managers from other records; another kind of record gets empty_info
    // without a log entry.
    const auto* regular = dynamic_cast<const ManagerData*>(&data);
    if (!regular) return empty_info;
    // A record can name a kind or rarity that the config does not hold. Catching here keeps
    // callers such as the controller's GetInfo running on empty_info.
    try {
        return GetManagerInfo(regular->group, regular->manager_type, regular->rarity);
    } catch (const std::out_of_range& error) {
        LogError(error.what());
        return empty_info;
    }
}

const ManagerName* ManagerBigConfig::GetRandomName(Sex sex) const {
    // The matches are gathered first so that a single draw over their count gives each the same
    // chance, however the sexes are mixed in the list.
    std::vector<const ManagerName*> matching;
    for (const auto& name : names)
        if (name.sex == sex) matching.push_back(&name);
    if (matching.empty()) {
        LogError("no name of sex " + ToString(sex));
        return nullptr;
    }
    // The size is the upper bound of the draw and is taken as excluded: three matches use the
    // indices 0, 1 and 2. An empty list has been turned away above, as it has no index to draw.
    return matching[static_cast<std::size_t>(RandomSource::Shared().Range(0, static_cast<int>(matching.size())))];
}

// The id is used as an index, which works because FromJson refuses a name whose id differs from
// its position. With three names, 2 is the last id that succeeds.
std::string ManagerBigConfig::GetName(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= names.size()) {
        LogError("no name " + std::to_string(id));
        return {};
    }
    return names[static_cast<std::size_t>(id)].en;
}

// For the prices 10, 50, 200 an n of 0 gives 10, 2 gives 200, 7 gives 200 again, and -3 is raised
// to 0 and gives 10.
double ManagerBigConfig::GetPrice(ProductionGroup group, int n) const {
    const std::vector<double>* table = nullptr;
    switch (group) {
        case ProductionGroup::Mine: table = &mine_hire_price; break;
        case ProductionGroup::Lift: table = &lift_hire_price; break;
        case ProductionGroup::Trade: table = &trade_hire_price; break;
        // A marker, not a price: GetManagerPrice in the controller multiplies it on and logs the
        // negative result.
        default: return -1;
    }
    // A config that was not filled by FromJson can still have empty tables, and back() on an empty
    // vector is undefined.
    if (table->empty()) return -1;
    if (n < 0) n = 0;
    return static_cast<std::size_t>(n) < table->size() ? (*table)[static_cast<std::size_t>(n)] : table->back();
}

// The argument selects a table and is not the rarity that will come out. The reference points at a
// member, so it lives as long as the config.
const ManagerRarityWeightConfig& ManagerBigConfig::GetConfig(ManagerRarity table) const {
    switch (table) {
        case ManagerRarity::Common: return m_CommonConfig;
        case ManagerRarity::Rarу: return m_RaryConfig;
        default: return m_ZedoConfig;
    }
}

ManagerRarity ManagerBigConfig::GenerateRarity(ManagerRarity table) const {
    const auto& weights = GetConfig(table).m_ManagerRarityWeights;
    Scripts::Weights::WeightedRandomSelection selection;
    // The selection sees a count and a callback for the weights, so it needs no knowledge of
    // rarities; the index it returns is translated below.
    auto drawn = selection.TryGetRandomIndex(weights.size(), [&](std::size_t i) { return weights[i].Weight(); });
    if (!drawn.Success) {
        LogError("no rarity drawn from table " + ToString(table));
        return ManagerRarity::Common;
    }
    return weights[drawn.Value].ManagerRarity();
}

// Works in two stages: first the entry of the location is found, then within it the look that fits
// the record's group, rarity and sex.
const ManagerViewConfig* ManagerBigConfig::GetViewConfig(const LocationKey& location, const IManagerData* data) const {
    if (!data) {
        LogError("IManagerData is null");
        return nullptr;
    }
    const ManagerViewLocationConfig* asset = nullptr;
    for (const auto& island : view_location_configs) {
        if (island.Island != location.island) continue;
        // Event locations are told apart by position, not by key: an IDEvent of 2 takes the third
        // entry. Without an event mine the index stays -1 and the search ends in the log entry
        // below.
        if (location.island == Island::EventLocation) {
            auto* eventMine = Hollin::Beans::Find<IEventMineView>();
            const int index = eventMine ? eventMine->IDEvent() : -1;
            if (index >= 0 && static_cast<std::size_t>(index) < island.managerViewLocationConfigs.size())
                asset = &island.managerViewLocationConfigs[static_cast<std::size_t>(index)];
            // The first block of the event island settles the search, even when the index lies
            // outside its list.
            break;
        }
        // The island was matched by the block, so comparing the location part of the key is
        // enough.
        for (const auto& entry : island.managerViewLocationConfigs)
            if (entry.key.location == location.location) {
                asset = &entry;
                break;
            }
        // Without a hit the outer loop goes on, so the locations of one island may be spread over
        // several blocks.
        if (asset) break;
    }
    if (!asset) {
        LogError("no manager looks for location " + location.ToString());
        return nullptr;
    }
    const LineKey line = data->Line();
    for (const auto& view : asset->configs)
        if (view.group == line.group && view.rarity == data->Rarity() && view.sex == data->Sex()) return &view;
    LogError("no look for " + ToString(line.group) + " " + ToString(data->Rarity()) + " " + ToString(data->Sex()) + " at " +
             location.ToString());
    return nullptr;
}

Character* ManagerBigConfig::CreateCharacter(const LocationKey& location, const IManagerData* data, engine::GameObject* parent) const {
    // dynamic_cast on a null pointer gives null, so a missing record and one of another kind leave
    // through the same branch.
    if (!dynamic_cast<const ManagerData*>(data)) {
        LogError("couldn't create Character, because data not is ManagerData");
        return nullptr;
    }
    const ManagerViewConfig* view = GetViewConfig(location, data);
    // GetViewConfig has already logged a missing look. A look filled in by code rather than by
    // ReadView may have no figure.
    if (!view || !view->preafb) return nullptr;
    return view->preafb->Build(parent);
}

std::string ManagerBigConfig::GetSpriteByRarity(ManagerRarity rarity) const {
    for (const auto& color : managerColors)
        if (color.managerRarity == rarity) return color.spriteEffect;
    return {};
}

engine::Color ManagerBigConfig::GetColorByRarity(ManagerRarity rarity) const {
    for (const auto& color : managerColors)
        if (color.managerRarity == rarity) return color.colorManager;
    return engine::Color{0, 0, 0, 0};
}

std::string ManagerBigConfig::GetMaterialByType(ManagerType type) const {
    for (const auto& particle : managerParticle)
        if (particle.managerType == type) return particle.material;
    return {};
}

std::shared_ptr<const ManagerBigConfig> ManagerBigConfig::Default() { return ViewAssets::Load<ManagerBigConfig>(DefaultPath); }

// Builds the whole config or none of it: the object is handed out after the last section has been
// read. The text in where is the root of the paths in error messages.
std::shared_ptr<ManagerBigConfig> ManagerBigConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<ManagerBigConfig>();

    const auto& kinds = Array(json, "configs", where, true);
    for (std::size_t i = 0; i < kinds.size(); ++i) config->configs.push_back(ReadTypeConfig(kinds[i], Item(Member(where, "configs"), i)));

    // Holds pointers into the document instead of copies, which is fine because the map ends with
    // this call while json is still alive. It must be filled before the locations, which refer to
    // sets by name.
    std::map<std::string, const nlohmann::json*> sets;
    if (Has(json, "view_sets")) {
        const auto& list = Object(json.at("view_sets"), Member(where, "view_sets"));
        for (auto it = list.begin(); it != list.end(); ++it) sets[it.key()] = &it.value();
    }
    const auto& islands = Array(json, "view_location_configs", where, true);
    for (std::size_t i = 0; i < islands.size(); ++i) {
        std::string at = Item(Member(where, "view_location_configs"), i);
        Object(islands[i], at);
        ManagerViewLocationConfigIsland island;
        // Tested by hand because at() on a missing key would throw the JSON library's own error,
        // without the path.
        if (!Has(islands[i], "island")) Fail(at, "\"island\" missing");
        island.Island = ReadIsland(islands[i].at("island"), Member(at, "island"));
        const auto& locations = Array(islands[i], "configs", at, true);
        for (std::size_t k = 0; k < locations.size(); ++k) {
            std::string here = Item(Member(at, "configs"), k);
            Object(locations[k], here);
            ManagerViewLocationConfig entry;
            if (!Has(locations[k], "key")) Fail(here, "\"key\" missing");
            entry.key = ReadLocationKey(locations[k].at("key"), Member(here, "key"));
            if (!Has(locations[k], "configs")) Fail(here, "\"configs\" missing");
            const auto& looks = locations[k].at("configs");
            // A string refers to a named set, anything else has to be a list written out in place.
            if (looks.is_string()) {
                auto set = sets.find(looks.get<std::string>());
                // Fail has to leave the function here, since the next line dereferences the
                // iterator.
                if (set == sets.end()) Fail(Member(here, "configs"), "no view set \"" + looks.get<std::string>() + "\"");
                // The set is read anew for each location that names it, because the looks carry
                // that location's key. Three locations on one set therefore own three separate
                // lists.
                entry.configs = ReadViews(*set->second, Member(Member(where, "view_sets"), set->first), entry.key);
            } else {
                entry.configs = ReadViews(looks, Member(here, "configs"), entry.key);
            }
            island.managerViewLocationConfigs.push_back(std::move(entry));
        }
        config->view_location_configs.push_back(std::move(island));
    }

    const auto& names = Array(json, "names", where, true);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string at = Item(Member(where, "names"), i);
        Object(names[i], at);
        ManagerName name;
        name.id = Int(names[i], "id", at);
        // A manager keeps the id of its name; the name is found again by position.
        if (name.id != static_cast<int>(i)) Fail(Member(at, "id"), "must equal its position " + std::to_string(i));
        name.sex = Enum<Sex>(names[i], "sex", at, ParseSex);
        name.en = String(names[i], "en", at);
        config->names.push_back(std::move(name));
    }

    // Without this section the config keeps a default ManagerInfo as its answer for unknown
    // records.
    if (Has(json, "empty_info")) {
        std::string at = Member(where, "empty_info");
        const auto& info = Object(json.at("empty_info"), at);
        ManagerTypeParams params = Has(info, "param") ? ReadParams(info.at("param"), Member(at, "param")) : ManagerTypeParams{};
        config->empty_info = ManagerInfo(Enum<ManagerType>(info, "type", at, ParseManagerType, ManagerType::Super),
                                         Enum<ProdParamType>(info, "effect_type", at, ParseProdParamType, ProdParamType::MoveTime),
                                         Enum<ProductionGroup>(info, "group", at, ParseProductionGroup, ProductionGroup::Mine),
                                         Enum<EffectInfluence>(info, "influence", at, ParseInfluence, EffectInfluence::Small), params,
                                         Int(info, "id", at, -1), String(info, "icon", at, std::string()));
    }

    config->mine_hire_price = ReadPrices(json, "mine_hire_price", where);
    config->lift_hire_price = ReadPrices(json, "lift_hire_price", where);
    config->trade_hire_price = ReadPrices(json, "trade_hire_price", where);

    const auto& colors = Array(json, "managerColors", where);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::string at = Item(Member(where, "managerColors"), i);
        Object(colors[i], at);
        ManagerColor color;
        color.managerRarity = Enum<ManagerRarity>(colors[i], "rarity", at, ParseManagerRarity);
        color.spriteEffect = String(colors[i], "sprite", at, std::string());
        // An entry without a colour keeps the value the struct starts with.
        if (Has(colors[i], "color")) color.colorManager = ReadColor(colors[i].at("color"), Member(at, "color"));
        config->managerColors.push_back(std::move(color));
    }
    const auto& particles = Array(json, "managerParticle", where);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        std::string at = Item(Member(where, "managerParticle"), i);
        Object(particles[i], at);
        ManagerParticle particle;
        particle.managerType = Enum<ManagerType>(particles[i], "type", at, ParseManagerType);
        particle.material = String(particles[i], "material", at, std::string());
        config->managerParticle.push_back(std::move(particle));
    }

    // The three tables are checked separately, so one without any weight stops the load even if
    // the other two are fine.
    config->m_CommonConfig = ReadWeights(json, "common_weights", where);
    config->m_RaryConfig = ReadWeights(json, "rary_weights", where);
    config->m_ZedoConfig = ReadWeights(json, "zedo_weights", where);
    return config;
}
