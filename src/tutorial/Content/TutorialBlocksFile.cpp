/*
 * Turns the lessons' JSON text into block, step and plug-in entries, checking their shape and
 * plain value ranges. Read checks the top level, then hands each item to ReadBlock, which uses
 * ReadStep, which uses ReadPlugIn. A helper that finds a wrong value throws, and the throw passes
 * up to Read, so one bad plug-in costs its whole block and no other. The place string is extended
 * on the way down, so a message from the deepest helper still tells where it belongs.
 */
#include "tutorial/Content/TutorialBlocksFile.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "platform/engine/Resources.h"
#include "production/Views/AssetJson.h"

namespace Tutorial::Content {

using namespace AssetJson;

namespace {

// A misspelt field would silently keep its default: every field must be one the level knows.
void OnlyKnown(const nlohmann::json& j, const std::string& where, std::initializer_list<const char*> known) {
    // Compares every key the object has with the list, so the list must grow together with the
    // reader that uses it: a field read there but not named here makes its block fail.
    for (const auto& [key, value] : j.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) Fail(Member(where, key), "unknown field");
    }
}

std::string Name(const nlohmann::json& j, const std::string& where) {
    std::string name = String(j, "name", where);
    if (name.empty()) Fail(Member(where, "name"), "empty");
    return name;
}

// An activator or an event: its kind under `kindKey`, the rest kept for the builder.
PlugInEntry ReadKind(const nlohmann::json& j, const char* kindKey, const std::string& where) {
    Object(j, where);
    PlugInEntry entry;
    entry.type = String(j, kindKey, where);
    entry.where = where;
    entry.fields = j;
    // The kind is taken out of the copy because fields nobody reads are reported later: left in,
    // "type" or "on" would count as an unknown field.
    entry.fields.erase(kindKey);
    return entry;
}

std::vector<PlugInEntry> ReadKinds(const nlohmann::json& j, const char* key, const char* kindKey, const std::string& where, bool required) {
    const auto& list = Array(j, key, where, required);
    // A required list must hold something: "activators": [] is refused, while "starters": [] gives
    // a block with no starters.
    if (required && list.empty()) Fail(Member(where, key), "empty");
    std::vector<PlugInEntry> entries;
    for (std::size_t i = 0; i < list.size(); ++i) entries.push_back(ReadKind(list[i], kindKey, Item(Member(where, key), i)));
    return entries;
}

PlugInEntry ReadPlugIn(const nlohmann::json& j, const std::string& where) {
    PlugInEntry entry = ReadKind(j, "type", where);
    if (entry.type.empty()) Fail(Member(where, "type"), "empty");
    if (Has(j, "child")) {
        entry.child = String(j, "child", where);
        if (entry.child.empty()) Fail(Member(where, "child"), "empty");
        // Held in entry.child now, so it leaves the fields for the same reason as the kind.
        entry.fields.erase("child");
    }
    return entry;
}

StepEntry ReadStep(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    OnlyKnown(j, where, {"name", "plugins", "delay", "expect_one_frame", "checkpoint"});
    StepEntry step;
    step.name = Name(j, where);
    // From here the place carries the name besides the index; the checks above had no name to show
    // yet.
    step.where = where + " \"" + step.name + "\"";
    step.delay = Number(j, "delay", step.where, 0.f);
    if (step.delay < 0) Fail(Member(step.where, "delay"), "below 0");
    step.expectOneFrame = Bool(j, "expect_one_frame", step.where, false);
    step.checkpoint = Bool(j, "checkpoint", step.where, true);
    const auto& plugins = Array(j, "plugins", step.where, true);
    if (plugins.empty()) Fail(Member(step.where, "plugins"), "empty: nothing could finish the step");
    for (std::size_t i = 0; i < plugins.size(); ++i) step.plugins.push_back(ReadPlugIn(plugins[i], Item(Member(step.where, "plugins"), i)));
    return step;
}

BlockEntry ReadBlock(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    BlockEntry block;
    block.name = Name(j, where);
    block.where = where + " \"" + block.name + "\"";
    OnlyKnown(j, block.where,
              {"name", "kind", "activators", "steps", "sub_blocks", "can_be_blocked", "per_location", "max_shows", "starters", "restarters"});
    const std::string kind = String(j, "kind", block.where, std::string("forced"));
    if (kind != "forced" && kind != "soft") Fail(Member(block.where, "kind"), "\"" + kind + "\" is neither \"forced\" nor \"soft\"");
    block.soft = kind == "soft";
    block.activators = ReadKinds(j, "activators", "type", block.where, true);
    block.subBlocks = Strings(j, "sub_blocks", block.where);
    block.canBeBlocked = Bool(j, "can_be_blocked", block.where, false);
    block.perLocation = Bool(j, "per_location", block.where, false);
    // An absent field gives -1, the lowest value let through: 0 and 3 pass, -2 fails.
    block.maxShows = Int(j, "max_shows", block.where, -1);
    if (block.maxShows < -1) Fail(Member(block.where, "max_shows"), "below -1");
    block.starters = ReadKinds(j, "starters", "on", block.where, false);
    block.restarters = ReadKinds(j, "restarters", "on", block.where, false);
    const auto& steps = Array(j, "steps", block.where, true);
    if (steps.empty()) Fail(Member(block.where, "steps"), "empty");
    std::set<std::string> names;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        StepEntry step = ReadStep(steps[i], Item(Member(block.where, "steps"), i));
        // The set lives for one block, so two blocks may each have a step of the same name; a
        // repeat inside one block throws and drops that whole block.
        if (!names.insert(step.name).second) Fail(step.where, "a second step of that name");
        block.steps.push_back(std::move(step));
    }
    return block;
}

}  // namespace

TutorialBlocksFile TutorialBlocksFile::Read(const std::string& text, const std::string& file) {
    TutorialBlocksFile result;
    result.file = file;
    // With exceptions off, bad text gives a discarded value instead of a parse_error, which the
    // catch below would not take.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    try {
        if (json.is_discarded()) Fail(file, "not JSON");
        Object(json, file);
        OnlyKnown(json, file, {"blocks"});
        // Called for its check alone: it has to pass before json.at("blocks") is used outside this
        // try.
        Array(json, "blocks", file, true);
    } catch (const AssetError& error) {
        result.errors.push_back(std::string(error.what()) + ": no tutorial block is built");
        return result;
    }
    const auto& list = json.at("blocks");
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Item(Member(file, "blocks"), i);
        // The try stands inside the loop so that a bad block costs only itself: of three entries
        // with a faulty second, blocks gets the first and third, and errors one message. A name is
        // recorded only after ReadBlock returns, so a rejected block does not take it from a later
        // sound one.
        try {
            BlockEntry block = ReadBlock(list[i], where);
            // The first of two blocks of one name keeps it: the saved records go by the name.
            if (!names.insert(block.name).second) Fail(block.where, "a second block of that name");
            result.blocks.push_back(std::move(block));
        } catch (const AssetError& error) {
            result.errors.push_back(std::string(error.what()) + ": the block is left out");
        }
    }
    return result;
}

TutorialBlocksFile TutorialBlocksFile::Load() {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        TutorialBlocksFile missing;
        missing.file = AssetName;
        missing.errors.push_back(std::string(AssetName) + ": missing: no tutorial block is built");
        return missing;
    }
    return Read(*text, AssetName);
}

}  // namespace Tutorial::Content
