#pragma once
// A scene event that asks for a lesson to start.
namespace Core::Tutorial::BlockStarter {

class IStartBlockListener {
public:
    virtual ~IStartBlockListener() = default;
    virtual void Activate() = 0;
};

}  // namespace Core::Tutorial::BlockStarter
