/*
 * Gives a block an empty record under its own name and starts it again.
 */
#include "tutorial/BlockRestarter/BlockRestarter.h"

#include <memory>

#include "platform/engine/Log.h"

namespace Core::Tutorial::BlockRestarter {

void BlockRestarter::RestartBlock() {
    ::Tutorial::TutorialBlock* block = m_TutorialBlock.Get();
    if (!block) {
        engine::Debug::LogError("BlockRestarter >>> no tutorial block to restart");
        return;
    }
    // Must come before Init, which would otherwise run on the old record.
    block->AdoptBlockData(std::make_shared<::Tutorial::TutorialBlockData>(block->GetBlockName()));
    block->Init();
}

}  // namespace Core::Tutorial::BlockRestarter
