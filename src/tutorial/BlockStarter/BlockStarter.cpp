/*
 * Starts a block again through its Init unless it is complete or in progress.
 */
#include "tutorial/BlockStarter/BlockStarter.h"

#include "platform/engine/Log.h"

namespace Core::Tutorial::BlockStarter {

void BlockStarter::StartBlock() {
    ::Tutorial::TutorialBlock* block = m_TutorialBlock.Get();
    if (!block) {
        engine::Debug::LogError("BlockStarter >>> no tutorial block to start");
        return;
    }
    // Keeps a repeated scene event from starting a running lesson twice.
    if (block->IsBlockComplete() || block->GetBlockState() == ::Tutorial::BlockState::InProgress) return;
    block->Init();
}

}  // namespace Core::Tutorial::BlockStarter
