/*
 * Runs the options and external-sources dialogs. On OK each marks the document modified and
 * refreshes its views; any other result returns false and leaves the document untouched.
 */
#include "ProgramOptionsCommands.h"

#include "Document.h"
#include "DocumentDialogs.h"
#include "MessageService.h"

bool CProgramOptionsCommands::OnConfigure(Document &doc)
{
    if (doc.Dialogs().EditConfiguration(doc) != IDOK)
        return false;
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews();
    return true;
}

bool CProgramOptionsCommands::OnExternalSources(Document &doc)
{
    if (doc.Dialogs().EditExternalSources(doc) != IDOK)
        return false;
    doc.SetModifiedIfNotEmpty();
    doc.UpdateAllViews();
    return true;
}
