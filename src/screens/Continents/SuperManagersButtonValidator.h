#pragma once
// Whether the super-manager buttons may be pressed yet: the shop's buy panel and the managers
// window's way to the shop wait for a tutorial block.
#include <functional>
#include <string>

#include "production/Managers/ISuperMangersButtonValidator.h"

// The panel is usable once the target block of the tutorial is done; with no target block
// the tutorial holds nothing back.
class SuperManagersButtonValidator final : public ISuperMangersButtonValidator {
public:
    SuperManagersButtonValidator(std::function<bool(const std::string&)> blockCompleted, std::string targetBlock)
        : m_BlockCompleted(std::move(blockCompleted)), m_TargetBlock(std::move(targetBlock)) {}
    bool ValidateInteractiveButton() const override { return m_TargetBlock.empty() || (m_BlockCompleted && m_BlockCompleted(m_TargetBlock)); }

private:
    std::function<bool(const std::string&)> m_BlockCompleted;
    std::string m_TargetBlock;
};
