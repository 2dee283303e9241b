#pragma once

#include "AppContext.h"
#include "CommandTable.h"
#include "PrintHeaderStore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAppFileFolders;
class CHelpBrowser;
class CLinkWindows;
class CMainFrame;
class CPrintCommands;
class CWindowPlacement;
class Document;
class IDocumentDialogs;
class IFileFolders;
class IMessageService;
class QPrinter;
class QTranslator;
class QUrl;
class QWidget;

// The application object: start-up, the settings it keeps, shut-down, the
// commands that belong to no document or view, the re-addressing of the
// Delete and Enter keys from the program pane's lists to the view, and F1 in
// every window, which opens that window's help page.
//
// main() owns the QApplication and one CTesselApp, which installs itself as
// the application context the model and the link read.
class CTesselApp : public QObject, public CAppContext
{
    Q_OBJECT

public:
    // The settings file's sections and keys.
    static constexpr const char *kLanguageSection = "Language";
    static constexpr const char *kLanguageKey = "Dll";
    static constexpr const char *kSerialSection = "Serial Communications";
    static constexpr const char *kPortKey = "COM Port";
    static constexpr const char *kPreferencesSection = "Preferences";
    static constexpr const char *kCompensationKey = "Measure Compensation";
    // Organisation and applications of the stores kept through QSettings.
    static constexpr const char *kOrganisation = "Tarquen Instruments";
    static constexpr const char *kProfileApplication = "Tessel";
    static constexpr const char *kPrintHeaderApplication = CPrintHeaderStore::kApplication;
    static constexpr const char *kPrintHeaderKey = CPrintHeaderStore::kKey;
    static constexpr size_t kMaxPrintHeader = kPrintHeaderLength;
    static constexpr int kRecentFileCount = 4;

    CTesselApp();
    ~CTesselApp() override;

    // The busy rule: a command that holds the link runs, a port is open or a
    // conversation waits.
    bool IsLinkBusy() const override;

    // What the command line asks for before anything opens.
    enum class Switches { Run, Help, Wrong };
    // Reads the switches of `arguments` (without the program name); for
    // Wrong, `problem` says what is wrong.
    static Switches ReadSwitches(const QStringList &arguments, std::string &problem);

    static CTesselApp *Instance();

    // Start-up: settings, language, the empty program in the main window,
    // the command line (`arguments` without the program name), the print
    // header, the port and the identification of the instrument. False when
    // the program is to end (a file on the command line did not open, or it
    // was printed).
    bool InitInstance(const QStringList &arguments);
    // Shut-down: writes back the settings that start-up read.
    int ExitInstance();
    // The port and the compensation preference into the settings file, as
    // shut-down writes them.
    void SaveChosenSettings() override;

    // Settings other parts read and write.
    std::string m_strAppDir;                  // the program's folder, ending in "/"
    std::string m_szPrintHeader;              // at most kMaxPrintHeader characters
    std::string m_strLanguage;                // "English", "German" or "Italian"
    std::string m_strHelpDir;                 // the help pages of the language, ending in "/"
    std::vector<std::string> m_arRecentFiles; // newest first, at most kRecentFileCount
    // True when start-up ended because the print switch printed the program.
    bool m_bPrintedBySwitch = false;
    // The exit code when start-up ended at the command line before anything
    // opened (0 after the usage, 2 for a wrong switch); -1 otherwise.
    int m_nCommandLineExit = -1;
    // False for a start that nobody watches (--quit-after-start): messages
    // go to the error stream instead of waiting in a window.
    bool m_bInteractive = true;

    CMainFrame *MainFrame() const { return m_pFrame.get(); }
    Document *GetDocument() const { return m_pDocument.get(); }
    CCommandTable &Commands() { return m_commands; }
    // The print commands, printing through the main window's view.
    CPrintCommands &PrintCommands() const { return *m_pPrint; }

    // Opens `path` into the document (the save question first); false when
    // it was not opened. The usual title; the file joins the recent files.
    bool OpenDocumentFile(const std::string &path);
    void AddToRecentFileList(const std::string &path);

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    void OnPrintHeader();
    void OnLanguage();
    void OnPreferences();
    // Opens the help page of `context` (0: the index).
    void WinHelp(int context);
    // Opens `page` ("name.html" or "name.html#section") of the language's
    // help folder; where no browser opens it, says so and names the file.
    void OpenHelpPage(const std::string &page);
    // The page F1 opens in `widget`: that of its window or of the nearest
    // window below it that names one (see CHelpContext; a message as a
    // trial measurement explains it when a parameter window lies below or
    // measures), else that of the parameter window that measures, else that
    // of the command that runs, else that of the pane the main window shows
    // (CHelpPageTable).
    std::string HelpPageOf(const QWidget *widget) const;

    // What the commands ask of the outside world, replaceable by tests:
    // the open dialog (full path; empty on Cancel) and the opening of a help
    // page (false when no browser opened it).
    std::function<std::string()> m_promptOpenFileName;
    std::function<bool(const QUrl &)> m_openUrl;
    // Runs a dialog modally; tests answer it in place of a user.
    std::function<int(class QDialog &)> m_runDialog;
    // Sets up the printer that the print switch prints on (tests print to a
    // file); unset, the printer's defaults.
    std::function<void(QPrinter &)> m_setUpPrinter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // False, with the usage or the problem printed, when start-up is to end here.
    bool readSwitchesOrEnd(const QStringList &arguments);
    bool processCommandLine(const QStringList &arguments);
    std::string storedLanguage() const;
    // The language a stored name chooses: English, German or Italian.
    static std::string languageNamed(const std::string &stored);
    void readLanguage();
    void loadLanguagePack();
    // Qt's own windows (print, page setup, file choosers, standard buttons)
    // in `language`, from Qt's translations.
    void loadQtTranslations(const std::string &language);
    void readRecentFiles();
    void writeRecentFiles() const;
    void writePortAndPreference() const;
    int runDialog(QDialog &dialog);

    CCommandTable m_commands;
    // The busy state of each command that holds the link, innermost last.
    std::vector<std::unique_ptr<CLinkBusyScope>> m_busyScopes;
    std::unique_ptr<IMessageService> m_pMessages;
    IMessageService *m_pPreviousMessages = nullptr;
    std::unique_ptr<IDocumentDialogs> m_pDocumentDialogs;
    std::unique_ptr<Document> m_pDocument;
    // Where the file windows start: the open program's folder, else the last.
    std::unique_ptr<CAppFileFolders> m_pFileFolders;
    IFileFolders *m_pPreviousFileFolders = nullptr;
    std::unique_ptr<CMainFrame> m_pFrame;
    // Every window on the screen and above the window it belongs to.
    std::unique_ptr<CWindowPlacement> m_pPlacement;
    // What the link shows and the printing, both beside the main window.
    std::unique_ptr<CLinkWindows> m_pLinkWindows;
    std::unique_ptr<CPrintCommands> m_pPrint;
    std::unique_ptr<CHelpBrowser> m_pHelpBrowser;
    std::unique_ptr<QTranslator> m_pQtTranslations;
    // What start-up has read, and so what shut-down may write back.
    bool m_bLanguageRead = false;
    bool m_bPortRead = false;
    bool m_bInitialised = false;
};
