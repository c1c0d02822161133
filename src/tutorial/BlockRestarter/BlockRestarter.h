#pragma once
// Runs a block over from its activators on a fresh record of its own name that no save
// holds: the lesson is shown again, the saved progress (completed, as a rule) stays as it was.
#include "platform/engine/Object.h"
#include "tutorial/BlockRestarter/IBlockRestarter.h"
#include "tutorial/Tutorial/TutorialBlock.h"

namespace Core::Tutorial::BlockRestarter {

class BlockRestarter final : public IBlockRestarter {
public:
    void RestartBlock() override;

    engine::Ref<::Tutorial::TutorialBlock> m_TutorialBlock;
};

}  // namespace Core::Tutorial::BlockRestarter
