#pragma once
// Makes the body of a live-ops request: an empty document of the factory's kind, filled with
// the user properties set so far (in key order), written as compact JSON.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/liveops/LiveOpsRequestJson.h"

namespace VexPlugins::LiveOps {

class IJsonFactory {
public:
    virtual ~IJsonFactory() = default;
    // Sets or replaces; goes into every later body.
    virtual void SetProperty(const std::string& key, const std::string& value) = 0;
    virtual std::string Create() const = 0;
    // Calls `onCreate(text, true)` at once.
    void CreateAsync(const std::function<void(const std::string&, bool)>& onCreate) const {
        if (onCreate) onCreate(Create(), true);
    }
    void ReleaseInstance() {}
};

// The factory as a plain object; the configuration asset's twin below behaves the same.
class JsonFactory : public IJsonFactory {
public:
    void SetProperty(const std::string& key, const std::string& value) override { m_Properties[key] = value; }
    std::string Create() const override;
    const std::map<std::string, std::string>& Properties() const { return m_Properties; }

protected:
    virtual std::unique_ptr<IRequestJson> CreateDocument() const = 0;

private:
    std::map<std::string, std::string> m_Properties;
};

class JsonFactoryObject : public JsonFactory {};

// The Korvane body, with the ids the factory was set up with (none by default).
class TestLiveOpsJsonFactory final : public JsonFactory {
public:
    std::optional<std::string> m_UserId;
    std::optional<std::string> m_AttributionId;

protected:
    std::unique_ptr<IRequestJson> CreateDocument() const override;
};

// The current body, with the ids a concrete factory supplies.
class LiveOpsJsonFactoryObject : public JsonFactoryObject {
protected:
    virtual std::optional<std::string> PlayerId() const = 0;
    virtual std::optional<std::string> AttributionId() const = 0;
    std::unique_ptr<IRequestJson> CreateDocument() const override;
};

}  // namespace VexPlugins::LiveOps
