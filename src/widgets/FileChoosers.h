#pragma once

#include <QString>

#include <string>

class QWidget;

// The file dialogs that more than one window opens.
namespace filechoosers {

// The save-file dialog: asks before overwriting, adds `suffix` to a bare
// name. The chosen path in the program's code page; empty on Cancel.
std::string ChooseSaveFile(QWidget *parent,
                           const QString &title,
                           const QString &proposal,
                           const QString &filter,
                           const QString &suffix);

} // namespace filechoosers
