/*
 * Carries out the document's dialog requests over the active window. A save-file chooser hands
 * back the chosen path and its title. The two editors return IDCANCEL without touching the
 * document. A source conflict is settled in favour of the stored source, which is also selected
 * and marks the document modified.
 */
#include "AppDocumentDialogs.h"

#include "CodePage.h"
#include "KM4100TestProgramDocument.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "StringIds.h"

#include <QApplication>
#include <QFileDialog>

#include <filesystem>

// Returns false and leaves path and title as they were when the dialog is cancelled or nothing is
// selected. Otherwise title is the file name without its folder or suffix, so "/data/Coil.kmp"
// gives "Coil".
bool CAppDocumentDialogs::PromptSaveFileName(const std::string &proposal,
                                             std::string &path,
                                             std::string &title)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog appends ".kmp" to a name typed without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("kmp"));
    dialog.setNameFilter(QString::fromStdString(codepage::ansiToUtf8(LoadString(IDS_FILTER_KMP))));
    if (!proposal.empty())
        dialog.selectFile(QString::fromStdString(proposal));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front().toStdString();
    title = std::filesystem::path(path).stem().string();
    return true;
}

int CAppDocumentDialogs::EditConfiguration(CKM4100TestProgramDocument &)
{
    return IDCANCEL;
}

int CAppDocumentDialogs::EditExternalSources(CKM4100TestProgramDocument &)
{
    return IDCANCEL;
}

int CAppDocumentDialogs::ResolveExternalSourceConflict(ExternalSource &loaded,
                                                       int index,
                                                       CKM4100TestProgramDocument &doc)
{
    // Until the conflict dialog exists, the stored source wins, so the
    // settings file keeps what the user entered there.
    loaded = *doc.m_arExternalSources[static_cast<size_t>(index)];
    doc.m_nSelectedSource = index;
    doc.SetModifiedIfNotEmpty();
    return kPickedStoredSource;
}
