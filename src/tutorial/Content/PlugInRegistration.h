#pragma once
// The shapes a plug-in's registration takes, shared by every library that adds plug-ins to the
// builder: a component with its own fields, a listener (its fields, then where the block goes
// when it fires) and an arrow starter (its fields, then the arrow's look and the windows over
// which it stays shown).
#include "platform/engine/GameObject.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"

namespace Tutorial::Content {

template <typename C, typename Setup>
void Plain(TutorialBlocksBuilder& builder, const char* type, TutorialBlocksBuilder::Kind kind, Setup setup) {
    builder.Register(type, kind, [setup](engine::GameObject* object, PlugInFields& fields) -> engine::Component* {
        auto* component = object->AddComponent<C>();
        setup(*component, fields);
        return component;
    });
}

template <typename C>
void NoFields(TutorialBlocksBuilder& builder, const char* type, TutorialBlocksBuilder::Kind kind) {
    Plain<C>(builder, type, kind, [](C&, PlugInFields&) {});
}

template <typename L, typename Setup>
void Listener(TutorialBlocksBuilder& builder, const char* type, Setup setup) {
    Plain<L>(builder, type, TutorialBlocksBuilder::Kind::Step, [setup](L& listener, PlugInFields& fields) {
        setup(listener, fields);
        listener.m_CompleteStateInfo = fields.Then();
    });
}

template <typename L>
void PlainListener(TutorialBlocksBuilder& builder, const char* type) {
    Listener<L>(builder, type, [](L&, PlugInFields&) {});
}

template <typename S, typename Setup>
void Starter(TutorialBlocksBuilder& builder, const char* type, Setup setup) {
    Plain<S>(builder, type, TutorialBlocksBuilder::Kind::Step, [setup](S& starter, PlugInFields& fields) {
        setup(starter, fields);
        starter.m_ArrowSettings = fields.Arrow("ArrowSettings");
        starter.m_WhiteListWindows = fields.Windows("WhiteListWindows");
    });
}

}  // namespace Tutorial::Content
