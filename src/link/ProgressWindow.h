#pragma once

#include <functional>
#include <memory>
#include <string>

// The modeless progress window of the long link operations: a caption, a
// status text, and a bar whose controls are shown and hidden together. The
// application shows it as a dialog; the link reaches it only through this
// interface, so that it builds and is tested without widgets.
class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;

    virtual void SetCaption(const std::string &text) = 0;
    virtual void SetStatusText(const std::string &text) = 0;
    // Range of the bar (16-bit bounds, as the dialog's control takes them).
    virtual void SetRange(int lower, int upper) = 0;
    // Moves the bar on by `amount`; past its upper bound it goes back to the
    // lower bound (wrap) or stays at the upper bound.
    virtual void StepBy(int amount, bool wrap) = 0;
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
};

using ProgressWindowFactory = std::function<std::unique_ptr<IProgressWindow>()>;

// A new progress window from the factory in use. Until the application
// installs one, the window shows nothing.
std::unique_ptr<IProgressWindow> CreateProgressWindow();
// Installs `factory` (empty restores the default) and returns the previous one.
ProgressWindowFactory SetProgressWindowFactory(ProgressWindowFactory factory);
