#pragma once

#include "FirmwareFiles.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

// The instrument's firmware and self-test commands: identify the model,
// choose the file for it and run its conversation (the KM7100 and KM2100
// take a sectioned ".kmfw" file; the KM4100 and KMe a numbered packed file,
// then, where one lies beside it, a newer boot loader), or run the self-test
// and save its report. Every outcome is reported in a message box.
class CFirmwareCommands
{
public:
    // (title, folder, filter) -> the chosen path; empty on Cancel.
    using OpenChooser = std::function<std::string(
        const QString &title, const QString &folder, const QString &filter)>;
    // (title, proposed name, filter, default suffix) -> the chosen path; empty on Cancel.
    using SaveChooser = std::function<std::string(const QString &title,
                                                  const QString &proposal,
                                                  const QString &filter,
                                                  const QString &suffix)>;

    explicit CFirmwareCommands(QWidget *parent = nullptr);

    // Tests choose files without dialogs.
    void SetOpenChooser(OpenChooser chooser) { m_openChooser = std::move(chooser); }
    void SetSaveChooser(SaveChooser chooser) { m_saveChooser = std::move(chooser); }

    // Firmware download (command 32832).
    void OnDownloadFirmware();
    // Self-test results (command 32843).
    void OnSelfTestResults();

    // Which download a model takes.
    using Path = CFirmwareFiles::Path;
    static Path DownloadPath(const std::string &model);
    // The file filter the open dialog offers for `model`.
    static QString FirmwareFilter(const std::string &model);
    // Whether `path` names a firmware file of the packed kind for `model`
    // (KM4100 "km41nnnn.abs", KMe "kmennnn.abs"), in any case.
    static bool IsNumberedFirmwareName(const std::string &path, const std::string &model);
    // The boot-loader image that belongs beside `path` for `model`.
    static std::string BootImagePath(const std::string &path, const std::string &model);
    // The number a version field holds after its four-letter name ("boot5.3"),
    // with a trailing letter cut off; 0 when there is none.
    static float VersionAfterName(std::string field);

private:
    int runFirmwareStage(const std::string &path);
    void refreshModelAndVersion(float &version);
    void runBootLoaderStage(const std::string &imagePath, const std::string &model);

    QPointer<QWidget> m_pParent;
    OpenChooser m_openChooser;
    SaveChooser m_saveChooser;
};
