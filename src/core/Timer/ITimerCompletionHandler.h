#pragma once
// A timer key that deals with the end of its own countdown. The manager records implement
// it: a record that is off its line settles its ability state itself, and nobody is told.
class ITimerCompletionHandler {
public:
    virtual ~ITimerCompletionHandler() = default;
    // True when the end was dealt with and no completion is to be raised.
    virtual bool HandleTimerCompleted() = 0;
};
