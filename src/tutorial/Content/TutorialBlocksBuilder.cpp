/*
 * Builds tutorial blocks from parsed entries. Build goes through the file's blocks in order,
 * BuildBlock adds a block's activators, steps and triggers, and Make finds a plug-in's factory by
 * type and hands it a PlugInFields to read its settings from. The readers note the keys they are
 * asked for, and CheckAllRead then refuses a key nobody read. An error travels as an exception up
 * to Build, which notes it and goes on with the next block. Finished blocks are kept by name, so
 * an entry can refer only to blocks built before it.
 */
#include "tutorial/Content/TutorialBlocksBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Button.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Views/AssetJson.h"
#include "tutorial/BlockRestarter/TutorialEndGameListener.h"
#include "tutorial/BlockStarter/StartSoftTutorialListener.h"
#include "tutorial/Searcher/Searcher.h"
#include "tutorial/Tutorial/ITutorialElement.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockActivatorAfterState.h"
#include "tutorial/Tutorial/TutorialBlockActivatorFirstRun.h"
#include "tutorial/Tutorial/TutorialBlockActivatorOnEvent.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Windows/WindowController.h"

namespace Tutorial::Content {

using AssetJson::Item;
using AssetJson::Member;

namespace {

// Holds the block's starters and restarters on their events for as long as the block lives.
// They are hooked once the scene runs: the game's services are not all there while it is built.
class TutorialBlockTriggers final : public engine::Component {
public:
    // One event waiting to be hooked: `subscribe` takes the callback and returns the subscription
    // that keeps it alive, and `activate` is that callback.
    struct Pending {
        std::function<engine::Subscription(std::function<void()>)> subscribe;
        std::function<void()> activate;
    };
    std::vector<Pending> m_Pending;

protected:
    void Start() override {
        for (Pending& pending : m_Pending)
            if (pending.subscribe) m_Hooks.push_back(pending.subscribe(pending.activate));
        // The callbacks were passed on by value, so the list is no longer needed; from here on
        // m_Hooks alone keeps the events connected.
        m_Pending.clear();
    }

private:
    std::vector<engine::Subscription> m_Hooks;
};

}  // namespace

// ---- the fields of one plug-in ----

PlugInFields::PlugInFields(TutorialBlocksBuilder& builder, engine::GameObject* object, const nlohmann::json& fields, std::string where)
    : m_Builder(builder), m_Object(object), m_Fields(fields), m_Where(std::move(where)) {}

// A null key puts the error on the plug-in itself, which suits a missing field, as there is no
// member to point at. Callers count on this not returning: Line and Then have no return statement
// after it.
void PlugInFields::Fail(const char* key, const std::string& message) const {
    AssetJson::Fail(key ? Member(m_Where, key) : m_Where, message);
}

bool PlugInFields::Has(const char* key) const { return AssetJson::Has(m_Fields, key); }

// Returns null for an absent field. The key is noted as read, as in the other readers, so that
// CheckAllRead accepts it.
const nlohmann::json* PlugInFields::Field(const char* key) {
    m_Read.insert(key);
    return Has(key) ? &m_Fields.at(key) : nullptr;
}

bool PlugInFields::Bool(const char* key, bool fallback) {
    m_Read.insert(key);
    return AssetJson::Bool(m_Fields, key, m_Where, fallback);
}

int PlugInFields::Int(const char* key, int fallback) {
    m_Read.insert(key);
    return AssetJson::Int(m_Fields, key, m_Where, fallback);
}

float PlugInFields::Number(const char* key, float fallback) {
    m_Read.insert(key);
    return AssetJson::Number(m_Fields, key, m_Where, fallback);
}

double PlugInFields::Double(const char* key, double fallback) {
    const nlohmann::json* value = Field(key);
    if (!value) return fallback;
    // Infinity and NaN are refused along with values that are not numbers, so a caller gets a
    // finite value or its own fallback.
    if (!value->is_number() || !std::isfinite(value->get<double>())) Fail(key, "not a number");
    return value->get<double>();
}

std::string PlugInFields::Text(const char* key, std::optional<std::string> fallback) {
    m_Read.insert(key);
    return AssetJson::String(m_Fields, key, m_Where, std::move(fallback));
}

std::vector<std::string> PlugInFields::Texts(const char* key, bool required) {
    m_Read.insert(key);
    return AssetJson::Strings(m_Fields, key, m_Where, required);
}

// An absent field uses the fallback, and without one it is an error. A name that is present but
// wrong fails even when there is a fallback.
LineKey PlugInFields::Line(const char* key, std::optional<LineKey> fallback) {
    if (!Has(key)) {
        m_Read.insert(key);
        if (fallback) return *fallback;
        Fail(nullptr, std::string("\"") + key + "\" missing");
    }
    const std::string name = Text(key);
    if (name == "Lift") return LineKey::Lift();
    if (name == "Trade") return LineKey::Trade();
    // The length limits leave one to three digits after "Mine", so stoi has something to parse and
    // cannot overflow: "Mine12" gives Mine(12), while "Mine" (4 characters) and "Mine1234" (8
    // characters) are refused.
    if (name.size() > 4 && name.starts_with("Mine") && std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        name.size() < 8)
        return LineKey::Mine(std::stoi(name.substr(4)));
    Fail(key, "\"" + name + "\" is no line (\"Mine0\", \"Lift\", \"Trade\")");
}

LocationKey PlugInFields::Location(const char* key, std::optional<LocationKey> fallback) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        if (fallback) return *fallback;
        Fail(nullptr, std::string("\"") + key + "\" missing");
    }
    return AssetJson::ReadLocationKey(*value, Member(m_Where, key));
}

