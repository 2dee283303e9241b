#include "CommandTable.h"

#include "HelpContext.h"

CCommandTable::CCommandTable(std::function<bool()> busy)
    : m_busy(std::move(busy))
{}

void CCommandTable::Register(int id, Handler handler, UpdateRule rule, int flags)
{
    m_entries[id] = Entry{std::move(handler), std::move(rule), flags};
}

std::vector<int> CCommandTable::Ids() const
{
    std::vector<int> ids;
    ids.reserve(m_entries.size());
    for (const auto &entry : m_entries)
        ids.push_back(entry.first);
    return ids;
}

CommandState CCommandTable::State(int id) const
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || !it->second.handler)
        return {false, false};
    const Entry &entry = it->second;
    CommandState state = entry.rule ? entry.rule() : CommandState{};
    if (m_busy && m_busy())
        state.enabled = false;
    return state;
}

bool CCommandTable::Dispatch(int id)
{
    // The menus may show a state that is no longer true (an event pumped by
    // the link, a key that bypasses the menu): the rule decides again here.
    if (!State(id).enabled)
        return false;
    const Entry &entry = m_entries.at(id);
    // The handler may replace its own entry; run a copy.
    const Handler handler = entry.handler;
    // The guard ends on every way out of the handler.
    struct Guard
    {
        const std::function<void(bool)> *guard;
        ~Guard()
        {
            if (guard)
                (*guard)(false);
        }
    } guard{(entry.flags & UsesLink) && m_linkGuard ? &m_linkGuard : nullptr};
    if (guard.guard)
        m_linkGuard(true);
    // The windows it opens that name no page of their own (Qt's print and
    // file windows, its messages) open the command's page on F1.
    const CHelpContext::Scope help(id);
    handler();
    return true;
}
