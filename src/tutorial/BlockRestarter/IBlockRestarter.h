#pragma once
// Runs one tutorial block again from its beginning.
namespace Core::Tutorial::BlockRestarter {

class IBlockRestarter {
public:
    virtual ~IBlockRestarter() = default;
    virtual void RestartBlock() = 0;
};

}  // namespace Core::Tutorial::BlockRestarter