Island PlugInFields::IslandOf(const char* key, Island fallback) {
    const nlohmann::json* value = Field(key);
    return value ? AssetJson::ReadIsland(*value, Member(m_Where, key)) : fallback;
}

ManagerType PlugInFields::ManagerTypeOf(const char* key, ManagerType fallback) { return EnumOf(key, fallback, ParseManagerType); }

// Where the block goes after this step; an absent field means the next one. A number is a step
// index from 0 to 999, and the range is checked on 64 bits before the value is narrowed to int.
// Whether the block has a step of that index is not checked here.
CompleteStateInfo PlugInFields::Then() {
    const nlohmann::json* value = Field("then");
    if (!value) return CompleteStateInfo::Next();
    if (value->is_string() && value->get<std::string>() == "next") return CompleteStateInfo::Next();
    if (value->is_string() && value->get<std::string>() == "finish") return CompleteStateInfo::Finish();
    if (value->is_number_integer() && value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() < 1000)
        return CompleteStateInfo::GoTo(value->get<int>());
    Fail("then", "neither \"next\", \"finish\" nor a step index");
}

// `required` covers only absence: a window that is named but cannot be found is an error either
// way, so null means the field was left out.
Window* PlugInFields::WindowOf(const char* key, bool required) {
    if (!Has(key)) {
        m_Read.insert(key);
        if (required) Fail(nullptr, std::string("\"") + key + "\" missing");
        return nullptr;
    }
    const std::string name = Text(key);
    Window* window = m_Builder.FindWindow(name);
    if (!window) Fail(key, "no window of the class \"" + name + "\"");
    return window;
}

std::vector<engine::Ref<Window>> PlugInFields::Windows(const char* key) {
    std::vector<engine::Ref<Window>> windows;
    const std::vector<std::string> names = Texts(key, false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Window* window = m_Builder.FindWindow(names[i]);
        // The error names the position in the list, so a single wrong name among several can be
        // found. One such name fails the whole plug-in.
        if (!window) AssetJson::Fail(Item(Member(m_Where, key), i), "no window of the class \"" + names[i] + "\"");
        windows.emplace_back(window);
    }
    return windows;
}

namespace {
// Accepts two forms: the name of a registered target, or a window's class with the path of an
// object inside it. A registered name may still fail when its finder is empty or returns nothing,
// because the object has to exist while the blocks are being built.
engine::GameObject* ResolveObject(TutorialBlocksBuilder& builder, const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        const TutorialBlocksBuilder::TargetFinder* find = builder.FindTarget(name);
        if (!find) AssetJson::Fail(where, "no known target \"" + name + "\"");
        engine::GameObject* object = (*find) ? (*find)() : nullptr;
        if (!object) AssetJson::Fail(where, "the target \"" + name + "\" is not in the scene");
        return object;
    }
    if (!value.is_object()) AssetJson::Fail(where, "neither a known target's name nor {\"window\", \"path\"}");
    // CheckAllRead looks only at the plug-in's own top-level keys, so this inner object has to
    // check its keys itself. Arrow does the same for its three parts.
    for (const auto& [key, unused] : value.items())
        if (key != "window" && key != "path") AssetJson::Fail(Member(where, key), "unknown field");
    const std::string windowName = AssetJson::String(value, "window", where);
    const std::string path = AssetJson::String(value, "path", where);
    Window* window = builder.FindWindow(windowName);
    if (!window) AssetJson::Fail(Member(where, "window"), "no window of the class \"" + windowName + "\"");
    engine::GameObject* object = window->GetGameObject()->Find(path);
    if (!object) AssetJson::Fail(Member(where, "path"), "no object \"" + path + "\" in the window");
    return object;
}
}  // namespace

