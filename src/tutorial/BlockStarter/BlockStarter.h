#pragma once
// Takes a block up again where its record left it: a block that waits re-checks its
// activators, a held-back one restarts its checkpoint step. A block that runs or is done
// is left alone.
#include "platform/engine/Object.h"
#include "tutorial/BlockStarter/IBlockStarter.h"
#include "tutorial/Tutorial/TutorialBlock.h"

namespace Core::Tutorial::BlockStarter {

class BlockStarter final : public IBlockStarter {
public:
    void StartBlock() override;

    engine::Ref<::Tutorial::TutorialBlock> m_TutorialBlock;
};

}  // namespace Core::Tutorial::BlockStarter
