#pragma once

#include <string>

class CKM4100TestProgramDocument;
struct ExternalSource;

// The dialogs the document runs. The application shows real dialogs; tests
// answer from a script. Answers use the dialog results of MsgAnswer.
class IDocumentDialogs
{
public:
    // Results of the external-source conflict dialog.
    static constexpr int kKeepLoadedSource
        = 1405; // the stored source was overwritten with the loaded one
    static constexpr int kPickedStoredSource
        = 1497; // the loaded record now holds the source the user picked

    virtual ~IDocumentDialogs() = default;

    // The save dialog (default extension "kmp", asks before overwriting),
    // starting from the path `proposal`. False on Cancel; otherwise the
    // chosen full path and its file title (the name without its extension,
    // a text in the code page: the part name is taken from it).
    virtual bool PromptSaveFileName(const std::string &proposal,
                                    std::string &path,
                                    std::string &title)
        = 0;

    // The program options dialog on the document; IDOK after the user changed it.
    virtual int EditConfiguration(CKM4100TestProgramDocument &doc) = 0;
    // The external-source list dialog; IDOK after the user changed the selection or the list.
    virtual int EditExternalSources(CKM4100TestProgramDocument &doc) = 0;

    // A program's source has the name of stored source `index` but other
    // values. The dialog ends with kKeepLoadedSource after it stored the
    // loaded values at `index` (CKM4100TestProgramDocument::StoreExternalSource),
    // or with kPickedStoredSource after it copied the picked source into `loaded`.
    virtual int ResolveExternalSourceConflict(ExternalSource &loaded,
                                              int index,
                                              CKM4100TestProgramDocument &doc)
        = 0;
};
