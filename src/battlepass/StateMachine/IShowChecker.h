#pragma once

class IShowChecker {
public:
    virtual ~IShowChecker() = default;
    // Whether the pass may start another run.
    virtual bool IsShow() = 0;
};
