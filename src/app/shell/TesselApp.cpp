#include "TesselApp.h"

#include "AboutDlg.h"
#include "AppDocumentDialogs.h"
#include "AppFileFolders.h"
#include "CodePage.h"
#include "CommandIds.h"
#include "CommandWiring.h"
#include "ConversationGate.h"
#include "DialogText.h"
#include "Document.h"
#include "FileChoosers.h"
#include "FileIO.h"
#include "HeaderDlg.h"
#include "HelpBrowser.h"
#include "HelpContext.h"
#include "HelpPageTable.h"
#include "HelpPages.h"
#include "IniFile.h"
#include "LanguageDialog.h"
#include "LanguagePack.h"
#include "LinkActivity.h"
#include "LinkCommands.h"
#include "LinkWindows.h"
#include "MainFrame.h"
#include "MessageBoxService.h"
#include "PrefsDialog.h"
#include "PrintCommands.h"
#include "PrintHeaderStore.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "TestResultsDialog.h"
#include "View.h"
#include "WaitCursorScope.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace tesselapp {

CTesselApp *g_instance = nullptr;

// Longest port path kept: a device path, not the old 7-character "COMn".
constexpr size_t kPortBuffer = 4096;
constexpr size_t kLanguageBuffer = 40;

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

} // namespace tesselapp

CTesselApp::CTesselApp()
    : m_commands([this] { return IsLinkBusy(); })
{
    tesselapp::g_instance = this;
    SetTheApp(this);
    m_commands.SetLinkGuard([this](bool begin) {
        if (begin)
            m_busyScopes.push_back(std::make_unique<CLinkBusyScope>());
        else if (!m_busyScopes.empty())
            m_busyScopes.pop_back();
        if (m_pFrame)
            m_pFrame->UpdateCommandUI();
    });
}

bool CTesselApp::IsLinkBusy() const
{
    // A port open outside any command (a trial measurement, the start-up
    // identification) holds the line as much as a command does.
    return m_bLinkBusy || SerialOpenPorts() != nullptr || LinkWaitsRunning() > 0;
}

CTesselApp::~CTesselApp()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // The printing and the link's windows go before the window they use.
    m_pPrint.reset();
    m_pLinkWindows.reset();
    m_pPlacement.reset();
    m_pFrame.reset();
    if (m_pFileFolders)
        CService<IFileFolders>::Install(m_pPreviousFileFolders);
    m_pFileFolders.reset();
    m_pDocument.reset();
    if (m_pMessages)
        SetMessageService(m_pPreviousMessages);
    SetTheApp(nullptr);
    tesselapp::g_instance = nullptr;
}

CTesselApp *CTesselApp::Instance()
{
    return tesselapp::g_instance;
}

// ---------------------------------------------------------------------------
// Start-up

