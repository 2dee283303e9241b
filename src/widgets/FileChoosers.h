#pragma once

#include <QString>

#include <string>

class QWidget;

// The file dialogs the windows open: Qt's own, never the desktop's, so that
// they speak the program's language (Qt's translations) and F1 in them
// reaches the program. The chosen path comes back as the file system names
// it (dialogtext::toPath).
namespace filechoosers {

// The open-file dialog: the chosen file; empty on Cancel.
std::string ChooseOpenFile(QWidget *parent,
                           const QString &title,
                           const QString &folder,
                           const QString &filter);

// The save-file dialog: asks before overwriting, adds `suffix` to a bare
// name. The chosen path; empty on Cancel.
std::string ChooseSaveFile(QWidget *parent,
                           const QString &title,
                           const QString &proposal,
                           const QString &filter,
                           const QString &suffix);

} // namespace filechoosers
