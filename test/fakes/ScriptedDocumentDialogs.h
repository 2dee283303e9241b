#pragma once

#include "DocumentDialogs.h"
#include "ExternalSource.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Dialogs answered from a script; each call is recorded.
class ScriptedDocumentDialogs : public IDocumentDialogs
{
public:
    struct SaveAnswer
    {
        std::string path;
        std::string title;
    };
    struct Conflict
    {
        ExternalSource loaded; // as the dialog received it
        int index;
    };
    using ConflictHandler = std::function<int(ExternalSource &, int, CKM4100TestProgramDocument &)>;

    // The next save prompt chooses `path` with file title `title`; without a plan it is cancelled.
    void PlanSave(const std::string &path, const std::string &title);
    void PlanSaveCancel();

    bool PromptSaveFileName(const std::string &proposal,
                            std::string &path,
                            std::string &title) override;
    int EditConfiguration(CKM4100TestProgramDocument &) override { return m_nEditResult; }
    int EditExternalSources(CKM4100TestProgramDocument &) override { return m_nEditResult; }
    int ResolveExternalSourceConflict(ExternalSource &loaded,
                                      int index,
                                      CKM4100TestProgramDocument &doc) override;

    std::vector<std::string> m_arProposals;
    std::vector<Conflict> m_arConflicts;
    // Settles conflicts; must end with kKeepLoadedSource or kPickedStoredSource.
    ConflictHandler m_conflictHandler;
    int m_nEditResult = 2; // IDCANCEL

    // The two ways the real dialog settles a conflict.
    static int KeepLoaded(ExternalSource &loaded, int index, CKM4100TestProgramDocument &doc);
    static ConflictHandler PickStored(int picked);

private:
    std::deque<std::optional<SaveAnswer>> m_saves;
};
