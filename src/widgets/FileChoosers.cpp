#include "FileChoosers.h"

#include "DialogText.h"

#include <QFileDialog>

std::string filechoosers::ChooseOpenFile(QWidget *parent,
                                         const QString &title,
                                         const QString &folder,
                                         const QString &filter)
{
    return dialogtext::toPath(QFileDialog::getOpenFileName(
        parent, title, folder, filter, nullptr, QFileDialog::DontUseNativeDialog));
}

std::string filechoosers::ChooseSaveFile(QWidget *parent,
                                         const QString &title,
                                         const QString &proposal,
                                         const QString &filter,
                                         const QString &suffix)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (!proposal.isEmpty())
        dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialogtext::toPath(dialog.selectedFiles().constFirst());
}
