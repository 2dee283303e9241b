#include "FileChoosers.h"

#include "DialogText.h"

#include <QFileDialog>

std::string filechoosers::ChooseSaveFile(QWidget *parent,
                                         const QString &title,
                                         const QString &proposal,
                                         const QString &filter,
                                         const QString &suffix)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (!proposal.isEmpty())
        dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialogtext::toAnsi(dialog.selectedFiles().constFirst());
}
