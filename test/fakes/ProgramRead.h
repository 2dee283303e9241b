#pragma once

#include "KM4100TestProgramDocument.h"
#include "ScriptedMessageService.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What reading a program gave a document, so that two readings of the same
// bytes (a file opened, its lines fetched) can be told apart: whether it
// read, the messages it showed, and the program the document then holds:
// what its writer writes with every list (as for the KM7100) and the
// fields the writer writes only at times.
struct ProgramRead
{
    bool ok = false;
    std::vector<std::pair<int, std::string>> messages;
    CStringArray written;
    std::string header2;
    std::string audit;

    // Runs `read` (an open, a fetch) on `doc` and takes what it gave, with
    // the messages `service` records meanwhile (cleared first).
    static ProgramRead Of(const CKM4100TestProgramDocument &doc,
                          ScriptedMessageService &service,
                          const std::function<bool()> &read);

    // The same outcome and messages, and when both read, the same program:
    // a reading that fails leaves the document empty (an open) or as it was
    // (a fetch), which is no part of its outcome.
    bool operator==(const ProgramRead &other) const;
};

void PrintTo(const ProgramRead &read, std::ostream *os);
