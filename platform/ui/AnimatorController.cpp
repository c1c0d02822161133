/*
 * Turns JSON assets into checked controllers and keeps them by name. Load reads and parses the
 * text, and FromJson builds the controller in a fixed order: states, then parameters, then
 * transitions, because a transition is checked against both. The small readers throw Fail with the
 * place of the mistake; FromJson catches it and returns null with the message, so a half-built
 * controller never gets out. Animators rely on these checks when they look up states by name.
 */
#include "platform/ui/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace ui {

namespace {

// Created on first use, so it is ready whenever it is first called. A null entry records a load
// that failed.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// Carries a message from the readers to the catch in FromJson and goes no further.
struct Fail {
    std::string message;
};

// A key that is present must be a string even when it is optional; only absence gives the empty
// string. An entry that is not an object contains no keys, so a bare 5 in the list of states is
// reported as missing its name.
std::string String(const nlohmann::json& j, const char* key, const std::string& where, bool required = true) {
    if (!j.contains(key)) {
        if (required) throw Fail{where + ": missing \"" + key + "\""};
        return {};
    }
    if (!j.at(key).is_string()) throw Fail{where + ": \"" + key + "\" is not a string"};
    return j.at(key).get<std::string>();
}

// The fallback is for an absent key only; an explicit null is an error.
float Number(const nlohmann::json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j.at(key).is_number()) throw Fail{where + ": \"" + key + "\" is not a number"};
    return j.at(key).get<float>();
}

// Only true and false are accepted, not 0 and 1.
bool Bool(const nlohmann::json& j, const char* key, bool fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j.at(key).is_boolean()) throw Fail{where + ": \"" + key + "\" is not true or false"};
    return j.at(key).get<bool>();
}

const nlohmann::json& Array(const nlohmann::json& j, const char* key, const std::string& where) {
    // Static because a reference to it is returned: a missing list reads as an empty one without a
    // dangling reference. Otherwise the result refers into j, which must outlive it.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.contains(key)) return empty;
    if (!j.at(key).is_array()) throw Fail{where + ": \"" + key + "\" is not a list"};
    return j.at(key);
}

}  // namespace

