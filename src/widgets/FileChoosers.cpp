/*
 * Opens Qt's own file dialogs and chooses the folders they start in, through the installed
 * IFileFolders service. StartFolder tries the program folder, then the last folder, then the home
 * folder. Every dialog is prepared the same way and read back through chosen, which records the
 * chosen file's folder as the last folder. RunFolders stands in when the application installs no
 * service.
 */
#include "FileChoosers.h"

#include "DialogText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace filechoosers {
namespace {

// Without the application: no program, and the last folder for this run.
class RunFolders : public IFileFolders
{
public:
    // Without the application there is no program, so there is never a program folder.
    std::string ProgramFolder() const override { return {}; }
    std::string LastFolder() const override { return m_last; }
    void SetLastFolder(const std::string &folder) override { m_last = folder; }

private:
    std::string m_last;
};

bool isFolder(const std::string &path)
{
    // An empty path is never a folder, so a missing setting falls through to the next candidate.
    return !path.empty() && QFileInfo(dialogtext::fromPath(path)).isDir();
}

// The dialog as the choosers show it: Qt's own, its headings whole.
void prepare(QFileDialog &dialog)
{
    // Only a non-native dialog has Qt child widgets, and FitHeadings needs its tree views.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitHeadings(dialog);
}

std::string chosen(QFileDialog &dialog)
{
    // A cancelled dialog, or one with no selection, gives an empty path and leaves the last folder
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const std::string path = dialogtext::toPath(dialog.selectedFiles().constFirst());
    RememberFolderOf(path);
    return path;
}

} // namespace
} // namespace filechoosers

template<>
IFileFolders &DefaultService<IFileFolders>()
{
    // A single static instance keeps the last folder across dialogs for the whole run.
    static filechoosers::RunFolders folders;
    return folders;
}

QString filechoosers::StartFolder()
{
    const IFileFolders &folders = CService<IFileFolders>::Get();
    // A folder that has gone since (a stick pulled out) is passed over.
    for (const std::string &folder : {folders.ProgramFolder(), folders.LastFolder()}) {
        if (isFolder(folder))
            return dialogtext::fromPath(folder);
    }
    return QDir::homePath();
}

void filechoosers::RememberFolderOf(const std::string &path)
{
    const QString folder = QFileInfo(dialogtext::fromPath(path)).absolutePath();
    if (!folder.isEmpty())
        CService<IFileFolders>::Get().SetLastFolder(dialogtext::toPath(folder));
}

QString filechoosers::ProposedPath(const QString &proposal)
{
    // Anything with a '/' counts as a path and is kept as given; a bare "report.pdf" becomes
    // "report.pdf" inside the start folder.
    if (proposal.isEmpty() || proposal.contains(QLatin1Char('/')))
        return proposal;
    return QDir(StartFolder()).filePath(proposal);
}

std::string filechoosers::ChooseOpenFile(QWidget *parent,
                                         const QString &title,
                                         const QString &folder,
                                         const QString &filter)
{
    QFileDialog dialog(parent, title, folder.isEmpty() ? StartFolder() : folder, filter);
    prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

std::string filechoosers::ChooseSaveFile(QWidget *parent,
                                         const QString &title,
                                         const QString &proposal,
                                         const QString &filter,
                                         const QString &suffix)
{
    QFileDialog dialog(parent, title);
    prepare(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    const QString path = ProposedPath(proposal);
    // With no proposal the dialog opens in the start folder with no name selected.
    if (path.isEmpty())
        dialog.setDirectory(StartFolder());
    else
        dialog.selectFile(path);
    return chosen(dialog);
}

void filechoosers::ProposeOutputFile(QWidget &printWindow, const QString &name)
{
    // Qt's print window names its output file "filename"; a name it already
    // holds was chosen before and stays.
    auto *file = printWindow.findChild<QLineEdit *>(QStringLiteral("filename"));
    // If the print window has no field of that name, or no name is proposed, nothing is changed.
    if (!file || name.isEmpty())
        return;
    file->setText(QDir(StartFolder()).filePath(name + QStringLiteral(".pdf")));
}

void filechoosers::FitHeadings(QFileDialog &dialog)
{
    for (QTreeView *view : dialog.findChildren<QTreeView *>()) {
        QHeaderView *header = view->header();
        for (int section = 0; section < header->count(); ++section) {
            // Sections are only widened to their size hint, never narrowed.
            const int wanted = header->sectionSizeHint(section);
            if (header->sectionSize(section) < wanted)
                header->resizeSection(section, wanted);
        }
    }
}
