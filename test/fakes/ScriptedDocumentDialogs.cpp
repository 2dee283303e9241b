/*
 * Answers the document's dialogs from a script: planned save answers queue in order and each
 * prompt consumes one, while a conflict goes to a settable handler or, without one, keeps the
 * loaded source. Each proposal and conflict is recorded first.
 */
#include "ScriptedDocumentDialogs.h"

#include "KM4100TestProgramDocument.h"

void ScriptedDocumentDialogs::PlanSave(const std::string &path, const std::string &title)
{
    m_saves.push_back(SaveAnswer{path, title});
}

void ScriptedDocumentDialogs::PlanSaveCancel()
{
    m_saves.push_back(std::nullopt);
}

bool ScriptedDocumentDialogs::PromptSaveFileName(const std::string &proposal,
                                                 std::string &path,
                                                 std::string &title)
{
    // The proposal is recorded even when no plan is left, so cancelled prompts still show what was
    // offered.
    m_arProposals.push_back(proposal);
    if (m_saves.empty())
        return false;
    const std::optional<SaveAnswer> answer = m_saves.front();
    m_saves.pop_front();
    // An empty entry, queued by PlanSaveCancel, cancels just as an empty queue does; path and
    // title stay untouched.
    if (!answer)
        return false;
    path = answer->path;
    title = answer->title;
    return true;
}

int ScriptedDocumentDialogs::ResolveExternalSourceConflict(ExternalSource &loaded,
                                                           int index,
                                                           CKM4100TestProgramDocument &doc)
{
    m_arConflicts.push_back({loaded, index});
    return m_conflictHandler ? m_conflictHandler(loaded, index, doc)
                             : KeepLoaded(loaded, index, doc);
}

int ScriptedDocumentDialogs::KeepLoaded(ExternalSource &loaded,
                                        int index,
                                        CKM4100TestProgramDocument &doc)
{
    doc.StoreExternalSource(index, loaded);
    return kKeepLoadedSource;
}

ScriptedDocumentDialogs::ConflictHandler ScriptedDocumentDialogs::PickStored(int picked)
{
    return [picked](ExternalSource &loaded, int, CKM4100TestProgramDocument &doc) {
        // The picked stored source overwrites the loaded one, so picked must index an existing
        // entry.
        loaded = *doc.m_arExternalSources[static_cast<size_t>(picked)];
        doc.m_nSelectedSource = picked;
        doc.SetModifiedIfNotEmpty();
        return kPickedStoredSource;
    };
}
