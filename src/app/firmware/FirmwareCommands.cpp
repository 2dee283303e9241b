/*
 * Runs two instrument commands: a firmware download, possibly followed by a boot-loader update,
 * and saving a self-test report. Each opens a TesselLink just long enough to learn the model and
 * closes it before any file dialog. The work itself then goes through a CFirmProgDownload port.
 * File dialogs are reached only through the m_openChooser and m_saveChooser callables set in the
 * constructor. After a completed download, refreshModelAndVersion reads the new firmware version.
 * runBootLoaderStage runs only when a boot image sits beside the chosen file and that version
 * exceeds kBootStageFirmware.
 */
#include "FirmwareCommands.h"

#include "AppContext.h"
#include "CLocale.h"
#include "FileChoosers.h"
#include "FileIO.h"
#include "FirmProgDownload.h"
#include "FirmwareFiles.h"
#include "MessageService.h"
#include "SectionedDownload.h"
#include "SelfTestReport.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TesselLink.h"
#include "TesterIdentity.h"
#include "TesterModels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace firmwarecommands {

// Boot loaders that can be updated this way, and the firmware they need.
constexpr float kBootStageFirmware = 2.58f;
// Boot versions below this get odd records padded during the update.
constexpr float kPadOddBelow = 5.3f;
// The KMe's lowest updatable boot version; other models are compared with kUpdatableFrom.
constexpr float kKMeUpdatableFrom = 5.0f;
constexpr float kUpdatableFrom = 4.3f;

bool isReadable(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    // Both must hold: the path opens for reading and is a regular file, not a folder.
    return file.good() && std::filesystem::is_regular_file(path);
}

QString filters(int first)
{
    return CTemplateDialog::text(first) + QStringLiteral(";;")
           + CTemplateDialog::text(IDS_FILTER_ALL_FILES);
}

void redrawAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->update();
}
} // namespace firmwarecommands

CFirmwareCommands::CFirmwareCommands(QWidget *parent)
    : m_pParent(parent)
{
    // The default choosers open file dialogs over m_pParent.
    m_openChooser = [this](const QString &title, const QString &folder, const QString &filter) {
        return filechoosers::ChooseOpenFile(m_pParent, title, folder, filter);
    };
    m_saveChooser = [this](const QString &title,
                           const QString &proposal,
                           const QString &filter,
                           const QString &suffix) {
        return filechoosers::ChooseSaveFile(m_pParent, title, proposal, filter, suffix);
    };
}

CFirmwareCommands::Path CFirmwareCommands::DownloadPath(const std::string &model)
{
    return CFirmwareFiles::Of(model).path;
}

QString CFirmwareCommands::FirmwareFilter(const std::string &model)
{
    return CTemplateDialog::text(CFirmwareFiles::Of(model).filterId);
}

bool CFirmwareCommands::IsNumberedFirmwareName(const std::string &path, const std::string &model)
{
    return CFirmwareFiles::IsNumberedName(path, model);
}

std::string CFirmwareCommands::BootImagePath(const std::string &path, const std::string &model)
{
    // Looks for the boot image in the chosen firmware file's folder: "/fw/x.hex" gives "/fw/" plus
    // the model's boot image name.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return (folder / CFirmwareFiles::Of(model).bootImage).string();
}

float CFirmwareCommands::VersionAfterName(std::string field)
{
    // Drops one trailing letter, then reads the number from the fifth character. "ABCD5.3a" gives
    // 5.3; a field of four characters or fewer gives 0.
    if (!field.empty() && std::isalpha(static_cast<unsigned char>(field.back())))
        field.pop_back();
    if (field.size() <= 4)
        return 0.0f;
    return float(clocale::atof(field.substr(4)));
}

