#pragma once
// Turns the tutorial's content file into the scene objects the tutorial controller expects:
// one block object per entry under the controller's object, a step object per step, and on
// it the plug-ins the entry names. What each plug-in name makes is registered here by the
// libraries that own the plug-ins, and the named targets, facts and events the lessons point
// at by the composition root. A wrong entry is logged with its file and place and its block
// is left out; the rest is built.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "tutorial/Content/TutorialBlocksFile.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"

class Window;
namespace ui {
class Button;
}
namespace Common::Tutorial::Searcher {
class Searcher;
}

namespace Tutorial {
class TutorialBlock;
}

namespace Tutorial::Content {

class TutorialBlocksBuilder;

// The fields of one plug-in entry, read by their names; each read remembers the field, so a
// field nobody read is reported as unknown. Every failure throws AssetError naming the place.
class PlugInFields {
public:
    PlugInFields(TutorialBlocksBuilder& builder, engine::GameObject* object, const nlohmann::json& fields, std::string where);

    bool Has(const char* key) const;
    bool Bool(const char* key, bool fallback);
    int Int(const char* key, int fallback);
    float Number(const char* key, float fallback);
    double Double(const char* key, double fallback);
    std::string Text(const char* key, std::optional<std::string> fallback = std::nullopt);
    LineKey Line(const char* key, std::optional<LineKey> fallback = std::nullopt);
    LocationKey Location(const char* key, std::optional<LocationKey> fallback = std::nullopt);
    Island IslandOf(const char* key, Island fallback);
    ManagerType ManagerTypeOf(const char* key, ManagerType fallback);
    // A member of an enumeration by its name, through its parser.
    template <typename E, typename Parse>
    E EnumOf(const char* key, E fallback, Parse parse) {
        if (!Has(key)) return fallback;
        const std::string name = Text(key);
        if (auto value = parse(name)) return *value;
        Fail(key, "unknown value \"" + name + "\"");
    }
    // The step result under "then": "next", "finish" or a step index.
    CompleteStateInfo Then();
    // A window by its class name; required ones throw when missing or unknown.
    Window* WindowOf(const char* key, bool required);
    std::vector<engine::Ref<Window>> Windows(const char* key);
    // A known target's object, or {"window": ..., "path": ...}.
    engine::GameObject* Object(const char* key, bool required);
    std::vector<engine::Ref<engine::GameObject>> Objects(const char* key, bool required);
    ui::Button* ButtonOf(const char* key, bool required);
    // A searcher written in place; it is put on the same object as its user.
    Common::Tutorial::Searcher::Searcher* SearcherOf(const char* key, bool required);
    // A price determiner written in place, on the same object.
    engine::Component* DeterminerOf(const char* key, bool required);
    TutorialArrowSettings Arrow(const char* key);
    std::vector<std::string> Texts(const char* key, bool required);

    // Throws for the first field nobody read.
    void CheckAllRead() const;
    [[noreturn]] void Fail(const char* key, const std::string& message) const;

    TutorialBlocksBuilder& Builder() { return m_Builder; }
    engine::GameObject* Target() const { return m_Object; }
    const std::string& Where() const { return m_Where; }
    // The name of the step being built (the analytics name of some steps).
    std::string StepName() const;

private:
    const nlohmann::json* Field(const char* key);
    engine::Component* MakeNested(const char* key, bool required, int kind);

    TutorialBlocksBuilder& m_Builder;
    engine::GameObject* m_Object;
    const nlohmann::json& m_Fields;
    std::string m_Where;
    std::set<std::string> m_Read;
};

class TutorialBlocksBuilder {
public:
    enum class Kind { Step, Searcher, Determiner };
    // Makes the plug-in on `object` from its fields; returns the component made.
    using Factory = std::function<engine::Component*(engine::GameObject* object, PlugInFields& fields)>;
    // What a named event does: subscribes `happened` to it and tells whether it holds now.
    struct EventSource {
        std::function<engine::Subscription(std::function<void()> happened)> subscribe;
        std::function<bool()> holds;
    };
    using EventFactory = std::function<EventSource(PlugInFields& fields)>;
    using TargetFinder = std::function<engine::GameObject*()>;

    void Register(const std::string& type, Kind kind, Factory factory);
    // The same plug-in under a second spelling of its name.
    void Alias(const std::string& alias, const std::string& type);
    void RegisterTarget(const std::string& name, TargetFinder live, TargetFinder fixed = nullptr);
    void RegisterFact(const std::string& name, std::function<bool()> fact);
    void RegisterEvent(const std::string& name, EventFactory factory);
    // How a window is found by its class name. Nothing a build makes is a window, so `take` is
    // asked once a build, at its first question, for the finder that answers all of its questions.
    using WindowFinder = std::function<Window*(const std::string&)>;
    void SetWindowFinder(std::function<WindowFinder()> take) { m_TakeWindowFinder = std::move(take); }

    // Builds every sound block of `file` under `root`, in file order; logs each error.
    // Returns the blocks built.
    std::vector<::Tutorial::TutorialBlock*> Build(const TutorialBlocksFile& file, engine::GameObject* root);
    // The messages of the last build (the reader's too).
    const std::vector<std::string>& Errors() const { return m_Errors; }

    // Used by the plug-ins' factories.
    // What an object field names: the object the scene holds, also while its window is closed.
    const TargetFinder* FindTarget(const std::string& name) const;
    // What a step follows frame by frame: none while the target is not to be tapped.
    const TargetFinder* FindLiveTarget(const std::string& name) const;
    const std::function<bool()>* FindFact(const std::string& name) const;
    Window* FindWindow(const std::string& name);
    engine::Component* Make(const PlugInEntry& entry, engine::GameObject* object, Kind kind, const std::string& step);
    bool Knows(const std::string& type) const { return m_Factories.contains(type); }
    std::vector<std::string> KnownTypes() const;

private:
    friend class PlugInFields;
    struct Registration {
        Kind kind;
        Factory factory;
    };
    ::Tutorial::TutorialBlock* BuildBlock(const BlockEntry& entry, engine::GameObject* root);
    void BuildStep(const StepEntry& entry, int id, engine::GameObject* block);
    void AddActivator(const PlugInEntry& entry, engine::GameObject* block);
    void AddTrigger(const PlugInEntry& entry, ::Tutorial::TutorialBlock* block, bool restart);

    std::map<std::string, Registration> m_Factories;
    std::map<std::string, std::pair<TargetFinder, TargetFinder>> m_Targets;
    std::map<std::string, std::function<bool()>> m_Facts;
    std::map<std::string, EventFactory> m_Events;
    std::function<WindowFinder()> m_TakeWindowFinder;
    // The finder of the build under way, taken at its first question.
    WindowFinder m_FindWindow;
    std::vector<std::string> m_Errors;
    // The blocks built so far in this build, by name.
    std::map<std::string, ::Tutorial::TutorialBlock*> m_Built;
    std::string m_StepName;
};

}  // namespace Tutorial::Content
