#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

// The help page a window opens on F1, as the window names it: by its
// context number (its template id, or for the windows of a command that
// have none of their own, the command's id), for a parameter dialog by its
// step type, and for a message box by the message it shows.
//
// The one rule F1 follows: a window that names no page of its own (Qt's
// print, page-setup and file windows, a message box whose message has no
// page) stands for what asked for it: the nearest window up its parents
// that names a page, else the parameter window whose trial measurement runs
// (StepScope), else the command that runs (Scope).
class CHelpContext
{
public:
    static void Set(QWidget *window, int context);
    static void SetStep(QWidget *window, std::string_view keyword);
    static void SetMessage(QWidget *box, int messageId);

    // What one window names: one of the three, or none (all empty).
    struct Named
    {
        int context = 0;
        std::string keyword;
        int message = 0;
    };
    // What `widget` and each of its parents name, nearest first; windows
    // that name nothing are left out.
    static std::vector<Named> Chain(const QWidget *widget);

    // While a scope lives, windows that name nothing (the file choosers,
    // print windows and message boxes of a command) stand for `context`.
    class Scope
    {
    public:
        explicit Scope(int context);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        int m_nPrevious;
    };
    // The innermost scope's context; 0 outside every scope.
    static int ScopeContext();

    // While a step scope lives (a parameter window's trial measurement), the
    // boxes of its conversation are that window's, whatever window they
    // stand over (the progress window, when it has become the active one).
    class StepScope
    {
    public:
        explicit StepScope(std::string_view keyword);
        ~StepScope();
        StepScope(const StepScope &) = delete;
        StepScope &operator=(const StepScope &) = delete;

    private:
        std::string m_previous;
    };
    // The step type of the innermost step scope; empty outside every one.
    static std::string ScopeStep();
};