engine::GameObject* PlugInFields::Object(const char* key, bool required) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        if (required) Fail(nullptr, std::string("\"") + key + "\" missing");
        return nullptr;
    }
    return ResolveObject(m_Builder, *value, Member(m_Where, key));
}

// A required list must also have at least one entry. Each entry may take either form that
// ResolveObject accepts, and errors carry the entry's index.
std::vector<engine::Ref<engine::GameObject>> PlugInFields::Objects(const char* key, bool required) {
    m_Read.insert(key);
    const auto& list = AssetJson::Array(m_Fields, key, m_Where, required);
    if (required && list.empty()) Fail(key, "empty");
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (std::size_t i = 0; i < list.size(); ++i) objects.emplace_back(ResolveObject(m_Builder, list[i], Item(Member(m_Where, key), i)));
    return objects;
}

// Null is returned only when an optional field is absent; an object that was found but has no
// button is an error.
ui::Button* PlugInFields::ButtonOf(const char* key, bool required) {
    engine::GameObject* object = Object(key, required);
    if (!object) return nullptr;
    auto* button = object->GetComponent<ui::Button>();
    if (!button) Fail(key, "the object \"" + object->GetName() + "\" has no button");
    return button;
}

// Makes a plug-in that sits inside a field of another one, such as a searcher within a listener.
// Its component goes on the same object, and it passes through Make again, so it gets its own
// check for unread fields.
engine::Component* PlugInFields::MakeNested(const char* key, bool required, int kind) {
    const nlohmann::json* value = Field(key);
    if (!value) {
        if (required) Fail(nullptr, std::string("\"") + key + "\" missing");
        return nullptr;
    }
    const std::string where = Member(m_Where, key);
    AssetJson::Object(*value, where);
    PlugInEntry entry;
    entry.type = AssetJson::String(*value, "type", where);
    entry.fields = *value;
    // "type" picks the factory and is not one of its fields; left in, the nested CheckAllRead
    // would refuse it as unknown.
    entry.fields.erase("type");
    entry.where = where;
    return m_Builder.Make(entry, m_Object, static_cast<TutorialBlocksBuilder::Kind>(kind), StepName());
}

Common::Tutorial::Searcher::Searcher* PlugInFields::SearcherOf(const char* key, bool required) {
    // The static_cast rests on the kind check in Make: only types registered as Searcher get
    // through, so a factory registered under that kind must return a Searcher.
    return static_cast<Common::Tutorial::Searcher::Searcher*>(MakeNested(key, required, static_cast<int>(TutorialBlocksBuilder::Kind::Searcher)));
}

engine::Component* PlugInFields::DeterminerOf(const char* key, bool required) {
    return MakeNested(key, required, static_cast<int>(TutorialBlocksBuilder::Kind::Determiner));
}

// An absent field gives the default settings, and a part left out keeps its default: with only
// "Offset" present, rotation and scale stay as TutorialArrowSettings sets them.
TutorialArrowSettings PlugInFields::Arrow(const char* key) {
    TutorialArrowSettings settings;
    const nlohmann::json* value = Field(key);
    if (!value) return settings;
    const std::string where = Member(m_Where, key);
    AssetJson::Object(*value, where);
    for (const auto& [name, unused] : value->items())
        if (name != "Rotation" && name != "Scale" && name != "Offset") AssetJson::Fail(Member(where, name), "unknown field");
    if (AssetJson::Has(*value, "Rotation")) settings.m_Rotation = AssetJson::ReadVector3(value->at("Rotation"), Member(where, "Rotation"));
    if (AssetJson::Has(*value, "Scale")) settings.m_Scale = AssetJson::ReadVector3(value->at("Scale"), Member(where, "Scale"));
    if (AssetJson::Has(*value, "Offset")) settings.m_Offset = AssetJson::ReadVector3(value->at("Offset"), Member(where, "Offset"));
    return settings;
}

