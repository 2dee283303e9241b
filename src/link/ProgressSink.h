#pragma once

// The progress window a link steps on every timer message while one of its
// operations runs. The window itself belongs to the application (a modeless
// window with a status text and a bar); the link only sees this interface.
class IProgressSink
{
public:
    virtual ~IProgressSink() = default;

    // Moves the bar on by `amount`. Past its upper bound the bar starts again
    // at its lower bound (`wrap`) or stays at the upper bound.
    virtual void StepBy(int amount, bool wrap) = 0;
};