bool CTesselApp::InitInstance(const QStringList &arguments)
{
    // Message boxes: a service installed before us (a test's) stays, and a
    // start without a user writes them to the error stream.
    if (m_bInteractive) {
        auto service = std::make_unique<CMessageBoxService>();
        IMessageService *previous = SetMessageService(service.get());
        if (previous) {
            SetMessageService(previous);
        } else {
            m_pPreviousMessages = previous;
            m_pMessages = std::move(service);
        }
    }
    readRecentFiles();

    // The program folder: packs, test-type lists, the seed settings and the
    // help pages are found there, and never by a bare name in the current folder.
    if (m_strAppDir.empty())
        m_strAppDir = dialogtext::toPath(QCoreApplication::applicationDirPath());
    if (m_strAppDir.empty() || m_strAppDir.back() != '/')
        m_strAppDir += '/';
    m_strLanguagesPath = m_strAppDir + "Languages";

    // The settings file.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    std::filesystem::path folder;
    if (!data.isEmpty()) {
        folder
            = std::filesystem::path(dialogtext::toPath(data)) / "Tarquen Instruments" / "KM Tessel";
        m_strIniPath = (folder / "Tessel.ini").string();
    }

    // Help and wrong switches end here, in the user's language, before
    // anything opens or is written.
    if (!readSwitchesOrEnd(arguments))
        return false;
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
    }

    readLanguage();
    loadLanguagePack();

    // The empty program in the main window.
    m_pDocument = std::make_unique<Document>();
    m_pFileFolders = std::make_unique<CAppFileFolders>(*m_pDocument);
    m_pPreviousFileFolders = CService<IFileFolders>::Install(m_pFileFolders.get());
    m_pFrame = std::make_unique<CMainFrame>(*this, *m_pDocument);
    m_pPlacement = std::make_unique<CWindowPlacement>(m_pFrame.get());
    // The document's dialogs open over the main window.
    m_pDocumentDialogs = std::make_unique<CAppDocumentDialogs>(m_pFrame.get());
    m_pDocument->SetDialogs(m_pDocumentDialogs.get());
    m_pDocument->SetViews(m_pFrame.get());
    m_pLinkWindows = std::make_unique<CLinkWindows>(m_pFrame.get());
    CMainFrame *frame = m_pFrame.get();
    m_pLinkWindows->Conversation().SetProgramEnd([frame](QObject *receiver, const QEvent &event) {
        return frame->AsksToClose(receiver, event);
    });
    m_pLinkWindows->Dialogs().SetResultsWindow(
        [frame](TesselLink &link, const std::string &partName) {
            ShowTestResults(link, partName, frame);
        });
    m_pPrint = std::make_unique<CPrintCommands>(m_pFrame->GetView());
    m_pDocument->OnNewDocument();
    m_pDocument->SetModifiedFlag(false);
    WireCommands(*this, *m_pFrame, m_pFrame->GetView());
    // The conversation's rule holds a quit from the first command on.
    CConversationGate::Install();
    qApp->installEventFilter(this);
    m_pFrame->GetView().OnInitialUpdate();
    m_pFrame->UpdateFrameTitle();
    m_pFrame->ShowFrame();

    // The header is read first, so that a program printed by the print
    // switch carries it too.
    m_szPrintHeader = CPrintHeaderStore(kOrganisation).Read();
    if (!processCommandLine(arguments))
        return false;

    m_strHelpDir = m_strAppDir + "Help/" + m_strLanguage + "/";

    m_bLinkBusy = false;
    m_strComPort = profile::GetString(
        m_strIniPath, kSerialSection, kPortKey, "COM1", tesselapp::kPortBuffer);
    m_bMeasureCompensation
        = profile::GetInt(m_strIniPath, kPreferencesSection, kCompensationKey, 1) != 0;
    m_bPortRead = true;

    CLinkCommands::IdentifyInstrument([this] { m_pFrame->UpdateCommandUI(); });

    m_bInitialised = true;
    m_pFrame->UpdateAllViews();
    m_pFrame->update();
    return true;
}

std::string CTesselApp::storedLanguage() const
{
    return profile::GetString(
        m_strIniPath, kLanguageSection, kLanguageKey, std::string(), tesselapp::kLanguageBuffer);
}

void CTesselApp::readLanguage()
{
    m_strLanguage = storedLanguage();
    m_bLanguageRead = true;
    if (m_strLanguage.empty() && !m_strIniPath.empty()) {
        // First start: the seed settings beside the program, never over a
        // file that exists. The seed's language counts from the next start,
        // so shut-down leaves it as the seed has it.
        std::error_code error;
        if (std::filesystem::copy_file(m_strAppDir + "Tessel.ini",
                                       m_strIniPath,
                                       std::filesystem::copy_options::skip_existing,
                                       error))
            m_bLanguageRead = false;
    }
    m_strLanguage = languageNamed(m_strLanguage);
}

std::string CTesselApp::languageNamed(const std::string &stored)
{
    if (tesselapp::contains(stored, "English"))
        return "English";
    if (tesselapp::contains(stored, "German"))
        return "German";
    if (tesselapp::contains(stored, "Italian"))
        return "Italian";
    return "English";
}

void CTesselApp::loadLanguagePack()
{
    // A pack that cannot be read leaves the English one, so that the program
    // still speaks.
    CLanguagePack &pack = CLanguagePack::Current();
    std::string language = m_strLanguage;
    if (!pack.LoadFromFolder(m_strLanguagesPath, language)) {
        language = "English";
        pack.LoadFromFolder(m_strLanguagesPath, language);
    }
    loadQtTranslations(language);
}

