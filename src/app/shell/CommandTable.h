#pragma once

#include <functional>
#include <map>
#include <vector>

// How a command shows in the menus and the toolbar.
struct CommandState
{
    bool enabled = true;
    bool checked = false;
};

// The command table: for each command id its handler, its update rule (when
// it is enabled and whether it is checked) and what it touches. A command
// without a handler is disabled, and so is every command while the link is
// busy: no command may open a window inside a conversation and hold it
// there, start a second conversation or edit the program under a transfer.
class CCommandTable
{
public:
    // What a command touches.
    enum Flags {
        None = 0,
        UsesLink = 1,        // talks to the instrument or the program server
        ChangesDocument = 2, // edits, replaces or reloads the program
    };

    using Handler = std::function<void()>;
    using UpdateRule = std::function<CommandState()>;

    // `busy` tells whether the link is busy now.
    explicit CCommandTable(std::function<bool()> busy);

    // Registers the handler of `id`; no rule: always enabled, never checked.
    // A second registration of an id replaces the first.
    void Register(int id, Handler handler, UpdateRule rule = {}, int flags = None);
    bool IsRegistered(int id) const { return m_entries.count(id) != 0; }
    // Every registered id, in ascending order.
    std::vector<int> Ids() const;

    // The state the menus show now: disabled, whatever the rule says, while
    // the link is busy.
    CommandState State(int id) const;
    // Runs the command when its state says it is enabled; false when it did
    // not run. While it runs, the command is the help page of the windows it
    // opens that name none of their own (CHelpContext::Scope).
    bool Dispatch(int id);

    // Runs around every command that uses the link (the application marks
    // the link busy and refreshes the commands' states).
    void SetLinkGuard(std::function<void(bool begin)> guard) { m_linkGuard = std::move(guard); }

private:
    struct Entry
    {
        Handler handler;
        UpdateRule rule;
        int flags = None;
    };

    std::map<int, Entry> m_entries;
    std::function<bool()> m_busy;
    std::function<void(bool)> m_linkGuard;
};
