#pragma once

#include <span>
#include <string>
#include <string_view>

// Which help page answers what: the page of every window and command by its
// context number, and the page of every message that explains it better
// than the window or the command that showed it. A page is "name.html" or
// "name.html#section".
class CHelpPageTable
{
public:
    // The help page of a context number: a window's template or command id;
    // "name.html#section" where the window has a section of a page. The
    // index for a number that has none.
    static std::string PageFor(int context);
    // The page of a message that explains it better than the command that
    // showed it (the port that did not open: the serial port's; a check of
    // the program: where it is put right); empty for the others. A message
    // shown over a parameter window comes from its trial measurement, which
    // explains some messages of every command in its own way.
    static std::string PageForMessage(int messageId, bool overParameterWindow = false);
    // Every message that names a page, with its page and section.
    struct MessagePage
    {
        int message;
        std::string_view page;
        std::string_view section = {};
    };
    static std::span<const MessagePage> MessagePages();
    // The messages whose page differs over a parameter window, with that page.
    static std::span<const MessagePage> TrialMessagePages();
    // Every window and command that names a page, with its page and section.
    struct ContextPage
    {
        int context;
        std::string_view page;
        std::string_view section = {};
    };
    static std::span<const ContextPage> ContextPages();
};