// Has to run after the factory, since only then is it known which keys were read. It catches
// misspelled names: an "Ofset" that no reader asked for stops the block instead of being silently
// ignored.
void PlugInFields::CheckAllRead() const {
    for (const auto& [key, unused] : m_Fields.items())
        if (!m_Read.contains(key)) AssetJson::Fail(Member(m_Where, key), "unknown field");
}

// The step whose plug-in is being made at the moment, as last set by Make. It means something only
// while a factory runs.
std::string PlugInFields::StepName() const { return m_Builder.m_StepName; }

// ---- the registry ----

void TutorialBlocksBuilder::Register(const std::string& type, Kind kind, Factory factory) {
    // Registering a type a second time replaces its earlier kind and factory.
    m_Factories[type] = Registration{kind, std::move(factory)};
}

// Copies the registration as it stands now, so the type must be registered first; an unknown type
// adds no alias and reports nothing. Registering the type again later leaves the alias with the
// old factory.
void TutorialBlocksBuilder::Alias(const std::string& alias, const std::string& type) {
    auto it = m_Factories.find(type);
    if (it != m_Factories.end()) m_Factories[alias] = it->second;
}

void TutorialBlocksBuilder::RegisterTarget(const std::string& name, TargetFinder live, TargetFinder fixed) {
    m_Targets[name] = {std::move(live), std::move(fixed)};
}

void TutorialBlocksBuilder::RegisterFact(const std::string& name, std::function<bool()> fact) { m_Facts[name] = std::move(fact); }

void TutorialBlocksBuilder::RegisterEvent(const std::string& name, EventFactory factory) { m_Events[name] = std::move(factory); }

// Prefers the fixed finder and falls back to the live one when no fixed finder was given. Null
// means the name is unknown; the finder pointed to may itself be empty, which ResolveObject checks
// before calling it.
const TutorialBlocksBuilder::TargetFinder* TutorialBlocksBuilder::FindTarget(const std::string& name) const {
    auto it = m_Targets.find(name);
    if (it == m_Targets.end()) return nullptr;
    // An object named in a field is the one the scene holds, also while its window is closed.
    return it->second.second ? &it->second.second : &it->second.first;
}

// Gives the live finder even when a fixed one exists, unlike FindTarget.
const TutorialBlocksBuilder::TargetFinder* TutorialBlocksBuilder::FindLiveTarget(const std::string& name) const {
    auto it = m_Targets.find(name);
    return it == m_Targets.end() ? nullptr : &it->second.first;
}

const std::function<bool()>* TutorialBlocksBuilder::FindFact(const std::string& name) const {
    auto it = m_Facts.find(name);
    return it == m_Facts.end() ? nullptr : &it->second;
}

// The finder is taken on the first lookup and then reused. Build clears it before and after its
// run, so one build shares one finder and the next build takes a new one.
Window* TutorialBlocksBuilder::FindWindow(const std::string& name) {
    if (!m_FindWindow && m_TakeWindowFinder) m_FindWindow = m_TakeWindowFinder();
    return m_FindWindow ? m_FindWindow(name) : nullptr;
}

// Lists step plug-ins only, aliases of them included; searchers and price determiners are left
// out.
std::vector<std::string> TutorialBlocksBuilder::KnownTypes() const {
    std::vector<std::string> types;
    for (const auto& [name, registration] : m_Factories)
        if (registration.kind == Kind::Step) types.push_back(name);
    return types;
}

// Makes one plug-in's component on `object`. A type registered under another kind is reported as
// unknown, so a searcher cannot be used as a step's plug-in. When the fields turn out wrong the
// component has already been added; BuildBlock's clean-up removes it together with the block's
// object.
engine::Component* TutorialBlocksBuilder::Make(const PlugInEntry& entry, engine::GameObject* object, Kind kind, const std::string& step) {
    // Set before the factory runs, because the factory may ask for it through StepName() and
    // MakeNested passes it on.
    m_StepName = step;
    auto it = m_Factories.find(entry.type);
    if (it == m_Factories.end() || it->second.kind != kind) {
        const char* what = kind == Kind::Searcher ? "searcher" : kind == Kind::Determiner ? "price determiner" : "plug-in";
        AssetJson::Fail(Member(entry.where, "type"), std::string("unknown ") + what + " \"" + entry.type + "\"");
    }
    PlugInFields fields(*this, object, entry.fields, entry.where);
    engine::Component* made = it->second.factory(object, fields);
    fields.CheckAllRead();
    return made;
}

// ---- building ----