void CFirmwareCommands::OnDownloadFirmware()
{
    TesselLink link;
    CFirmProgDownload download(0);
    if (!link.Open())
        return;
    std::string model;
    // The link is closed before the file dialog, so the port is free while the user chooses.
    const bool identified = link.GetModel(model);
    link.Close();
    if (!identified) {
        // A lost port has been told, once; an identity that came spoilt was
        // an answer all the same.
        if (!link.WasLost())
            ShowMessage(link.ReplyDamaged() ? IDS_MODEL_ANSWER_DAMAGED : IDS_FIRMWARE_NO_MODEL,
                        MsgIcon::Error);
        return;
    }

    const std::string path = m_openChooser(CTemplateDialog::text(IDS_TITLE_FIRMWARE_SELECT),
                                           QCoreApplication::applicationDirPath(),
                                           FirmwareFilter(model));
    if (path.empty())
        return;

    // Sectioned downloads skip the name and readability tests and report only done or failed.
    if (DownloadPath(model) == Path::Sections) {
        // The name tests ignore case; the file itself is opened as chosen,
        // since this file system tells the cases apart.
        bool done = download.OpenPort() && CSectionedDownload::DownloadSections(download, path);
        download.Close();
        if (done)
            ShowMessage(IDS_FIRMWARE_DONE, MsgIcon::Information);
        else
            ShowMessage(IDS_FIRMWARE_FAILED, MsgIcon::Error);
        return;
    }

    if (!IsNumberedFirmwareName(path, model) || !firmwarecommands::isReadable(path)) {
        ShowMessage(IDS_FIRMWARE_FILE_NAME, MsgIcon::Error);
        return;
    }
    // Derived from the chosen path now, for the boot stage after a successful download.
    const std::string imagePath = BootImagePath(path, model);

    int result = IDS_FIRMWARE_FAILED;
    if (download.OpenPort()) {
        for (;;) {
            // Every pass, including a repeat after UploadAgain, identifies again and sends control
            // packet 0 when Identify returns 0. A failed file check beeps and leaves result at
            // IDS_FIRMWARE_FAILED.
            if (download.Identify(false, std::string()) == 0)
                download.SendControlPacket(0);
            if (!download.CheckFirmwareFile(path)) {
                QApplication::beep();
                break;
            }
            const int outcome = download.DownloadAbs(path);
            if (outcome == CFirmProgDownload::UploadAgain)
                continue;
            if (outcome == CFirmProgDownload::UploadDone)
                result = IDS_FIRMWARE_DONE;
            break;
        }
    }
    download.Close();
    ShowMessage(result, MsgIcon::Warning);
    if (result != IDS_FIRMWARE_DONE)
        return;

    float version = 0.0f;
    refreshModelAndVersion(version);
    // The version must be strictly above 2.58. Exactly 2.58, or 0 when it could not be read, skips
    // the boot stage.
    if (firmwarecommands::isReadable(imagePath) && version > firmwarecommands::kBootStageFirmware)
        runBootLoaderStage(imagePath, model);
}

void CFirmwareCommands::refreshModelAndVersion(float &version)
{
    {
        TesselLink link;
        if (link.Open()) {
            const CLinkBusyScope busy;
            // A reply that names no model is no answer either.
            std::string model;
            CTesterIdentity::Ask(link, model);
            link.Close();
        }
        firmwarecommands::redrawAllWindows();
    }
    TesselLink link;
    // If the port does not open, version keeps the caller's value.
    if (link.Open()) {
        const CLinkBusyScope busy;
        std::string text;
        link.GetVersion(text, false);
        version = float(clocale::atof(text)); // "NONE" reads as 0
        link.Close();
    }
}

void CFirmwareCommands::runBootLoaderStage(const std::string &imagePath, const std::string &model)
{
    CFirmProgDownload boot(0);
    // result stays 0 on every break before the upload, so nothing is shown then. finish decides
    // whether RunAfterUpload is called; only a completed boot-sector attempt clears it.
    int result = 0;
    bool finish = true;
    if (boot.OpenPort()) {
        for (;;) {
            if (boot.Identify(false, std::string()) == 0)
                boot.SendControlPacket(0);
            boot.ResetLine();
            uint32_t checksum = 0;
            boot.SetPadOddRecords(false);

            std::string field;
            boot.ReadBootVersion(field);
            // An empty or unreadable boot version, read as 0, ends the stage silently.
            const float bootVersion = field.empty() ? 0.0f : VersionAfterName(field);
            if (bootVersion == 0.0f)
                break;
            // Example: a boot version of 5.0 on a model other than KMe turns padding on (below
            // 5.3) and passes the 4.3 floor. On a KMe, 4.9 stops at the 5.0 floor.
            if (bootVersion < firmwarecommands::kPadOddBelow)
                boot.SetPadOddRecords(true);
            if (bootVersion < (model == CTesterModels::kKMe ? firmwarecommands::kKMeUpdatableFrom
                                                            : firmwarecommands::kUpdatableFrom))
                break;
            std::string fileField;
            // The image's field must read, be non-empty and not end in a letter. ReadBootImage
            // also fills checksum for CopyBootSector.
            if (!boot.ReadBootImage(imagePath, fileField, checksum) || fileField.empty()
                || std::isalpha(static_cast<unsigned char>(fileField.back())))
                break;
            if (!boot.CompareVersions(VersionAfterName(fileField), bootVersion))
                break;
            // The question defaults to No, and any answer but Yes leaves the boot loader as it is.
            if (AskMessage(model == CTesterModels::kKMe ? IDS_ASK_BOOT_UPDATE_KME
                                                        : IDS_ASK_BOOT_UPDATE,
                           MsgIcon::Question,
                           MsgButtons::YesNo,
                           IDNO)
                != IDYES)
                break;
            boot.ResetLine();
            const int outcome = boot.UploadWithBootUpdate(imagePath);
            // UploadAgain restarts the whole stage, so identification, version reads and the
            // question all come again.
            if (outcome == CFirmProgDownload::UploadAgain)
                continue;
            if (outcome == CFirmProgDownload::UploadFailed) {
                result = IDS_BOOT_UPDATE_FAILED;
                break;
            }
            result
                = boot.CopyBootSector(checksum, model) ? IDS_FIRMWARE_DONE : IDS_BOOT_UPDATE_FAILED;
            finish = false;
            break;
        }
        if (finish)
            boot.RunAfterUpload();
    }
    boot.Close();
    if (result)
        ShowMessage(result, MsgIcon::Warning);
}

