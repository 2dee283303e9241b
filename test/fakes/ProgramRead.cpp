/*
 * Of clears the service, runs the reading, collects the messages shown, and then writes the
 * document's program with the model set to KM7100 before restoring it. operator== compares these
 * outcomes, and PrintTo lists them for a failing test.
 */
#include "ProgramRead.h"

#include "AppContext.h"
#include "TesterModels.h"

ProgramRead ProgramRead::Of(const CKM4100TestProgramDocument &doc,
                            ScriptedMessageService &service,
                            const std::function<bool()> &read)
{
    service.Clear();
    ProgramRead taken;
    taken.ok = read();
    for (const ScriptedMessageService::Shown &shown : service.Messages())
        taken.messages.emplace_back(shown.id, shown.extra);
    // Every list is written on the KM7100 only.
    const std::string model = TheApp().m_strTesterType;
    TheApp().m_strTesterType = CTesterModels::kKM7100;
    doc.WriteProgram(taken.written);
    TheApp().m_strTesterType = model;
    // These two fields are taken apart because the writer writes them only at times.
    taken.header2 = doc.m_strHeader2;
    taken.audit = doc.m_strAudit;
    return taken;
}

bool ProgramRead::operator==(const ProgramRead &other) const
{
    if (ok != other.ok || messages != other.messages)
        return false;
    // A failed reading compares by outcome and messages alone, whatever the document then holds.
    return !ok || (written == other.written && header2 == other.header2 && audit == other.audit);
}

void PrintTo(const ProgramRead &read, std::ostream *os)
{
    *os << (read.ok ? "read" : "not read");
    for (const auto &[id, extra] : read.messages)
        *os << "\n  message " << id << ": " << extra;
    if (!read.ok)
        return;
    for (const std::string &line : read.written)
        *os << "\n  | " << line;
    *os << "\n  second header line " << read.header2 << ", audit " << read.audit;
}