void CTesselApp::loadQtTranslations(const std::string &language)
{
    // Installed before the main window's pack translator, which is asked
    // first; English is Qt's own.
    m_pQtTranslations.reset();
    const std::string code = CLanguagePack::Code(language);
    if (code.empty() || code == "en")
        return;
    auto translations = std::make_unique<QTranslator>();
    // Without Qt's translations installed, its windows stay in English.
    if (!translations->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translations.get());
    m_pQtTranslations = std::move(translations);
}

bool CTesselApp::readSwitchesOrEnd(const QStringList &arguments)
{
    std::string problem;
    const Switches switches = ReadSwitches(arguments, problem);
    if (switches == Switches::Run)
        return true;
    // The language as stored; a first start's seed is not copied for this.
    m_strLanguage = languageNamed(storedLanguage());
    loadLanguagePack();
    // Again, for the problem in that language.
    ReadSwitches(arguments, problem);
    // Pack texts and the switch as read are 8-bit; a terminal reads UTF-8.
    const std::string usage = codepage::ansiToUtf8(LoadString(IDS_USAGE));
    problem = codepage::ansiToUtf8(problem);
    if (switches == Switches::Help) {
        std::fprintf(stdout, "%s\n", usage.c_str());
        m_nCommandLineExit = 0;
    } else {
        std::fprintf(stderr, "%s\n\n%s\n", problem.c_str(), usage.c_str());
        m_nCommandLineExit = 2;
    }
    return false;
}

CTesselApp::Switches CTesselApp::ReadSwitches(const QStringList &arguments, std::string &problem)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break; // what follows are file names, whatever they begin with
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return Switches::Help;
        if (argument == QLatin1String("/p") || argument == QLatin1String("-p")
            || argument == QLatin1String("--print")) {
            if (i + 1 >= arguments.size()) {
                problem = MessageText(IDS_OPTION_NEEDS_FILE, dialogtext::toAnsi(argument));
                return Switches::Wrong;
            }
            ++i;
            continue;
        }
        if (argument == QLatin1String("--quit-after-start"))
            continue;
        if (argument.startsWith(QLatin1Char('-'))) {
            problem = MessageText(IDS_UNKNOWN_OPTION, dialogtext::toAnsi(argument));
            return Switches::Wrong;
        }
    }
    return Switches::Run;
}

bool CTesselApp::processCommandLine(const QStringList &arguments)
{
    // The switch reader expects the program's name in front.
    const std::string printFile
        = CPrintCommands::PrintSwitchFile(QStringList{QString()} + arguments);
    QString file = dialogtext::fromPath(printFile);
    for (qsizetype i = 0; file.isEmpty() && i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) {
            if (i + 1 < arguments.size())
                file = arguments[i + 1];
            break;
        }
        if (!arguments[i].startsWith(QLatin1Char('-')) && arguments[i] != QLatin1String("/p"))
            file = arguments[i];
    }
    if (file.isEmpty())
        return true;
    // A relative name means the folder the program was started in.
    const std::string path = std::filesystem::absolute(dialogtext::toPath(file)).string();
    if (!OpenDocumentFile(path))
        return false;
    if (printFile.empty())
        return true;
    // Printed once, without a dialog; then the program ends.
    if (m_setUpPrinter)
        m_setUpPrinter(m_pPrint->Printer());
    View &view = m_pFrame->GetView();
    view.SetPrintHeader(m_szPrintHeader);
    m_bPrintedBySwitch = m_pPrint->OnFilePrintDirect(*m_pDocument);
    return false;
}

// ---------------------------------------------------------------------------
// Shut-down

int CTesselApp::ExitInstance()
{
    // Only what start-up read goes back: a start-up that ended early must not
    // write empty values over the user's port and preference.
    if (m_bPortRead)
        writePortAndPreference();
    if (m_bLanguageRead)
        profile::WriteString(m_strIniPath, kLanguageSection, kLanguageKey, m_strLanguage);
    writeRecentFiles();
    return 0;
}

