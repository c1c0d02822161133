#pragma once
// The localized texts of a super manager's active boost, active effects and passive boosts.
// A key a table lacks falls back to its "_All_" form, which serves every group or manager.
#include <string>
#include <vector>

#include "production/Interfaces/PassiveBoostType.h"

class SuperManager;

class SuperManagerBoostDescriptionGenerator {
public:
    static inline const std::string Prefix = "supermanager";
    static inline const std::string ActivePrefix = "supermanager_active_";
    static inline const std::string All = "_All_";
    static inline const std::string Short = "_Short";

    static std::string GetActiveBoostsLocalizeKey(const std::string& indexEffect) { return ActivePrefix + indexEffect; }
    // One text per active effect of the manager's row, in written order.
    std::vector<std::string> GetActiveEffectsDescription(const SuperManager* superManager) const;
    // The text of the first active effect; empty without one.
    std::string GetActiveBoostsDescription(const SuperManager* superManager) const;
    // "supermanager_<Group>_<ActiveBoost>_Short", or its "_All_" form.
    std::string GetSmallActiveBoostsLocalizeKey(const SuperManager* superManager) const;
    // The short text with {0} as the value of the manager's info snapshot and "x".
    std::string GetActiveBoostsSmallDescription(const SuperManager* superManager) const;
    // "supermanager_<id>_<id>_Short", or "supermanager_All_<id>_Short".
    std::string GetSupersSmallActiveBoostsLocalizeKey(const SuperManager* superManager) const;
    std::string GetSupersActiveBoostsSmallDescription(const SuperManager* superManager) const;
    // "supermanager_<Group>_<ActiveBoost>", or its "_All_" form.
    std::string GetActiveBoostsLocalizeKey(const SuperManager* superManager) const;
    // One key per passive row of the manager, locked or not.
    std::vector<std::string> GetPassiveBoostsLocalizeKey(const SuperManager* superManager) const { return PassiveKeys(superManager, false); }
    std::vector<std::string> GetSmallPassiveBoostsLocalizeKey(const SuperManager* superManager) const { return PassiveKeys(superManager, true); }
    // The key's text with {0} as the row's value.
    std::vector<std::string> GetPassiveBoostsDescription(const SuperManager* superManager) const { return PassiveTexts(superManager, false); }
    std::vector<std::string> GetPassiveBoostsSmallDescription(const SuperManager* superManager) const { return PassiveTexts(superManager, true); }

    static std::string ToString(PassiveBoostType type);
    // The float as the shortest text that reads back as it ("2.5", "0.1", "3").
    static std::string FloatText(float value);
    // Whether the localization table has a text for the key.
    static bool HasKey(const std::string& key);

private:
    std::vector<std::string> PassiveKeys(const SuperManager* superManager, bool isShort) const;
    std::vector<std::string> PassiveTexts(const SuperManager* superManager, bool isShort) const;
    // `key`, or `key` with the first `token` turned into "_All_" when the table lacks it.
    static std::string WithFallback(const std::string& key, const std::string& token);
    bool Check(const SuperManager* superManager) const;
};