void CFirmwareCommands::OnSelfTestResults()
{
    std::string model;
    std::string version;
    {
        TesselLink link;
        if (!link.Open())
            return;
        if (!link.GetModel(model)) {
            // A lost port has been told, once; an identity that came spoilt
            // was an answer all the same.
            if (!link.WasLost())
                ShowMessage(link.ReplyDamaged() ? IDS_MODEL_ANSWER_DAMAGED : IDS_SELF_TEST_NO_MODEL,
                            MsgIcon::Error);
            link.Close();
            return;
        }
        // The flag is true only for the KM7100. A port lost during this read ends the command
        // without a message.
        link.GetVersion(version, model == CTesterModels::kKM7100);
        link.Close();
        if (link.WasLost())
            return;
    }

    // KM7100 reports are XML; every other model gets a text report with matching proposal, filter
    // and suffix.
    const bool xml = model == CTesterModels::kKM7100;
    const std::string path = m_saveChooser(
        CTemplateDialog::text(IDS_TITLE_SAVE_SELF_TEST),
        xml ? QStringLiteral("SelfTest.xml") : QStringLiteral("SelfTest.txt"),
        firmwarecommands::filters(xml ? IDS_FILTER_XML_REPORT : IDS_FILTER_TEXT_REPORT),
        xml ? QStringLiteral("xml") : QStringLiteral("txt"));
    if (path.empty())
        return;
    // The report replaces the file only once it is complete; here we only
    // learn whether the file can be written at all.
    if (!std::ofstream(path, std::ios::app)) {
        ShowMessage(IDS_REPORT_NOT_CREATED, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return;
    }

    ShowMessage(IDS_SELF_TEST_STARTING, MsgIcon::Information);
    std::string report;
    bool pass = false;
    bool read = false;
    {
        CFirmProgDownload selfTest(1);
        if (!selfTest.OpenPort()) {
            ShowMessage(selfTest.OpenFailureMessage(),
                        MsgIcon::Error,
                        MsgButtons::Ok,
                        fileio::PathText(TheApp().m_strComPort));
            return;
        }
        if (xml) {
            read = CSelfTestReport::ReadSelfTestXml(selfTest, report, pass);
        } else {
            std::string customer;
            std::string revision;
            std::string serial;
            selfTest.ReadCustomerName(customer); // reports its own failure; the report goes on
            // A failed revision or serial read ends the command with no report written and no
            // message shown here.
            if (!selfTest.GetHardwareRevisionText(revision, false)
                || !selfTest.GetSerialNumberText(serial)) {
                selfTest.Close();
                return;
            }
            report = CSelfTestReport::TextHeader(
                std::time(nullptr), model, serial, version, revision, customer);
            read = CSelfTestReport::ReadSelfTestText(selfTest, report, pass);
        }
        selfTest.Close();
    }
    // The report is written even when the self-test could not be read. The read and pass flags
    // then choose the closing message.
    if (!fileio::WriteFileAtomically(path, CSelfTestReport::AsTextFile(report))) {
        ShowMessage(IDS_REPORT_NOT_CREATED, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        return;
    }
    if (!read)
        ShowMessage(IDS_SELF_TEST_NOT_READ, MsgIcon::Error);
    else if (pass)
        ShowMessage(IDS_SELF_TEST_PASSED, MsgIcon::Information);
    else
        ShowMessage(IDS_SELF_TEST_NOT_PASSED, MsgIcon::None);
}
