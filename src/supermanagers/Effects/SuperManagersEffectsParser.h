#pragma once
// Reads "ConfigEffectSuperManagers" (bundle "common/balance"): several tables, one per effect
// kind and rarity. A table's title holds Effect, Rarity, SimpleText, Row (star rows per level)
// and DataInRow (values per star row); each data line is one level: the column "level", then
// for star row s the columns "s", "s.1", "s.2" ... with the values.
//
// A table the engine could not use (no kind, unknown kind, no rarity, fewer than six star
// rows or no value, a value column missing) is logged with its place in the text and left out;
// so is a second table of a kind and rarity. A level given twice keeps its first row; a cell
// that is not a number is logged and counts 0. A
// title without SimpleText, or text that is no table at all, fails the whole config, and the
// provider reads the copy shipped with the game instead.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "data/Common/ConfigsProviding/ReadAlong.h"
#include "supermanagers/Effects/SuperManagersEffectsConfig.h"

// Read on a worker thread together with the mine's balance, from the same bundle: the super
// managers' start-up asks for it on the main thread, and it is one of the largest tables.
class SuperManagersEffectsParser final : public Common::ConfigsProviding::ConfigParser<SuperManagersEffectsConfig>,
                                         public Common::ConfigsProviding::ReadAlong {
public:
    // Stars run 0 to 5, so every level needs six star rows.
    static constexpr int m_MinRowCount = 6;

    std::string GetConfigName() const override { return EffectSuperManagersConstants::ConfigEffectSuperManagers; }
    std::string GetSubPath() const override { return EffectSuperManagersConstants::EquipmentConfigsNamePath; }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<SuperManagersEffectsConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(SuperManagersEffectsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
