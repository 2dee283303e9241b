#pragma once

class Document;

// The document's program-options (32772) and external-sources (32838)
// commands, through the document's dialogs.
class CProgramOptionsCommands
{
public:
    // True when the user changed the options; the document is then modified.
    static bool OnConfigure(Document &doc);
    // True after OK; the document is marked modified when it holds a program.
    static bool OnExternalSources(Document &doc);
};