void CTesselApp::SaveChosenSettings()
{
    // A window can take a choice only once start-up has read these.
    if (m_bPortRead)
        writePortAndPreference();
}

void CTesselApp::writePortAndPreference() const
{
    profile::WriteString(m_strIniPath, kSerialSection, kPortKey, m_strComPort);
    profile::WriteString(m_strIniPath,
                         kPreferencesSection,
                         kCompensationKey,
                         std::to_string(m_bMeasureCompensation ? 1u : 0u));
}

// ---------------------------------------------------------------------------
// Recent files

void CTesselApp::readRecentFiles()
{
    QSettings store(kOrganisation, kProfileApplication);
    store.beginGroup(QStringLiteral("Recent File List"));
    m_arRecentFiles.clear();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = store.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_arRecentFiles.push_back(dialogtext::toPath(file));
    }
}

void CTesselApp::writeRecentFiles() const
{
    QSettings store(kOrganisation, kProfileApplication);
    store.beginGroup(QStringLiteral("Recent File List"));
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const size_t n = static_cast<size_t>(i - 1);
        const QString key = QStringLiteral("File%1").arg(i);
        if (n < m_arRecentFiles.size())
            store.setValue(key, dialogtext::fromPath(m_arRecentFiles[n]));
        else
            store.remove(key);
    }
}

void CTesselApp::AddToRecentFileList(const std::string &path)
{
    std::erase(m_arRecentFiles, path);
    m_arRecentFiles.insert(m_arRecentFiles.begin(), path);
    if (m_arRecentFiles.size() > size_t(kRecentFileCount))
        m_arRecentFiles.resize(kRecentFileCount);
    if (m_pFrame)
        m_pFrame->UpdateRecentFiles();
}

// ---------------------------------------------------------------------------
// Documents

bool CTesselApp::OpenDocumentFile(const std::string &path)
{
    Document &doc = *m_pDocument;
    if (!doc.SaveModified())
        return false;
    std::error_code error;
    const bool wasEmpty = std::filesystem::is_regular_file(path, error)
                          && std::filesystem::file_size(path, error) == 0;
    bool opened = false;
    {
        const CWaitCursorScope wait;
        opened = doc.OnOpenDocument(path);
    }
    if (!opened) {
        // The reader reports what it could not read; an empty file it does not.
        if (wasEmpty)
            ShowMessage(IDS_FILE_EMPTY, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(path));
        // The old program is gone: an empty one in its place.
        doc.OnNewDocument();
        doc.SetModifiedFlag(false);
        m_pFrame->UpdateFrameTitle();
        doc.UpdateAllViews();
        return false;
    }
    doc.SetPathName(path);
    doc.SetModifiedFlag(false);
    AddToRecentFileList(path);
    m_pFrame->UpdateFrameTitle();
    doc.UpdateAllViews();
    return true;
}

void CTesselApp::OnFileNew()
{
    Document &doc = *m_pDocument;
    if (!doc.SaveModified())
        return;
    doc.OnNewDocument();
    doc.SetPathName(std::string());
    doc.SetTitle(LoadString(IDS_UNTITLED));
    doc.SetModifiedFlag(false);
    m_pFrame->UpdateFrameTitle();
    doc.UpdateAllViews();
}

void CTesselApp::OnFileOpen()
{
    std::string path;
    if (m_promptOpenFileName) {
        path = m_promptOpenFileName();
    } else {
        // In the open program's folder, else the last one a file was chosen in.
        path = filechoosers::ChooseOpenFile(
            m_pFrame.get(), QString(), QString(), dialogtext::packText(IDS_FILTER_KMP));
    }
    if (path.empty())
        return;
    OpenDocumentFile(path);
}

// ---------------------------------------------------------------------------
// Small dialogs

int CTesselApp::runDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

void CTesselApp::OnAppAbout()
{
    CAboutDlg dialog;
    runDialog(dialog);
}

