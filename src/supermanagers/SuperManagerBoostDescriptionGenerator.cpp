/*
 * Builds localization keys from a super manager's table row and turns them into display texts. A
 * key is made in its specific form first, and WithFallback swaps it for the shared form when the
 * table lacks it; the description methods then localize the key and, where the text takes a value,
 * format it in. Active effects skip the fallback and use their index directly. A null manager is
 * logged and gives an empty result. The class holds no state, so each call reads the manager
 * afresh.
 */
#include "supermanagers/SuperManagerBoostDescriptionGenerator.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "core/CompositeFormat.h"
#include "core/TextKeyCheck.h"
#include "core/TextLocalizer.h"
#include "production/LocationKeys.h"
#include "supermanagers/SuperManager.h"
#include "supermanagers/SuperManagerTableNames.h"

bool SuperManagerBoostDescriptionGenerator::Check(const SuperManager* superManager) const {
    if (superManager) return true;
    engine::Debug::LogError("SuperManagerBoostDescriptionGenerator >>> superManager == null");
    return false;
}

// This member hides the free ToString functions inside the class, which is why the group and
// active boost are written with ::ToString below.
std::string SuperManagerBoostDescriptionGenerator::ToString(PassiveBoostType type) {
    for (const auto& [name, value] : CSVParser::EnumNames<PassiveBoostType>::items)
        if (value == type) return std::string(name);
    // A kind without a name becomes its number, so a key can still be built from it.
    return std::to_string(static_cast<int>(type));
}

std::string SuperManagerBoostDescriptionGenerator::FloatText(float value) { return fmt::format("{}", value); }

// Asked without a lookup: the lookup of a key the table lacks logs an error, and a missing
// specific key is the normal case here (most managers share the general text).
bool SuperManagerBoostDescriptionGenerator::HasKey(const std::string& key) { return TextKeyCheck::Has(key); }

// The token carries both underscores, so only a whole key part is replaced:
// "supermanager_Mine_X_Short" with token "_Mine_" becomes "supermanager_All_X_Short". The shared
// key is returned without a check of its own, so a text missing there too shows up as a lookup
// error.
std::string SuperManagerBoostDescriptionGenerator::WithFallback(const std::string& key, const std::string& token) {
    if (HasKey(key)) return key;
    std::string fallback = key;
    if (auto at = fallback.find(token); at != std::string::npos) fallback.replace(at, token.size(), All);
    return fallback;
}

std::vector<std::string> SuperManagerBoostDescriptionGenerator::GetActiveEffectsDescription(const SuperManager* superManager) const {
    std::vector<std::string> out;
    if (!Check(superManager)) return out;
    for (const auto& effect : superManager->ManagerConfig().m_ActiveEffects)
        out.push_back(TextLocalizer::Localize(GetActiveBoostsLocalizeKey(effect.IndexEffect)));
    return out;
}

std::string SuperManagerBoostDescriptionGenerator::GetActiveBoostsDescription(const SuperManager* superManager) const {
    std::vector<std::string> texts = GetActiveEffectsDescription(superManager);
    // All effects are localized even though only the first is used; the empty list covers both a
    // null manager and a row without effects.
    return texts.empty() ? std::string() : texts.front();
}

std::string SuperManagerBoostDescriptionGenerator::GetSmallActiveBoostsLocalizeKey(const SuperManager* superManager) const {
    if (!Check(superManager)) return {};
    const SuperManagerConfig& config = superManager->ManagerConfig();
    // The token is kept apart because it serves twice: as the middle of the key and as the part
    // the fallback replaces.
    const std::string token = "_" + ::ToString(config.m_ProductionGroup) + "_";
    return WithFallback(Prefix + token + ::ToString(config.m_ActiveBoost) + Short, token);
}

std::string SuperManagerBoostDescriptionGenerator::GetActiveBoostsSmallDescription(const SuperManager* superManager) const {
    if (!Check(superManager)) return {};
    // The snapshot taken when the object was built: a level bought since shows at the next build.
    return CompositeFormat::Format(TextLocalizer::Localize(GetSmallActiveBoostsLocalizeKey(superManager)),
                                {FloatText(superManager->Info().param.effect) + "x"});
}

std::string SuperManagerBoostDescriptionGenerator::GetSupersSmallActiveBoostsLocalizeKey(const SuperManager* superManager) const {
    if (!Check(superManager)) return {};
    const std::string id = std::to_string(superManager->ManagerConfig().m_Id);
    const std::string token = "_" + id + "_";
    // The id stands in the key twice and only the first is replaced: for id 7,
    // "supermanager_7_7_Short" falls back to "supermanager_All_7_Short", which still names the
    // manager.
    return WithFallback(Prefix + token + id + Short, token);
}

std::string SuperManagerBoostDescriptionGenerator::GetSupersActiveBoostsSmallDescription(const SuperManager* superManager) const {
    if (!Check(superManager)) return {};
    // Localized as it stands: no value is formatted in, unlike the short text of the active boost.
    return TextLocalizer::Localize(GetSupersSmallActiveBoostsLocalizeKey(superManager));
}

std::string SuperManagerBoostDescriptionGenerator::GetActiveBoostsLocalizeKey(const SuperManager* superManager) const {
    if (!Check(superManager)) return {};
    const SuperManagerConfig& config = superManager->ManagerConfig();
    const std::string token = "_" + ::ToString(config.m_ProductionGroup) + "_";
    // Built like the small key but without the "_Short" ending, so the long and short texts fall
    // back independently.
    return WithFallback(Prefix + token + ::ToString(config.m_ActiveBoost), token);
}

std::vector<std::string> SuperManagerBoostDescriptionGenerator::PassiveKeys(const SuperManager* superManager, bool isShort) const {
    std::vector<std::string> out;
    if (!Check(superManager)) return out;
    const std::string token = "_" + ::ToString(superManager->ManagerConfig().m_ProductionGroup) + "_";
    // Goes over all rows without looking at the stars and adds one key for each, in row order.
    // PassiveTexts relies on this to pair keys with values.
    for (const auto& row : superManager->BoostsHolder().BoostConfigs())
        out.push_back(WithFallback(Prefix + token + ToString(row.m_TypeBoost) + (isShort ? Short : std::string()), token));
    return out;
}

std::vector<std::string> SuperManagerBoostDescriptionGenerator::PassiveTexts(const SuperManager* superManager, bool isShort) const {
    std::vector<std::string> out;
    // Checked here before PassiveKeys checks again: the holder is read below, and a null manager
    // is logged once, not twice.
    if (!Check(superManager)) return out;
    const std::vector<std::string> keys = PassiveKeys(superManager, isShort);
    const auto& rows = superManager->BoostsHolder().BoostConfigs();
    // Key i belongs to row i. The value goes in as stored, so 0.5 reads "0.5"; a percent sign or
    // other unit has to come from the localized text.
    for (std::size_t i = 0; i < keys.size() && i < rows.size(); ++i)
        out.push_back(CompositeFormat::Format(TextLocalizer::Localize(keys[i]), {FloatText(rows[i].m_BoostValue)}));
    return out;
}
