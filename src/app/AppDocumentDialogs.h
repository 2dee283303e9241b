#pragma once

#include "DocumentDialogs.h"

// The dialogs the document runs, as windows. The program-options,
// external-source and source-conflict dialogs are not part of this build
// yet: they end as if cancelled.
class CAppDocumentDialogs : public IDocumentDialogs
{
public:
    bool PromptSaveFileName(const std::string &proposal,
                            std::string &path,
                            std::string &title) override;
    int EditConfiguration(CKM4100TestProgramDocument &doc) override;
    int EditExternalSources(CKM4100TestProgramDocument &doc) override;
    int ResolveExternalSourceConflict(ExternalSource &loaded,
                                      int index,
                                      CKM4100TestProgramDocument &doc) override;
};
