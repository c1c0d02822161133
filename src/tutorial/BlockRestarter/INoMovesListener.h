#pragma once
// A scene event that says the player is stuck with nothing left to do.
namespace Core::Tutorial::BlockRestarter {

class INoMovesListener {
public:
    virtual ~INoMovesListener() = default;
    virtual void Activate() = 0;
};

}  // namespace Core::Tutorial::BlockRestarter
