#pragma once
// Something done to a figure, prepared by one side and run by another.
class ICharacterCommand {
public:
    virtual ~ICharacterCommand() = default;
    virtual void Execute() = 0;
};
