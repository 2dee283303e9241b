#pragma once

#include "Service.h"

#include <QString>

#include <string>

class QFileDialog;
class QWidget;

// Where the file windows start, as the application knows it: the folder of
// the open program, and the last folder a file was chosen in, which it keeps
// in its settings. Installed by the application (CService<IFileFolders>);
// without one, there is no program folder and the last folder is kept for
// the run only.
class IFileFolders
{
public:
    virtual ~IFileFolders() = default;
    // The folder of the open program's file; empty while it has none.
    virtual std::string ProgramFolder() const = 0;
    // The folder a file was last chosen in; empty when none was.
    virtual std::string LastFolder() const = 0;
    virtual void SetLastFolder(const std::string &folder) = 0;
};

template<>
IFileFolders &DefaultService<IFileFolders>();

// The file dialogs the windows open: Qt's own, never the desktop's, so that
// they speak the program's language (Qt's translations) and F1 in them
// reaches the program. The chosen path comes back as the file system names
// it (dialogtext::toPath). Each starts in the folder of the open program,
// else in the last folder a file was chosen in, else in the home folder;
// the folder of a chosen file becomes the last folder.
namespace filechoosers {

// The folder the file dialogs start in (see above).
QString StartFolder();
// Remembers the folder of `path` as the last folder a file was chosen in.
void RememberFolderOf(const std::string &path);
// `proposal` as a path: a bare file name stands in the start folder.
QString ProposedPath(const QString &proposal);

// The open-file dialog, in `folder` (empty: the start folder): the chosen
// file; empty on Cancel.
std::string ChooseOpenFile(QWidget *parent,
                           const QString &title,
                           const QString &folder,
                           const QString &filter);

// The save-file dialog: asks before overwriting, adds `suffix` to a bare
// name. `proposal` is a path or a bare name (in the start folder). The
// chosen path; empty on Cancel.
std::string ChooseSaveFile(QWidget *parent,
                           const QString &title,
                           const QString &proposal,
                           const QString &filter,
                           const QString &suffix);

// Qt's print window proposes `name`.pdf in the start folder for printing
// into a file, unless a file was chosen there before.
void ProposeOutputFile(QWidget &printWindow, const QString &name);

// Widens the columns of a file dialog's detail view whose heading would be
// cut (Qt sizes them for English headings).
void FitHeadings(QFileDialog &dialog);

} // namespace filechoosers
