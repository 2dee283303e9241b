#pragma once

#include <string>
#include <string_view>

class QWidget;

// The help page a window opens on F1, as the window names it: by its
// context number (its template id, or for the windows of a command that
// have none of their own, the command's id) or, for a parameter dialog, by
// its step type. F1 takes what the nearest window up the parents names,
// so a message box over a dialog opens the dialog's page.
class CHelpContext
{
public:
    static void Set(QWidget *window, int context);
    static void SetStep(QWidget *window, std::string_view keyword);

    // What `widget` or the nearest of its parents names; neither (0 and an
    // empty keyword) when none names anything.
    struct Named
    {
        int context = 0;
        std::string keyword;
    };
    static Named Of(const QWidget *widget);

    // While a scope lives, windows that name nothing (the file choosers and
    // message boxes of a command) stand for `context`.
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
};