void CTesselApp::OnPrintHeader()
{
    const CPrintHeaderStore store(kOrganisation);
    CHeaderDlg dialog(store.Read());
    // Only a header that was stored is printed.
    if (runDialog(dialog) == QDialog::Accepted && store.Write(dialog.m_strHeader))
        m_szPrintHeader = dialog.m_strHeader;
}

void CTesselApp::OnLanguage()
{
    CLanguageDialog dialog(CLanguageDialog::IndexOf(m_strLanguage));
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    m_strLanguage = CLanguageDialog::LanguageAt(dialog.m_nSelected);
    profile::WriteString(m_strIniPath, kLanguageSection, kLanguageKey, m_strLanguage);
    ShowMessage(IDS_LANGUAGE_NEXT_START, MsgIcon::Information);
}

void CTesselApp::OnPreferences()
{
    CPrefsDialog dialog(m_bMeasureCompensation);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    m_bMeasureCompensation = dialog.m_bMeasureCompensation;
    SaveChosenSettings();
}

// ---------------------------------------------------------------------------
// Help

std::string CTesselApp::HelpPageOf(const QWidget *widget) const
{
    // A parameter window that measures on trial: its conversation's boxes
    // are its own, whatever window they stand over.
    const std::string measuring = CHelpContext::ScopeStep();
    const std::vector<CHelpContext::Named> chain = CHelpContext::Chain(widget);
    for (auto named = chain.begin(); named != chain.end(); ++named) {
        if (!named->keyword.empty())
            return CHelpPages::StepPage(named->keyword);
        if (named->context != 0)
            return CHelpPageTable::PageFor(named->context);
        // A message over a parameter window is its trial measurement's.
        const bool trial = !measuring.empty()
                           || std::any_of(std::next(named), chain.end(), [](const auto &under) {
                                  return !under.keyword.empty();
                              });
        if (std::string page = CHelpPageTable::PageForMessage(named->message, trial); !page.empty())
            return page;
    }
    if (!measuring.empty())
        return CHelpPages::StepPage(measuring);
    if (const int command = CHelpContext::ScopeContext())
        return CHelpPageTable::PageFor(command);
    // The main window's own bars: the page of the pane it shows.
    const bool program = m_pFrame && m_pFrame->GetView().m_nPane == View::kProgramPane;
    return CHelpPageTable::PageFor(program ? ID_SHOW_PROGRAM_PANE : ID_SHOW_SCHEMATIC_PANE);
}

void CTesselApp::WinHelp(int context)
{
    OpenHelpPage(CHelpPageTable::PageFor(context));
}

void CTesselApp::OpenHelpPage(const std::string &page)
{
    const QUrl url = CHelpBrowser::PageUrl(m_strHelpDir, m_strAppDir + "Help/English/", page);
    if (!m_pHelpBrowser)
        m_pHelpBrowser = std::make_unique<CHelpBrowser>();
    if (m_openUrl) {
        if (!m_openUrl(url))
            m_pHelpBrowser->TellNotOpened(url);
        return;
    }
    m_pHelpBrowser->Open(url);
}

// ---------------------------------------------------------------------------
// Keys

namespace tesselapp {
// F1 alone: Shift+F1 is the context help of the focused control.
bool isHelpKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace tesselapp

bool CTesselApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && tesselapp::isHelpKey(*static_cast<QKeyEvent *>(event))) {
        // F1 opens the page of the window it is pressed in, modal dialogs
        // included, which the main window's shortcut never reaches. The
        // results window stands over an open port, so the busy rule cannot
        // decide: the conversation's rule does.
        if (!CConversationGate::Refuses(watched, *event, CConversationGate::Input::OpensWindow))
            OpenHelpPage(HelpPageOf(static_cast<QWidget *>(watched)));
        return true;
    }
    // Delete and Enter pressed in the program pane's lists (and Enter in its
    // test chooser) belong to the view, whatever control has the focus.
    if (event->type() == QEvent::KeyPress && m_pFrame && watched->isWidgetType()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        View &view = m_pFrame->GetView();
        if ((key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter)
            && view.TakesKeyFrom(static_cast<QWidget *>(watched), key)) {
            if (!CConversationGate::Refuses(watched, *event))
                view.OnKeyDown(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