// The pointer leads into the states vector, so it holds only while the controller lives and its
// states are not added to or removed. Animator keeps such a pointer as its current state.
const AnimatorStateDef* AnimatorController::FindState(const std::string& state) const {
    for (auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

const AnimatorParameterDef* AnimatorController::FindParameter(const std::string& parameter) const {
    for (auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// All or nothing: the first mistake ends the reading. The caller may pass a null error if it does
// not want the message.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& source, std::string* error) {
    try {
        if (!json.is_object()) throw Fail{source + ": not an object"};
        auto c = std::make_shared<AnimatorController>();
        // A provisional name, which Load replaces with the asset's name.
        c->name = source;
        const auto& states = Array(json, "states", source);
        for (std::size_t i = 0; i < states.size(); ++i) {
            // Messages count from 1, so states[0] is reported as "state 1".
            std::string where = source + ": state " + std::to_string(i + 1);
            const auto& s = states[i];
            AnimatorStateDef state;
            state.name = String(s, "name", where);
            if (state.name.empty()) throw Fail{where + ": empty name"};
            // The new state is not in the list yet, so this finds only earlier ones. Names must be
            // unique because transitions refer to states by name and FindState returns the first
            // match.
            if (c->FindState(state.name)) throw Fail{where + ": state \"" + state.name + "\" appears twice"};
            state.length = Number(s, "length", 1, where);
            // Written as a negation so that a NaN in a document built in code is refused too.
            // Length 0 is allowed and means a state that is finished at once.
            if (!(state.length >= 0)) throw Fail{where + ": negative length"};
            state.loop = Bool(s, "loop", false, where);
            state.speed = Number(s, "speed", 1, where);
            const auto& events = Array(s, "events", where);
            for (std::size_t k = 0; k < events.size(); ++k) {
                std::string ew = where + ", event " + std::to_string(k + 1);
                AnimationEventDef e;
                e.time = Number(events[k], "time", 0, ew);
                e.functionName = String(events[k], "function", ew);
                e.stringParameter = String(events[k], "string", ew, false);
                e.floatParameter = Number(events[k], "float", 0, ew);
                // Any number is accepted and its fraction is cut off: 2.7 becomes 2.
                e.intParameter = static_cast<int>(Number(events[k], "int", 0, ew));
                state.events.push_back(std::move(e));
            }
            c->states.push_back(std::move(state));
        }
        // Must come before the default state is chosen, since front() needs at least one state.
        if (c->states.empty()) throw Fail{source + ": no states"};
        // Without the key, the first listed state is the default.
        c->defaultState = json.contains("defaultState") ? String(json, "defaultState", source) : c->states.front().name;
        if (!c->FindState(c->defaultState)) throw Fail{source + ": default state \"" + c->defaultState + "\" is not a state"};

        const auto& params = Array(json, "parameters", source);
        for (std::size_t i = 0; i < params.size(); ++i) {
            std::string where = source + ": parameter " + std::to_string(i + 1);
            AnimatorParameterDef p;
            p.name = String(params[i], "name", where);
            std::string type = String(params[i], "type", where);
            // The type decides how "default" is read: a bool needs true or false, the numeric
            // types a number.
            if (type == "float") {
                p.type = AnimatorParameterType::Float;
                p.defaultFloat = Number(params[i], "default", 0, where);
            } else if (type == "int") {
                p.type = AnimatorParameterType::Int;
                p.defaultInt = static_cast<int>(Number(params[i], "default", 0, where));
            } else if (type == "bool") {
                p.type = AnimatorParameterType::Bool;
                p.defaultBool = Bool(params[i], "default", false, where);
            } else if (type == "trigger") {
                // A trigger always starts unset; a "default" given for it is not read.
                p.type = AnimatorParameterType::Trigger;
            } else {
                throw Fail{where + ": unknown type \"" + type + "\""};
            }
            c->parameters.push_back(std::move(p));
        }

        const auto& transitions = Array(json, "transitions", source);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            std::string where = source + ": transition " + std::to_string(i + 1);
            const auto& t = transitions[i];
            AnimatorTransitionDef tr;
            tr.from = String(t, "from", where, false);
            // An empty source stands for the any-state, so a state that is itself called "any"
            // cannot be named as a source.
            if (tr.from == "any") tr.from.clear();
            tr.to = String(t, "to", where);
            if (!tr.from.empty() && !c->FindState(tr.from)) throw Fail{where + ": unknown state \"" + tr.from + "\""};
            // Animator enters the target without checking it, so an unknown name has to be caught
            // here.
            if (!c->FindState(tr.to)) throw Fail{where + ": unknown state \"" + tr.to + "\""};
            tr.hasExitTime = Bool(t, "hasExitTime", false, where);
            tr.exitTime = Number(t, "exitTime", 1, where);
            const auto& conditions = Array(t, "conditions", where);
            for (std::size_t k = 0; k < conditions.size(); ++k) {
                std::string cw = where + ", condition " + std::to_string(k + 1);
                AnimatorConditionDef cd;
                cd.parameter = String(conditions[k], "parameter", cw);
                // A condition on an unknown parameter could never hold, so a misspelt name is
                // reported instead of silently blocking the transition.
                if (!c->FindParameter(cd.parameter)) throw Fail{cw + ": unknown parameter \"" + cd.parameter + "\""};
                std::string mode = String(conditions[k], "mode", cw, false);
                // A condition with just a parameter name means "if", the usual form for triggers.
                if (mode.empty() || mode == "if") cd.mode = AnimatorConditionMode::If;
                else if (mode == "ifNot") cd.mode = AnimatorConditionMode::IfNot;
                else if (mode == "greater") cd.mode = AnimatorConditionMode::Greater;
                else if (mode == "less") cd.mode = AnimatorConditionMode::Less;
                else if (mode == "equals") cd.mode = AnimatorConditionMode::Equals;
                else if (mode == "notEqual") cd.mode = AnimatorConditionMode::NotEqual;
                else throw Fail{cw + ": unknown mode \"" + mode + "\""};
                // Only the comparing modes use the threshold; "if" and "ifNot" ignore it.
                cd.threshold = Number(conditions[k], "threshold", 0, cw);
                tr.conditions.push_back(std::move(cd));
            }
            // An empty condition list always holds, so without an exit time such a transition
            // would leave its source state the moment it was tested.
            if (tr.conditions.empty() && !tr.hasExitTime) throw Fail{where + ": neither conditions nor an exit time"};
            c->transitions.push_back(std::move(tr));
        }
        return c;
    } catch (const Fail& f) {
        if (error) *error = f.message;
    } catch (const nlohmann::json::exception& e) {
        // The library's text does not say which asset was being read, so the source is put in
        // front.
        if (error) *error = source + ": " + e.what();
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    auto& cache = Cache();
    // A remembered failure is returned as null without reading the file or logging again.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = "Data/Animators/" + name + ".json";
    std::shared_ptr<const AnimatorController> result;
    // The name becomes part of a file path, so it is checked before anything is read.
    if (!engine::IsSafeRelativePath(name)) {
        engine::Debug::LogError("AnimatorController >>> refused name '" + name + "'");
    } else if (auto text = engine::Resources::LoadText(path); !text) {
        engine::Debug::LogError("AnimatorController >>> " + path + " not found");
    } else {
        // The last argument turns off exceptions: broken text gives a discarded value, which is
        // tested below.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        std::string error;
        if (json.is_discarded()) error = path + ": not valid JSON";
        else if (auto c = FromJson(json, path, &error)) {
            // Done while the controller can still be changed; result points to a const one.
            c->name = name;
            result = c;
        }
        if (!result) engine::Debug::LogError("AnimatorController >>> " + error);
    }
    // Failures are stored too, so a missing asset costs one read and one log entry however often
    // it is asked for.
    cache[name] = result;
    return result;
}

// Animators that hold a controller keep it alive and go on running it; the next Load reads the
// file again, which also gives failed names another try.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace ui
