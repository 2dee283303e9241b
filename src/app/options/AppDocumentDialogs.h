#pragma once

#include "DocumentDialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The document's dialogs as windows: the save-file prompt, the program
// options, the external sources and the external-source conflict.
class CAppDocumentDialogs : public IDocumentDialogs
{
public:
    // Chooses a file to save: (title, proposed path, filter, default
    // suffix) -> the chosen path, empty on Cancel.
    using SaveChooser = std::function<std::string(const QString &title,
                                                  const QString &proposal,
                                                  const QString &filter,
                                                  const QString &suffix)>;

    explicit CAppDocumentDialogs(QWidget *parent = nullptr);

    // Tests choose without a file dialog.
    void SetSaveChooser(SaveChooser chooser) { m_saveChooser = std::move(chooser); }

    bool PromptSaveFileName(const std::string &proposal,
                            std::string &path,
                            std::string &title) override;
    int EditConfiguration(CKM4100TestProgramDocument &doc) override;
    int EditExternalSources(CKM4100TestProgramDocument &doc) override;
    int ResolveExternalSourceConflict(ExternalSource &loaded,
                                      int index,
                                      CKM4100TestProgramDocument &doc) override;

private:
    QPointer<QWidget> m_pParent;
    SaveChooser m_saveChooser;
};
