#pragma once
// The product-analytics events of fragments, tokens and briefcases.
#include <string>

class EquipmentAnalytics {
public:
    // "GetFragment": Amount, Source, SuperId.
    static void SendGetFragments(int id, int count, const std::string& source);
    // "GetToken": Amount, Source, and the token key under "Rary".
    static void SendGetToken(const std::string& key, int count, const std::string& source);
    // "OpenDiplomat": Try (briefcases opened at once), Source (the briefcase id).
    static void SendOpenBriefcase(int count, const std::string& id);
};
