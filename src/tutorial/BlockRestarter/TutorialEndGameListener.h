#pragma once
// The entry point through which a scene event that finds the player stuck runs a lesson
// again from its beginning.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "tutorial/BlockRestarter/BlockRestarter.h"
#include "tutorial/BlockRestarter/INoMovesListener.h"

namespace Core::Tutorial::BlockRestarter {

class TutorialEndGameListener final : public engine::Component, public INoMovesListener {
public:
    void Activate() override { m_BlockRestarter.RestartBlock(); }

    BlockRestarter m_BlockRestarter;
};

HOLLIN_CLASS(TutorialEndGameListener, .MonoController().NameByOlvane().Implements<INoMovesListener>());

}  // namespace Core::Tutorial::BlockRestarter