void TutorialBlocksBuilder::BuildStep(const StepEntry& entry, int id, engine::GameObject* block) {
    // Makes the step's object under the block, with `id` as the number of its state. BuildBlock
    // passes the step's position, so the first step is 0, which is also how the numbers in "then"
    // count.
    engine::GameObject* object = engine::GameObject::Create(entry.name, block);
    auto* state = object->AddComponent<::Tutorial::TutorialState>();
    state->m_ID = id;
    state->m_InitDelay = entry.delay;
    state->m_ExpectOneFrame = entry.expectOneFrame;
    state->m_Checkpoint = entry.checkpoint;
    std::map<std::string, engine::GameObject*> children;
    // The step's own plug-ins start before those on its children: make the children after.
    std::vector<const PlugInEntry*> later;
    for (const PlugInEntry& plugin : entry.plugins) {
        if (!plugin.child.empty()) {
            later.push_back(&plugin);
            continue;
        }
        Make(plugin, object, Kind::Step, entry.name);
    }
    for (const PlugInEntry* plugin : later) {
        // The reference points into the map, so storing the new object here makes it available to
        // later plug-ins: two entries with the same child name share one object.
        engine::GameObject*& child = children[plugin->child];
        if (!child) child = engine::GameObject::Create(plugin->child, object);
        Make(*plugin, child, Kind::Step, entry.name);
    }
    // Checked after the children are filled, since the element that finishes the step may sit on
    // one of them. Without such an element the block would stay at this step.
    if (object->GetComponentsInChildren<::Tutorial::ITutorialElement>(true).empty())
        AssetJson::Fail(entry.where, "no plug-in of the step can finish it (a listener, the click catcher or TargetStep)");
}

// Adds one condition for starting the block by itself: the first run, the completion of other
// blocks, or a registered event. FirstRun reads no fields, so giving it one is an error.
void TutorialBlocksBuilder::AddActivator(const PlugInEntry& entry, engine::GameObject* block) {
    PlugInFields fields(*this, block, entry.fields, entry.where);
    if (entry.type == "FirstRun") {
        block->AddComponent<::Tutorial::TutorialBlockActivatorFirstRun>();
    } else if (entry.type == "AfterBlocks") {
        auto names = fields.Texts("blocks", true);
        if (names.empty()) fields.Fail("blocks", "empty");
        std::vector<::Tutorial::TutorialBlock*> after;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // m_Built holds only blocks that were finished earlier, so a block cannot wait for
            // itself or for a later one. If a block is left out, those that name it here or in
            // "sub_blocks" are left out too.
            auto it = m_Built.find(names[i]);
            if (it == m_Built.end())
                AssetJson::Fail(Item(Member(entry.where, "blocks"), i), "no block \"" + names[i] + "\" before this one (or it was left out)");
            after.push_back(it->second);
        }
        block->AddComponent<::Tutorial::TutorialBlockActivatorAfterState>()->m_BlocksMustBeCompleted = std::move(after);
    } else {
        auto event = m_Events.find(entry.type);
        if (event == m_Events.end()) AssetJson::Fail(Member(entry.where, "type"), "unknown activator \"" + entry.type + "\"");
        EventSource source = event->second(fields);
        auto* activator = block->AddComponent<::Tutorial::TutorialBlockActivatorOnEvent>();
        activator->m_Subscribe = std::move(source.subscribe);
        activator->m_Holds = std::move(source.holds);
    }
    fields.CheckAllRead();
}

