#pragma once
// The bodies of a live-ops request: the player and attribution ids and the user properties,
// each document written to JSON under its own field names, every field included and a
// missing one as null. The Korvane body lists the properties as {"key", "value"} objects,
// the current one maps key to value, the legacy one lists `Parameter`s.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VexPlugins::LiveOps {

class IRequestJson {
public:
    virtual ~IRequestJson() = default;
    virtual void SetJsonProperty(const std::string& key, const std::string& value) = 0;
    virtual nlohmann::json ToJson() const = 0;
};

class KorvaneLiveOpsRequestJson final : public IRequestJson {
public:
    struct Entry {
        std::string key;
        std::string value;
    };
    std::optional<std::string> m_PlayerId;
    std::optional<std::string> m_ApsFlyerId;
    // None until the first property.
    std::optional<std::vector<Entry>> m_Parameters;

    // Appends, even for a key given before.
    void SetJsonProperty(const std::string& key, const std::string& value) override;
    nlohmann::json ToJson() const override;
};

// The ids every user-parameters document carries.
class UserParamsJson : public IRequestJson {
public:
    std::optional<std::string> m_PlayerId;
    std::optional<std::string> m_ApsFlyerId;
};

class LiveOpsRequestJson final : public UserParamsJson {
public:
    std::map<std::string, std::string> m_Parameters;

    // Sets or replaces.
    void SetJsonProperty(const std::string& key, const std::string& value) override { m_Parameters[key] = value; }
    nlohmann::json ToJson() const override;
};

class LiveOpsRequestJsonLegacy final : public IRequestJson {
public:
    struct Parameter {
        std::string key;
        std::string value;
    };
    std::optional<std::string> m_PlayerId;
    std::optional<std::string> m_ApsFlyerId;
    std::optional<std::vector<Parameter>> m_Parameters;

    // Replaces the value of the first entry with that key, else appends one.
    void SetJsonProperty(const std::string& key, const std::string& value) override;
    nlohmann::json ToJson() const override;
};

}  // namespace VexPlugins::LiveOps
