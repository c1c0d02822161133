#pragma once
// Which reply statuses carry values, and the clock a reply's arrival is read from.
#include "platform/engine/Clock.h"

namespace VexPlugins::LiveOps {

class IStatusValidator {
public:
    virtual ~IStatusValidator() = default;
    virtual bool IsValid(int status) const = 0;
};

// The Korvane server's replies: status 200.
class Status200Validator final : public IStatusValidator {
public:
    bool IsValid(int status) const override { return status == 200; }
};

// The older server's replies: status 0.
class Status0Validator final : public IStatusValidator {
public:
    bool IsValid(int status) const override { return status == 0; }
};

class IDateHandler {
public:
    virtual ~IDateHandler() = default;
    virtual engine::WallTime Now() const = 0;
};

// The device's clock (the game clock's wall time).
class DefaultDateHandler final : public IDateHandler {
public:
    engine::WallTime Now() const override { return engine::Clock::Get().Now(); }
};

}  // namespace VexPlugins::LiveOps