// Connects an event to starting or restarting the block. Nothing is subscribed yet: the pair is
// queued on the block's TutorialBlockTriggers, which hooks it in Start. The fields are checked
// before any object is made.
void TutorialBlocksBuilder::AddTrigger(const PlugInEntry& entry, ::Tutorial::TutorialBlock* block, bool restart) {
    PlugInFields fields(*this, block->GetGameObject(), entry.fields, entry.where);
    auto event = m_Events.find(entry.type);
    if (event == m_Events.end()) AssetJson::Fail(Member(entry.where, "on"), "unknown event \"" + entry.type + "\"");
    EventSource source = event->second(fields);
    fields.CheckAllRead();
    engine::GameObject* blockObject = block->GetGameObject();
    auto* hooks = blockObject->GetComponent<TutorialBlockTriggers>();
    if (!hooks) hooks = blockObject->AddComponent<TutorialBlockTriggers>();
    // The block's starters and restarters share this queue, so the numbers run on across both: two
    // starters and one restarter become Starter0, Starter1 and Restarter2.
    const std::size_t index = hooks->m_Pending.size();
    // Each entry point is an object of its own: the container names such beans by their object.
    engine::GameObject* object = engine::GameObject::Create((restart ? "Restarter" : "Starter") + std::to_string(index), blockObject);
    std::function<void()> activate;
    if (restart) {
        auto* listener = object->AddComponent<Core::Tutorial::BlockRestarter::TutorialEndGameListener>();
        listener->m_BlockRestarter.m_TutorialBlock = engine::Ref<::Tutorial::TutorialBlock>(block);
        // The callback holds a Ref and looks the listener up when the event fires, so an event
        // that arrives after the listener is gone does nothing. The starter's callback below works
        // the same way.
        activate = [ref = engine::Ref<Core::Tutorial::BlockRestarter::TutorialEndGameListener>(listener)] {
            if (auto* live = ref.Get()) live->Activate();
        };
    } else {
        auto* listener = object->AddComponent<Core::Tutorial::BlockStarter::StartSoftTutorialListener>();
        listener->m_BlockStarter.m_TutorialBlock = engine::Ref<::Tutorial::TutorialBlock>(block);
        activate = [ref = engine::Ref<Core::Tutorial::BlockStarter::StartSoftTutorialListener>(listener)] {
            if (auto* live = ref.Get()) live->Activate();
        };
    }
    hooks->m_Pending.push_back({std::move(source.subscribe), std::move(activate)});
}

::Tutorial::TutorialBlock* TutorialBlocksBuilder::BuildBlock(const BlockEntry& entry, engine::GameObject* root) {
    // Built aside and moved under the controller only when whole, so a broken entry leaves
    // nothing behind that the controller would take for a block.
    engine::GameObject* object = engine::GameObject::Create(entry.name);
    // Whatever is thrown in here, the half-built object with its children is destroyed before the
    // error goes on to Build.
    try {
        auto* block = object->AddComponent<::Tutorial::TutorialBlock>();
        block->m_IsSoft = entry.soft;
        block->m_CanBeBlocked = entry.canBeBlocked;
        block->m_UniqueForAllLocations = entry.perLocation;
        block->m_MaxShowTutorial = entry.maxShows;
        for (std::size_t i = 0; i < entry.subBlocks.size(); ++i) {
            auto it = m_Built.find(entry.subBlocks[i]);
            if (it == m_Built.end())
                AssetJson::Fail(Item(Member(entry.where, "sub_blocks"), i), "no block \"" + entry.subBlocks[i] + "\" before this one (or it was left out)");
            block->m_TutorialBlocks.push_back(it->second);
        }
        for (const PlugInEntry& activator : entry.activators) AddActivator(activator, object);
        for (std::size_t i = 0; i < entry.steps.size(); ++i) BuildStep(entry.steps[i], static_cast<int>(i), object);
        for (const PlugInEntry& starter : entry.starters) AddTrigger(starter, block, false);
        for (const PlugInEntry& restarter : entry.restarters) AddTrigger(restarter, block, true);
        object->SetParent(root);
        return block;
    } catch (...) {
        engine::Object::DestroyImmediate(object);
        throw;
    }
}

// Returns the blocks that were built whole, in file order. m_Errors starts with the errors found
// while the file was read, so both kinds are logged together at the end.
std::vector<::Tutorial::TutorialBlock*> TutorialBlocksBuilder::Build(const TutorialBlocksFile& file, engine::GameObject* root) {
    m_Errors = file.errors;
    m_Built.clear();
    m_FindWindow = nullptr;
    std::vector<::Tutorial::TutorialBlock*> built;
    for (const BlockEntry& entry : file.blocks) {
        try {
            ::Tutorial::TutorialBlock* block = BuildBlock(entry, root);
            // Entered only after BuildBlock succeeds, which is what keeps broken blocks out of
            // later lookups. With a repeated name, later entries refer to the newer block, though
            // both are returned.
            m_Built[entry.name] = block;
            built.push_back(block);
        } catch (const std::exception& error) {
            m_Errors.push_back(std::string(error.what()) + ": the block is left out");
        }
    }
    // Lets go of the finder, and whatever it holds, once the last block is done.
    m_FindWindow = nullptr;
    for (const std::string& error : m_Errors) engine::Debug::LogError("TutorialBlocksBuilder >>> " + error);
    return built;
}

}  // namespace Tutorial::Content
