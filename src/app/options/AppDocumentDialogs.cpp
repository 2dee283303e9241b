/*
 * Implements the document's dialog interface with Qt windows parented to m_pParent. Each Edit call
 * builds its dialog on the stack and runs it modally. PromptSaveFileName goes through a
 * replaceable save chooser, so it can be driven without a file dialog. The program filter and the
 * all-files filter are joined with ";;", which separates filters in Qt's file dialogs.
 */
#include "AppDocumentDialogs.h"

#include "ConfigureDialog.h"
#include "DialogText.h"
#include "ExternalSourceConflict.h"
#include "ExternalSources.h"
#include "FileChoosers.h"
#include "MessageService.h"
#include "StringIds.h"
#include "TemplateDialog.h"

#include <QFileInfo>

CAppDocumentDialogs::CAppDocumentDialogs(QWidget *parent)
    : m_pParent(parent)
{
    // The chooser reads m_pParent when it is called, and the guarded pointer is null once that
    // widget is destroyed.
    m_saveChooser = [this](const QString &title,
                           const QString &proposal,
                           const QString &filter,
                           const QString &suffix) {
        return filechoosers::ChooseSaveFile(m_pParent, title, proposal, filter, suffix);
    };
}

bool CAppDocumentDialogs::PromptSaveFileName(const std::string &proposal,
                                             std::string &path,
                                             std::string &title)
{
    const QString filter = CTemplateDialog::text(IDS_FILTER_PROGRAM) + QStringLiteral(";;")
                           + CTemplateDialog::text(IDS_FILTER_ALL_FILES);
    const std::string chosen = m_saveChooser(CTemplateDialog::text(IDS_TITLE_SAVE_PROGRAM),
                                             dialogtext::fromPath(proposal),
                                             filter,
                                             QStringLiteral("kmp"));
    // An empty choice is Cancel, and path and title are left untouched.
    if (chosen.empty())
        return false;
    path = chosen;
    // The title is the part name's source: a text in the code page.
    title = dialogtext::toAnsi(QFileInfo(dialogtext::fromPath(chosen)).completeBaseName());
    return true;
}

int CAppDocumentDialogs::EditConfiguration(CKM4100TestProgramDocument &doc)
{
    CConfigureDialog dialog(doc, m_pParent);
    // EditDocument loads the document's values into the window first and maps the result to IDOK
    // or IDCANCEL.
    return dialog.EditDocument();
}

int CAppDocumentDialogs::EditExternalSources(CKM4100TestProgramDocument &doc)
{
    CExternalSources dialog(doc, m_pParent);
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int CAppDocumentDialogs::ResolveExternalSourceConflict(ExternalSource &loaded,
                                                       int index,
                                                       CKM4100TestProgramDocument &doc)
{
    CExternalSourceConflict dialog(loaded, index, doc, m_pParent);
    // The result of exec is returned unmapped, unlike the two calls above.
    return dialog.exec();
}
