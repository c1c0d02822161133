#pragma once
// Starts one tutorial block again from what its record says.
namespace Core::Tutorial::BlockStarter {

class IBlockStarter {
public:
    virtual ~IBlockStarter() = default;
    virtual void StartBlock() = 0;
};

}  // namespace Core::Tutorial::BlockStarter
