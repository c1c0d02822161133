#pragma once
// The entry point through which a scene event (a step's action, a button) starts a lesson
// that is not part of the forced run: its block is taken up from its record.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "tutorial/BlockStarter/BlockStarter.h"
#include "tutorial/BlockStarter/IStartBlockListener.h"

namespace Core::Tutorial::BlockStarter {

class StartSoftTutorialListener final : public engine::Component, public IStartBlockListener {
public:
    void Activate() override { m_BlockStarter.StartBlock(); }

    BlockStarter m_BlockStarter;
};

HOLLIN_CLASS(StartSoftTutorialListener, .MonoController().NameByOlvane().Implements<IStartBlockListener>());

}  // namespace Core::Tutorial::BlockStarter
