// F1 in every window opens that window's help page in the chosen language,
// and the page names the window's fields as the window labels them.

#include "AboutDlg.h"
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "ConfigureDialog.h"
#include "ControlHelp.h"
#include "ConversationGate.h"
#include "DialogFactory.h"
#include "DialogText.h"
#include "Document.h"
#include "ExternalSourceConflict.h"
#include "ExternalSources.h"
#include "GetServerPasswordDialog.h"
#include "HeaderDlg.h"
#include "HelpContext.h"
#include "HelpFormat.h"
#include "HelpPageTable.h"
#include "HelpPages.h"
#include "KMSeriesSim.h"
#include "KeyboardUser.h"
#include "LanguageDialog.h"
#include "LanguageRows.h"
#include "MessageBoxService.h"
#include "MessageBoxText.h"
#include "PartNameDialog.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "SchematicEditDialog.h"
#include "SchematicPane.h"
#include "ScopedService.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TerminalEntryDialog.h"
#include "TesselLink.h"
#include "TestDialog.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "TrialRunner.h"
#include "View.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <vector>

using apptest::Sandbox;

namespace helpkeytest {

// The application started in a language, with the help pages it opens
// recorded in place of a browser.
struct Started
{
    explicit Started(const QString &language,
                     const std::string &port = "/nonexistent/ttyTESSEL",
                     const QStringList &arguments = {})
        : language(language)
    {
        start(port, arguments);
    }
    // On `sim`'s port, its answers timed by the test's clock from the start:
    // the identity asked as the program starts takes no time on the clock
    // however slowly the machine runs.
    Started(const QString &language, const CKMSeriesSim &sim)
        : language(language)
        , watched(&sim)
    {
        box.clock.Watch(sim);
        start(sim.SlavePath(), {});
    }
    ~Started()
    {
        if (watched)
            box.clock.Unwatch(*watched);
        testenv::LoadEnglish();
    }
    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }

    QString language;
    const CKMSeriesSim *watched = nullptr;
    Sandbox box;
    QList<QUrl> opened;

private:
    void start(const std::string &port, const QStringList &arguments)
    {
        box.WriteSettings(language.toStdString(), port);
        box.messages.Plan({IDOK});
        box.Start(arguments);
        box.messages.Clear();
        box.App().m_openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
    }
};

// The labels of `window`'s fields as it shows them, as a help page writes them.
QStringList fieldLabels(const QWidget &window)
{
    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() && !label->text().trimmed().isEmpty())
            labels << QString::fromStdString(
                helpformat::Escape(helpformat::LabelText(label->text().toStdString())));
    }
    return labels;
}

// Checks that the one page opened is `page` (with `section`) of the
// language's help folder, that the page has that section, and that it names
// every field of `window` as the window labels it (`ownLabels`: the window
// is ours, not the desktop's file chooser).
void checkOpened(Started &s,
                 const QWidget &window,
                 std::string_view page,
                 const QString &section,
                 bool ownLabels = true)
{
    const QString what = window.windowTitle() + QStringLiteral(" (") + s.language + ')';
    QVERIFY2(s.opened.size() == 1, qPrintable(what));
    const QUrl url = s.opened.takeFirst();
    const QFileInfo file(url.toLocalFile());
    QVERIFY2(file.exists(), qPrintable(what));
    QCOMPARE(file.fileName(), QString::fromLatin1(page.data(), qsizetype(page.size())));
    QCOMPARE(file.dir().dirName(), s.language);
    QCOMPARE(url.fragment(), section);
    const QString html = QString::fromStdString(apptest::readFile(file.filePath().toStdString()));
    if (!section.isEmpty())
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(section)), qPrintable(what));
    QStringList missing;
    for (const QString &label : ownLabels ? fieldLabels(window) : QStringList()) {
        if (!html.contains(label))
            missing << label;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(what + QStringLiteral(": ") + missing.join(" | ")));
}

// Shows `window` as a modal window does, presses F1 in it and checks the page.
void pressF1(Started &s, QWidget &window, std::string_view page, const QString &section = {})
{
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    s.opened.clear();
    QTest::keyClick(&window, Qt::Key_F1);
    checkOpened(s, window, page, section);
    window.hide();
}

// Presses F1 where the focus is in `window`, a window that is not ours,
// and checks the page.
void pressF1InQtWindow(Started &s, QDialog &window, std::string_view page, const QString &section)
{
    s.opened.clear();
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
    checkOpened(s, window, page, section, false);
}

// The next modal window: F1 in it opens `page`; then it is closed. Its class
// goes to `shown`.
void whenModalPressF1(Started &s,
                      QString &shown,
                      std::string_view page,
                      const QString &section = {})
{
    apptest::WhenModal([&s, &shown, page, section](QDialog &dialog) {
        shown = QString::fromLatin1(dialog.metaObject()->className());
        pressF1InQtWindow(s, dialog, page, section);
        dialog.reject();
    });
}

// The next message box: its text goes to `told` and its picture, in the
// started language, to `picture`; F1 in it opens `page` at `section`; then
// it is closed.
void whenBoxPressF1(Started &s,
                    QStringList &told,
                    const char *picture,
                    std::string_view page,
                    const QString &section)
{
    apptest::WhenModal([&s, &told, picture, page, section](QDialog &box) {
        if (auto *message = qobject_cast<QMessageBox *>(&box))
            told << apptest::BoxText(*message);
        apptest::SaveScreenshot(
            box,
            QStringLiteral("%1-%2").arg(QLatin1String(picture), apptest::LanguageCode(s.language)));
        pressF1InQtWindow(s, box, page, section);
        box.reject();
    });
}

// The window of an R step (or of `line`'s step) added to the program, open
// for a trial measurement; null when it does not open.
std::unique_ptr<CTestDialog> openTrialWindow(
    Started &s, const std::string &line = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********")
{
    const std::string keyword = line.substr(0, line.find(','));
    if (!s.doc().m_TestContainer.AddTestFromLine(keyword, line, 0))
        return nullptr;
    std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword, &s.frame());
    if (!dialog || !dialog->Open(&s.doc(), s.doc().m_TestContainer.GetTest(0, 0)))
        return nullptr;
    return dialog;
}

// The program's own message boxes, in place of the scripted ones, for the
// life of the object.
struct RealMessageBoxes
{
    CMessageBoxService service;
    CScopedService<IMessageService> installed{service};
};

// The scripted messages, and a wait for the next one.
class AwaitedMessages : public ScriptedMessageService
{
public:
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        const int answer
            = ScriptedMessageService::ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
        QTestEventLoop::instance().exitLoop();
        return answer;
    }
    // True when a message was shown, or one came within `seconds`.
    bool Wait(int seconds)
    {
        if (Messages().empty())
            QTestEventLoop::instance().enterLoop(seconds);
        return !Messages().empty();
    }
};

// PATH names only a folder of the test's own for as long as it lives.
class OwnPath
{
public:
    OwnPath()
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~OwnPath() { qputenv("PATH", m_saved); }
    // A program `name` in the folder: a shell script running `body`.
    void Program(const QString &name, const QByteArray &body) const
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString Folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
};

// The program's source as the message scan reads it: comments gone, and
// every string or character literal emptied, so that neither can pass for
// a call.
std::string codeOnly(const std::string &text)
{
    std::string code;
    code.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            code += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (c == '"' || c == '\'') {
            code += c;
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            code += c;
        } else {
            code += c;
        }
    }
    return code;
}

// The first argument of the call whose parenthesis opens before `from`,
// with its white space made single blanks.
std::string firstArgument(const std::string &code, size_t from)
{
    std::string argument;
    int depth = 0;
    for (size_t i = from; i < code.size(); ++i) {
        const char c = code[i];
        if ((c == ',' || c == ')') && depth == 0)
            break;
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        if (c == ')' || c == ']' || c == '}')
            --depth;
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!argument.empty() && argument.back() != ' ')
                argument += ' ';
        } else {
            argument += c;
        }
    }
    while (!argument.empty() && argument.back() == ' ')
        argument.pop_back();
    return argument;
}

// A message call of the program: the file (below src/) and the first
// argument, the message's number.
struct MessageCall
{
    std::string file;
    std::string argument;
};

// Every call of the message service in the program's source, but in the
// service itself.
std::vector<MessageCall> messageCalls(const std::filesystem::path &sources)
{
    static const std::regex call(
        R"(\b(ShowMessage|AskMessage)\s*\(|MessageService\(\)\s*\.\s*Show\w*\s*\()");
    std::vector<MessageCall> calls;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")
            || name.rfind("MessageService.", 0) == 0 || name.rfind("MessageBoxService.", 0) == 0)
            continue;
        const std::string code = codeOnly(apptest::readFile(entry.path().string()));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call);
             it != std::sregex_iterator();
             ++it) {
            const size_t open = size_t(it->position() + it->length());
            calls.push_back({std::filesystem::relative(entry.path(), sources).generic_string(),
                             firstArgument(code, open)});
        }
    }
    return calls;
}

// The number of every text constant: those of the ids header, and any a
// source file names for itself.
std::map<std::string, int> textNumbers(const std::filesystem::path &sources)
{
    static const std::regex constant(R"(constexpr\s+int\s+(IDS_\w+)\s*=\s*(\w+)\s*;)");
    std::map<std::string, int> numbers;
    const auto read = [&](const std::string &path) {
        const std::string code = codeOnly(apptest::readFile(path));
        for (auto it = std::sregex_iterator(code.begin(), code.end(), constant);
             it != std::sregex_iterator();
             ++it) {
            const std::string value = (*it)[2];
            if (std::isdigit(static_cast<unsigned char>(value[0])))
                numbers[(*it)[1]] = std::stoi(value);
            else if (numbers.count(value))
                numbers[(*it)[1]] = numbers[value];
        }
    };
    read((sources / "platform" / "StringIds.h").string());
    for (const auto &entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.is_regular_file() && entry.path().filename() != "StringIds.h"
            && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            read(entry.path().string());
    }
    return numbers;
}

// The calls of the message service that pass a number they got elsewhere,
// with the messages each can show. Where the window that shows them names
// its own page, which F1 opens, the messages are not listed: the parameter
// windows' checks, the program pane's, the external-source window's, the
// winding terminals', and the firmware commands' outcomes.
struct PassedOn
{
    const char *file;
    const char *argument;
    std::vector<int> messages;
};
const PassedOn kPassedOn[] = {
    {"app/options/ExternalSources.cpp", "refused", {}},
    {"app/options/ExternalSources.cpp", "pending", {}},
    {"app/programpane/ProgramEditDialog.cpp", "id", {}},
    {"schematic/TerminalEntryDialog.cpp", "failure", {}},
    {"dialogs/TesselCommonDialog.cpp", "messageId", {}},
    {"dialogs/TestDialog.cpp", "messageId", {}},
    {"dialogs/R2Dialog.cpp", "rule.message", {}},
    // A trial's compensation: the command's questions, and its failures
    // or the answer that arrived damaged.
    {"dialogs/TrialRunner.cpp",
     "questionId",
     {IDS_DLG_ASK_SHORT_COMPENSATION, IDS_DLG_ASK_OPEN_COMPENSATION}},
    {"dialogs/TrialRunner.cpp",
     "failed",
     {IDS_COMPENSATION_ANSWER_DAMAGED,
      IDS_DLG_SHORT_COMPENSATION_FAILED,
      IDS_DLG_OPEN_COMPENSATION_FAILED}},
    // The instrument's refusal of a trial, by its error number.
    {"dialogs/TrialRunner.cpp",
     "message",
     {IDS_DLG_INSTRUMENT_ERROR_1,
      IDS_DLG_INSTRUMENT_ERROR_2,
      IDS_DLG_INSTRUMENT_ERROR_3,
      IDS_DLG_INSTRUMENT_ERROR_4,
      IDS_DLG_INSTRUMENT_ERROR_5}},
    // The instrument's status after a trial: it could not measure the part,
    // or stopped; or its question whether to measure again at a level it
    // chooses.
    {"dialogs/TrialRunner.cpp",
     "action.messageId",
     {IDS_DLG_MEASURE_ABORTED,
      IDS_DLG_MEASURE_ABORTED_2,
      IDS_DLG_MEASURE_REJECTED,
      IDS_DLG_BIAS_REJECTED,
      IDS_DLG_ASK_AUTO_LEVEL}},
    {"app/firmware/FirmwareCommands.cpp", "result", {}},
    // Why a port did not open.
    {"app/firmware/FirmwareCommands.cpp",
     "selfTest.OpenFailureMessage()",
     {IDS_PORT_NO_PERMISSION, IDS_PORT_IN_USE, IDS_PORT_MISSING, IDS_PORT_FAILED}},
    {"app/instrumentlink/CommsDialog.cpp",
     "id",
     {IDS_PORT_NO_PERMISSION, IDS_PORT_IN_USE, IDS_PORT_MISSING, IDS_PORT_FAILED}},
    // The checks of the external-source tests, before saving and sending.
    {"document/Document.cpp",
     "m.save",
     {IDS_NO_SOURCE_BEFORE_SAVE,
      IDS_ALL_PINS_WIRED_BEFORE_SAVE,
      IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SAVE,
      IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SAVE}},
    {"document/Document.cpp",
     "m.download",
     {IDS_NO_SOURCE_BEFORE_SEND,
      IDS_ALL_PINS_WIRED_BEFORE_SEND,
      IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SEND,
      IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SEND}},
    {"document/DocumentInstrumentCommands.cpp",
     "failed",
     {IDS_SHORT_COMPENSATION_FAILED, IDS_OPEN_COMPENSATION_FAILED}},
    // A port lost in a send or a fetch, told once with what it means.
    {"document/DocumentInstrumentCommands.cpp",
     "message",
     {IDS_SEND_LOST_NOT_SENT,
      IDS_SERVER_SEND_LOST_NOT_SENT,
      IDS_FETCH_LOST,
      IDS_SERVER_FETCH_LOST}},
};

// The messages that open no page of their own, on purpose: F1 in them
// opens the page of the window or the command that shows them.
const int kLeftOut[] = {
    // Outcomes and notes that leave nothing to put right.
    IDS_PROGRAM_SENT_TO_INSTRUMENT,
    IDS_PROGRAM_SENT_TO_SERVER,
    IDS_NOTHING_TO_COMPENSATE,
    IDS_FIRMWARE_DONE,
    IDS_SELF_TEST_STARTING,
    IDS_SELF_TEST_PASSED,
    IDS_LANGUAGE_NEXT_START,
    IDS_PORT_OPENS,
    // Questions, answered where they are asked.
    IDS_SOURCE_ASK_DELETE,
    IDS_PASSWORD_ASK_EMPTY,
    IDS_ASK_TO_SAVE,
    IDS_RESP_ADD_TYPED_FREQUENCY,
    // The window that shows them is the page that answers them.
    IDS_PORT_NONE_CHOSEN,
    IDS_PASSWORD_TOO_LONG,
    IDS_PASSWORD_CHAR_NOT_ALLOWED,
    IDS_TERMINAL_BAD_CHARACTER,
    IDS_TERMINAL_INVISIBLE_CHARACTER,
    IDS_TERMINAL_OTHER_SIDE,
    IDS_TERMINAL_LEAVES_NONE_OWN,
    IDS_BAD_NAME_CHAR,
    IDS_LIST_FULL,
    IDS_RESULTS_PRINT_FAILED,
    IDS_RESULTS_SAVE_FAILED,
    IDS_SOURCE_NOT_STORED,
    // A parameter window's checks: the page of its step type.
    IDS_DLG_ENTER_NUMBER_BETWEEN,
    IDS_DLG_CHOOSE_TERMINAL_IN,
    IDS_DLG_FILL_TERMINAL_LIST,
    // The instrument silent before a firmware download or a compensation:
    // the command's page (a trial's opens a section of its own,
    // CHelpPageTable::TrialMessagePages).
    IDS_INSTRUMENT_SILENT,
    // The command's page answers them: sending, fetching, the program
    // server, compensating, running, printing.
    IDS_NOTHING_RECEIVED,
    IDS_FETCH_NOT_FOUND,
    IDS_RUN_NO_PROGRAM,
    IDS_PRINT_START_FAILED,
    // The firmware and self-test commands.
    IDS_FILE_UNREADABLE,
    IDS_BOOT_SILENT,
    IDS_ERASE_FAILED,
    IDS_RECORD_DAMAGED,
    IDS_NO_ANSWER,
    IDS_BAD_ANSWER,
    IDS_CANNOT_OPEN,
    IDS_FIRMWARE_FAILED,
    IDS_FIRMWARE_FILE_NAME,
    IDS_BOOT_FILE_UNREADABLE,
    IDS_FIRMWARE_NO_MODEL,
    IDS_BAD_REVISION,
    IDS_BAD_CUSTOMER,
    IDS_NO_APPLICATION,
    IDS_BAD_SERIAL,
    IDS_BOOT_FILE_DAMAGED,
    IDS_FIRMWARE_FILE_DAMAGED,
    IDS_NOT_READY,
    IDS_REPORT_NOT_CREATED,
    IDS_SELF_TEST_NOT_READ,
    IDS_SELF_TEST_NOT_PASSED,
    // Faults of the machine or the program that no page puts right: the
    // message itself says what happened and what was kept.
    IDS_LINK_TIMER_FAILED,
    IDS_TIMER_FAILED,
    IDS_WRITE_CHAR_ERROR,
    IDS_PRINT_NO_PICTURE_MEMORY,
    IDS_LINE_TOO_LONG,
    IDS_HELP_NOT_OPENED,
};

// The messages the calls of the message service in `file` (below src/) can
// show: those a call names, and those kPassedOn lists for a call that passes
// a number on.
std::set<int> messagesShownIn(const std::string &file)
{
    const std::filesystem::path sources = TESSEL_RESOURCES_DIR "/../src";
    const std::map<std::string, int> numbers = textNumbers(sources);
    static const std::regex named(R"(\bIDS_\w+)");
    std::set<int> shown;
    for (const MessageCall &call : messageCalls(sources)) {
        if (call.file != file)
            continue;
        for (auto it = std::sregex_iterator(call.argument.begin(), call.argument.end(), named);
             it != std::sregex_iterator();
             ++it) {
            if (const auto number = numbers.find(it->str()); number != numbers.end())
                shown.insert(number->second);
        }
    }
    for (const PassedOn &site : kPassedOn) {
        if (site.file == file)
            shown.insert(site.messages.begin(), site.messages.end());
    }
    return shown;
}

// Shows a parameter window as it stands during its trial measurement:
// active, so that the trial's boxes stand over it. (Not modal: the boxes'
// WhenModal actions would take the window for one of them.)
bool showAsInATrial(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 30000);
}

// The keys a help page states: the letter of each "Alt+X" it writes, in
// the order written, between `from` and the first `to` after it.
QStringList statedKeys(const QString &page, const QString &from, const QString &to)
{
    const QRegularExpression key(
        QStringLiteral("<kbd>%1\\+(\\w)</kbd>")
            .arg(QRegularExpression::escape(dialogtext::packText(IDS_KEY_ALT))));
    const qsizetype at = page.indexOf(from);
    if (at < 0)
        return {};
    const qsizetype end = page.indexOf(to, at + from.size());
    QStringList keys;
    for (auto it = key.globalMatch(page.mid(at, end < 0 ? -1 : end - at)); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

// The key a window's text takes, as the page writes it.
QString keyOf(const QString &text)
{
    return reach::AccessKey(text).toUpper();
}

// The question whether to compensate first, when it comes: Compensate.
void compensateWhenAsked()
{
    apptest::WhenModal([](QDialog &question) {
        if (auto *yes = question.findChild<QPushButton *>(
                CTemplateDialog::objectNameFor(CCompensateDialog::kCompensate)))
            yes->click();
        else
            question.reject();
    });
}

} // namespace helpkeytest

class HelpKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void languages_data() { testenv::AddLanguageRows(); }

    void everyParameterDialogOpensThePageOfItsStepType_data() { languages_data(); }
    void everyParameterDialogOpensThePageOfItsStepType()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword, &s.frame());
            std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
            QVERIFY(dialog && step);
            QVERIFY(dialog->Open(&s.doc(), step.get()));
            helpkeytest::pressF1(s, *dialog, CHelpPages::StepPage(keyword));
        }
    }

    // The page on using Tessel by keyboard states the keys the windows
    // take, in every language: each menu's, the list of test types', OK's
    // and Cancel's in a parameter window, and the keys that show the panes.
    void theKeyboardPageStatesTheKeysOfTheWindows_data() { languages_data(); }
    void theKeyboardPageStatesTheKeysOfTheWindows()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        const QString page = QString::fromStdString(
            apptest::readFile(QStringLiteral(TESSEL_HELP_BUILD_DIR "/%1/%2")
                                  .arg(language, QLatin1String(CHelpPages::kKeyboard.data()))
                                  .toStdString()));
        QVERIFY(page.contains(QStringLiteral("id=\"menus\"")));
        using helpkeytest::keyOf;
        using helpkeytest::statedKeys;
        // "Alt+F opens File, Alt+T Tests, ...": a key, then its menu.
        QStringList menus, titles;
        for (const QAction *action : s.frame().menuBar()->actions()) {
            menus << keyOf(action->text());
            titles << reach::PlainText(action->text());
        }
        QCOMPARE(menus.size(), 8);
        QCOMPARE(statedKeys(page, QStringLiteral("<h2 id=\"menus\">"), QStringLiteral("</p>")),
                 menus);
        for (const QString &title : titles)
            QVERIFY2(
                page.contains(
                    QStringLiteral("<span class=\"menu\">%1</span>").arg(title.toHtmlEscaped())),
                qPrintable(title));

        auto *pane = static_cast<CProgramEditDialog *>(s.frame().GetView().ProgramPane().widget());
        const QLabel *heading = nullptr;
        for (const QLabel *label : pane->findChildren<QLabel *>()) {
            if (label->buddy() == pane->Chooser())
                heading = label;
        }
        QVERIFY(heading);
        QCOMPARE(statedKeys(page, QStringLiteral("<p id=\"test-types\">"), QStringLiteral("</p>"))
                     .value(0),
                 keyOf(heading->text()));

        std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create("LS", &s.frame());
        std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject("LS");
        QVERIFY(dialog->Open(&s.doc(), step.get()));
        const auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("c1"));
        const auto *cancel = dialog->findChild<QAbstractButton *>(QStringLiteral("c2"));
        QVERIFY(ok && cancel);
        QCOMPARE(statedKeys(page, QStringLiteral("<li id=\"ok-cancel\">"), QStringLiteral("</li>")),
                 QStringList({keyOf(ok->text()), keyOf(cancel->text())}));

        // The keys that show each pane, as their commands take them.
        for (const auto &[id, section] :
             {std::pair{ID_SHOW_PROGRAM_PANE, QStringLiteral("<h2 id=\"listing\">")},
              std::pair{ID_SHOW_SCHEMATIC_PANE, QStringLiteral("<h2 id=\"schematic\">")}}) {
            const QAction *show = s.frame().Action(id);
            QVERIFY(show && !show->shortcut().isEmpty());
            const qsizetype at = page.indexOf(section);
            const QString kbd = QStringLiteral("<kbd>%1</kbd>")
                                    .arg(show->shortcut().toString(QKeySequence::NativeText));
            QVERIFY2(at >= 0 && page.indexOf(kbd, at) >= 0
                         && page.indexOf(kbd, at) < page.indexOf(QStringLiteral("<h2"), at + 1),
                     qPrintable(kbd));
        }
        // The schematic pane's keys for renaming and deleting, as the menu
        // shows them beside its commands.
        const QString schematic = QString::fromStdString(
            apptest::readFile(QStringLiteral(TESSEL_HELP_BUILD_DIR "/%1/%2")
                                  .arg(language, QLatin1String(CHelpPages::kSchematicPane.data()))
                                  .toStdString()));
        const qsizetype keys = schematic.indexOf(QStringLiteral("<h2 id=\"keys\">"));
        const QString section
            = schematic.mid(keys, schematic.indexOf(QStringLiteral("<h2"), keys + 1) - keys);
        for (const int id : {ID_EDIT_WINDING, ID_DELETE_WINDING}) {
            const QAction *command = s.frame().Action(id);
            QVERIFY(command && !command->shortcut().isEmpty());
            const QString item
                = QStringLiteral("<li>%1: ")
                      .arg(command->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
            QVERIFY2(keys >= 0 && section.contains(item), qPrintable(item));
        }
    }

    // The keyboard page's statements on where the keys are, pressed in the
    // program. A new, empty program starts with the schematic pane in front
    // and the keys in it, its hint naming the command that begins it (and
    // F2 there says why it renames nothing); F5 puts the keys in the empty
    // list of tests, where Ins opens the window of the type chosen and OK
    // adds the step with the keys on it. With a program of tests, in the
    // schematic pane Down selects an element and Enter opens the window of
    // its pins, the tests staying as they were; F5 and the keys move from
    // test to test, Enter opens its window, and the keys come back to the
    // list when it closes.
    void theKeyboardPagesStartIsWhereTheKeysAre_data() { languages_data(); }
    void theKeyboardPagesStartIsWhereTheKeysAre()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 0);
        s.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.frame(), 30000));
        // What the page says.
        const QString page = QString::fromStdString(
            apptest::readFile(QStringLiteral(TESSEL_HELP_BUILD_DIR "/%1/%2")
                                  .arg(language, QLatin1String(CHelpPages::kKeyboard.data()))
                                  .toStdString()));
        const auto part = [&page](const QString &from, const QString &to) {
            const qsizetype at = page.indexOf(from);
            return at < 0 ? QString() : page.mid(at, page.indexOf(to, at + 1) - at);
        };
        const QString start = part(QStringLiteral("<h2 id=\"start\">"), QStringLiteral("<h2"));
        const QString empty = part(QStringLiteral("<li id=\"empty\">"), QStringLiteral("</li>"));
        const auto shortcut = [&s](int id) {
            const QAction *command = s.frame().Action(id);
            return command ? command->shortcut() : QKeySequence();
        };
        const QString f5 = shortcut(ID_SHOW_PROGRAM_PANE).toString(QKeySequence::NativeText);
        const QKeySequence ins = shortcut(ID_NEW_TEST);
        QVERIFY(!f5.isEmpty() && !ins.isEmpty() && !shortcut(ID_SHOW_SCHEMATIC_PANE).isEmpty());
        QVERIFY(start.contains(QStringLiteral("href=\"schematic-pane.html\"")));
        QVERIFY2(start.contains(QStringLiteral("<kbd>%1</kbd>").arg(f5)), qPrintable(start));
        const QString addWinding = reach::PlainText(dialogtext::packText(IDS_MENU_ADD_WINDING));
        const QString menuPath = reach::PlainText(dialogtext::packText(IDS_MENU_SCHEMATIC))
                                 + QStringLiteral(" %1 ").arg(QChar(0x203A)) + addWinding;
        QVERIFY2(
            start.contains(
                QStringLiteral("<span class=\"menu\">%1</span>").arg(menuPath.toHtmlEscaped())),
            qPrintable(start));
        QVERIFY2(empty.contains(QStringLiteral("<kbd>%1</kbd>")
                                    .arg(ins.toString(QKeySequence::NativeText).toHtmlEscaped())),
                 qPrintable(empty));

        // What the keys do, where a user's keys go.
        View &view = s.frame().GetView();
        const auto keysIn = [&s](const QWidget *pane) {
            const QWidget *keys = keyboarduser::KeysIn(s.frame());
            return keys && (keys == pane || pane->isAncestorOf(keys));
        };
        const auto press = [&s](int key) {
            QWidget *keys = keyboarduser::KeysIn(s.frame());
            QVERIFY(keys);
            QTest::keyClick(keys, Qt::Key(key));
        };
        // Presses `key` and waits for the window it opens (at once, or
        // posted), which goes to `seen` and is closed unless `seen` closed it.
        const auto opens = [&press](int key, const std::function<void(QDialog &)> &seen) {
            bool opened = false;
            apptest::WhenModal([&](QDialog &dialog) {
                opened = true;
                seen(dialog);
                if (dialog.isVisible())
                    dialog.reject();
                QTestEventLoop::instance().exitLoop();
            });
            press(key);
            if (!opened)
                QTestEventLoop::instance().enterLoop(30);
            if (!opened)
                apptest::ForgetModal();
            return opened;
        };
        QWidget &schematic = *view.SchematicPane().widget();
        QVERIFY(keysIn(&schematic));
        const auto *hint = schematic.findChild<QLabel *>(
            QStringLiteral("c%1").arg(CSchematicEditDialog::kHintId));
        QVERIFY(hint);
        QVERIFY2(hint->text().contains(addWinding), qPrintable(hint->text()));
        // F2 with nothing to rename: the schematic pane's page says that the
        // status bar tells why.
        press(Qt::Key_F2);
        QCOMPARE(s.frame().StatusText(), dialogtext::packText(IDS_SCHEMATIC_NOTHING_TO_RENAME));

        // The empty list of tests: Ins opens the window of the type chosen
        // (a click in the list of test types leaves the keys where they
        // are), and its OK adds the step with the keys on it.
        press(QKeySequence(f5)[0].key());
        QVERIFY(view.ProgramPane().IsListingBox(keyboarduser::KeysIn(s.frame())));
        QListWidget &chooser
            = *static_cast<CProgramEditDialog *>(view.ProgramPane().widget())->Chooser();
        const QList<QListWidgetItem *> out = chooser.findItems("OUT", Qt::MatchStartsWith);
        QVERIFY(!out.isEmpty());
        chooser.setCurrentItem(out.front(), QItemSelectionModel::ClearAndSelect);
        QString added;
        QVERIFY(opens(ins[0].key(), [&added](QDialog &dialog) {
            if (const auto *window = dynamic_cast<const CTestDialog *>(&dialog))
                added = QString::fromLatin1(window->test()->GetKeyword());
            // The key clicks the button a moment later, as a user sees it.
            QVERIFY(keyboarduser::AltKey(dialog, dialogtext::packText(IDS_BUTTON_OK)));
            QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 30000));
        }));
        QCOMPARE(added, QStringLiteral("OUT"));
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(view.ProgramPane().IsListingBox(keyboarduser::KeysIn(s.frame())),
                                 30000);
        QCOMPARE(view.ProgramPane().SelectedTestIndex(), 0);

        // A program of tests, and the schematic pane shown again.
        s.doc().SetModifiedFlag(false);
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 2);
        press(shortcut(ID_SHOW_SCHEMATIC_PANE)[0].key());
        QVERIFY(keysIn(&schematic));
        const int test = view.ProgramPane().SelectedTestIndex();
        press(Qt::Key_Down);
        QVERIFY(view.SchematicPane().Selected() != 0);
        QString opened;
        QVERIFY(opens(Qt::Key_Return, [&opened](QDialog &dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
        }));
        QCOMPARE(opened, QStringLiteral("CPinWiringDialog"));
        QVERIFY(keysIn(&schematic));
        QCOMPARE(view.ProgramPane().SelectedTestIndex(), test);

        press(QKeySequence(f5)[0].key());
        QVERIFY(view.ProgramPane().IsListingBox(keyboarduser::KeysIn(s.frame())));
        press(Qt::Key_Home);
        QCOMPARE(view.ProgramPane().SelectedTestIndex(), 0);
        press(Qt::Key_Down);
        QCOMPARE(view.ProgramPane().SelectedTestIndex(), 1);
        const CTestObject *edited = nullptr;
        QVERIFY(opens(Qt::Key_Return, [&edited](QDialog &dialog) {
            if (const auto *window = dynamic_cast<const CTestDialog *>(&dialog))
                edited = window->test();
        }));
        QCOMPARE(edited, s.doc().m_TestContainer.GetTest(1, 0));
        QVERIFY(view.ProgramPane().IsListingBox(keyboarduser::KeysIn(s.frame())));
        QCOMPARE(view.ProgramPane().SelectedTestIndex(), 1);
        QVERIFY(s.box.messages.Ids().empty());
    }

    void everyOtherWindowOpensItsOwnPage_data() { languages_data(); }
    void everyOtherWindowOpensItsOwnPage()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        QWidget *frame = &s.frame();
        using P = CHelpPages;
        const auto check = [&](QWidget &&window, std::string_view page, const QString &section) {
            helpkeytest::pressF1(s, window, page, section);
        };
        check(CConfigureDialog(s.doc(), frame), P::kProgramOptions, {});
        if (QTest::currentTestFailed())
            return;
        check(CExternalSources(s.doc(), frame), P::kExternalSources, {});
        if (s.doc().m_arExternalSources.empty())
            s.doc().AddExternalSource("ALPHA,0,0,0,0,50,C,1,20,0", 10);
        ExternalSource loaded = *s.doc().m_arExternalSources[0];
        check(CExternalSourceConflict(loaded, 0, s.doc(), frame), P::kExternalSources, "conflict");
        check(CPartNameDialog(frame), P::kProgramServer, "part-name");
        check(CGetServerPasswordDialog(frame), P::kProgramServer, "password");
        std::string port;
        check(CCommsDialog(&port, frame, s.box.Folder()), P::kSerialPort, {});
        check(CTestResultsDialog(nullptr, "TX1042", frame), P::kResults, {});
        check(CSetPasswordDlg(frame), P::kSetPassword, {});
        check(CCompensateDialog(frame), P::kCompensation, "question");
        check(CTerminalEntryDialog('L', &s.doc().m_Fixture, frame), P::kWindingTerminals, {});
        check(CHeaderDlg("", frame), P::kPrintHeader, {});
        check(CPrefsDialog(true, frame), P::kPreferences, {});
        check(CLanguageDialog(0, frame), P::kLanguage, {});
        check(CAboutDlg(frame), P::kAbout, {});
    }

    void bothPanesOpenTheirPages_data() { languages_data(); }
    void bothPanesOpenTheirPages()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        View &view = s.frame().GetView();
        s.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.frame(), 30000));
        const struct
        {
            int command;
            QWidget *pane;
            std::string_view page;
        } panes[]
            = {{ID_SHOW_PROGRAM_PANE, view.ProgramPane().widget(), CHelpPages::kProgramPane},
               {ID_SHOW_SCHEMATIC_PANE, view.SchematicPane().widget(), CHelpPages::kSchematicPane}};
        for (const auto &pane : panes) {
            QVERIFY(s.frame().RunCommand(pane.command));
            s.opened.clear();
            QTest::keyClick(pane.pane, Qt::Key_F1);
            helpkeytest::checkOpened(s, *pane.pane, pane.page, {});
        }
    }

    // The toolbar's context-help mode: a click on a control of the pane
    // shows its line, which names it.
    void theContextHelpModeShowsAPaneControlsLine()
    {
        helpkeytest::Started s("English");
        QVERIFY(s.frame().RunCommand(ID_SHOW_PROGRAM_PANE));
        auto *pane = static_cast<CProgramEditDialog *>(s.frame().GetView().ProgramPane().widget());
        QListWidget *chooser = pane->Chooser();
        QVERIFY(s.frame().RunCommand(ID_CONTEXT_HELP));
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(chooser->viewport(), Qt::LeftButton);
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup && popup->inherits("QWhatsThat"));
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        popup->close();
        QVERIFY2(chooser->whatsThis().startsWith(CControlHelp::Name(chooser) + ':'),
                 qPrintable(chooser->whatsThis()));
    }

    // A picture of the LS page as F1 in the LS dialog opens it (the page
    // read by Qt's own rich-text view, for a look at its content).
    void pictureOfTheLSPage()
    {
        helpkeytest::Started s("English");
        std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create("LS", &s.frame());
        std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject("LS");
        QVERIFY(dialog->Open(&s.doc(), step.get()));
        helpkeytest::pressF1(s, *dialog, CHelpPages::StepPage("LS"));
        QTextBrowser page;
        page.setSource(
            QUrl::fromLocalFile(QStringLiteral(TESSEL_HELP_BUILD_DIR "/English/step-LS.html")));
        QVERIFY(page.toPlainText().contains(QStringLiteral("Level")));
        QTextDocument *text = page.document();
        text->setTextWidth(820);
        QImage picture(text->size().toSize(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        text->drawContents(&painter);
        painter.end();
        QDir().mkpath(QStringLiteral(TESSEL_SCREENSHOT_DIR));
        QVERIFY(picture.save(QStringLiteral(TESSEL_SCREENSHOT_DIR "/help-page-LS-en.png")));
    }

    // The file choosers of the firmware and self-test commands are theirs.
    void theFirmwareAndSelfTestChoosersOpenTheirCommandsPages()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("English", sim);
        for (const auto &[command, page] :
             {std::pair{ID_DOWNLOAD_FIRMWARE, CHelpPages::kFirmware},
              std::pair{ID_SELF_TEST_RESULTS, CHelpPages::kSelfTest}}) {
            bool asked = false;
            apptest::WhenModal([&](QDialog &dialog) {
                asked = true;
                s.opened.clear();
                QTest::keyClick(&dialog, Qt::Key_F1);
                helpkeytest::checkOpened(s, dialog, page, {}, false);
                dialog.reject();
            });
            s.frame().RunCommand(command);
            QVERIFY(asked);
        }
    }

    // Qt's print, preview, page-setup and file windows name no page: they
    // stand for the command that opened them.
    void qtsOwnWindowsOpenThePageOfTheirCommand_data() { languages_data(); }
    void qtsOwnWindowsOpenThePageOfTheirCommand()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        // A program with a schematic, which Save As needs.
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        using P = CHelpPages;
        const struct
        {
            int command;
            const char *window;
            std::string_view page;
            const char *section;
        } windows[] = {
            {ID_FILE_PRINT, "QPrintDialog", P::kPrinting, ""},
            {ID_FILE_PRINT_PREVIEW, "QPrintPreviewDialog", P::kPrinting, ""},
            {ID_FILE_PRINT_SETUP, "QPageSetupDialog", P::kPrinting, ""},
            {ID_FILE_OPEN, "QFileDialog", P::kMainWindow, "file"},
            {ID_FILE_SAVE_AS, "QFileDialog", P::kMainWindow, "file"},
        };
        for (const auto &window : windows) {
            QString shown;
            helpkeytest::whenModalPressF1(s, shown, window.page, window.section);
            QVERIFY(s.frame().RunCommand(window.command));
            QCOMPARE(shown, QString::fromLatin1(window.window));
        }
        QVERIFY(s.box.messages.Ids().empty());
    }

    // A message box opens the page of its message where the message has
    // one, else that of the window or the command that showed it.
    void messageBoxesOpenThePageOfWhatAsked()
    {
        helpkeytest::Started s("German");
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        s.doc().SetModifiedFlag(true);
        helpkeytest::RealMessageBoxes boxes;
        QString shown;
        // The port did not open: the serial port's page, whatever command asked.
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kSerialPort);
        QVERIFY(s.frame().RunCommand(ID_DOWNLOAD_CHECKED));
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        // The save question of File > New: the file commands' page.
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kMainWindow, "file");
        QVERIFY(s.frame().RunCommand(ID_FILE_NEW));
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        QVERIFY(s.doc().IsModified());
        // The same question on closing the window, which no command asks.
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kMainWindow, "file");
        QVERIFY(!s.frame().close());
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        // Over a window that names its page: that window's page.
        CConfigureDialog options(s.doc(), &s.frame());
        options.show();
        options.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&options, 30000));
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kProgramOptions);
        ShowMessage(IDS_PROGRAM_SENT_TO_INSTRUMENT, MsgIcon::Information);
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        s.doc().SetModifiedFlag(false);
    }

    // Every page the table names for a window, a command or a message, and
    // the section it names, is written in every language.
    void everyPageTheTableNamesIsWritten()
    {
        std::vector<std::pair<std::string_view, std::string_view>> targets;
        for (const CHelpPageTable::ContextPage &page : CHelpPageTable::ContextPages())
            targets.emplace_back(page.page, page.section);
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::MessagePages())
            targets.emplace_back(page.page, page.section);
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::TrialMessagePages())
            targets.emplace_back(page.page, page.section);
        QVERIFY(targets.size() > 100);
        QStringList missing;
        for (const char *language : {"English", "German", "Italian"}) {
            for (const auto &[name, section] : targets) {
                const std::string file
                    = std::string(TESSEL_HELP_BUILD_DIR "/") + language + "/" + std::string(name);
                const std::string html
                    = std::filesystem::exists(file) ? apptest::readFile(file) : std::string();
                const std::string id = "id=\"" + std::string(section) + "\"";
                if (html.empty() || (!section.empty() && html.find(id) == std::string::npos))
                    missing << QString::fromStdString(std::string(language) + "/"
                                                      + std::string(name) + "#"
                                                      + std::string(section));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // Every message that names a page opens it at its section, in every
    // language: the port's, the program check's and the checks before
    // saving and sending, each where what it refuses is put right.
    void everyMessageThatNamesAPageOpensIt_data() { languages_data(); }
    void everyMessageThatNamesAPageOpensIt()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        helpkeytest::RealMessageBoxes boxes;
        QVERIFY(CHelpPageTable::MessagePages().size() > 30);
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::MessagePages()) {
            QString shown;
            helpkeytest::whenModalPressF1(
                s,
                shown,
                page.page,
                QString::fromLatin1(page.section.data(), qsizetype(page.section.size())));
            ShowMessage(page.message, MsgIcon::Warning, MsgButtons::Ok, "x");
            QVERIFY2(shown == QStringLiteral("QMessageBox"),
                     qPrintable(QString::number(page.message)));
        }
    }

    // Every message the program can show either opens the page where what
    // it reports is put right (CHelpPageTable::MessagePages, whose pages and
    // sections everyMessageThatNamesAPageOpensIt opens in every language) or
    // is left out on purpose: a new message must be one or the other. The
    // messages are read from the program's calls of the message service;
    // where a call passes a number it got elsewhere, the table of such calls
    // says what it can show.
    void everyMessageIsMappedOrLeftOutOnPurpose()
    {
        const std::filesystem::path sources = TESSEL_RESOURCES_DIR "/../src";
        const std::map<std::string, int> numbers = helpkeytest::textNumbers(sources);
        static const std::regex named(R"(\bIDS_\w+)");
        std::map<int, std::string> shown; // the number and a name it is shown by
        QStringList problems;
        for (const helpkeytest::MessageCall &call : helpkeytest::messageCalls(sources)) {
            const QString where = QString::fromStdString(call.file + ": " + call.argument);
            bool hasName = false;
            for (auto it = std::sregex_iterator(call.argument.begin(), call.argument.end(), named);
                 it != std::sregex_iterator();
                 ++it) {
                hasName = true;
                const auto number = numbers.find(it->str());
                if (number == numbers.end())
                    problems << where + QStringLiteral(": a text the ids header does not name");
                else
                    shown.emplace(number->second, it->str());
            }
            if (hasName)
                continue;
            const auto site
                = std::find_if(std::begin(helpkeytest::kPassedOn),
                               std::end(helpkeytest::kPassedOn),
                               [&call](const helpkeytest::PassedOn &p) {
                                   return call.file == p.file && call.argument == p.argument;
                               });
            if (site == std::end(helpkeytest::kPassedOn)) {
                problems << where + QStringLiteral(": list what this call can show");
                continue;
            }
            for (const int number : site->messages)
                shown.emplace(number, std::string(site->file) + ": " + site->argument);
        }
        QVERIFY(shown.size() > 100);

        std::set<int> mapped;
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::MessagePages())
            mapped.insert(page.message);
        const std::set<int> leftOut(std::begin(helpkeytest::kLeftOut),
                                    std::end(helpkeytest::kLeftOut));
        for (const auto &[number, name] : shown) {
            const QString what
                = QStringLiteral("%1 (%2)").arg(QString::fromStdString(name)).arg(number);
            if (mapped.count(number) && leftOut.count(number))
                problems << what + QStringLiteral(": both mapped and left out");
            else if (!mapped.count(number) && !leftOut.count(number))
                problems << what + QStringLiteral(": neither mapped to a page nor left out");
        }
        for (const int number : leftOut) {
            if (!shown.count(number))
                problems << QStringLiteral("%1: left out, but no call shows it").arg(number);
        }
        for (const int number : mapped) {
            if (!shown.count(number))
                problems << QStringLiteral("%1: mapped, but no call shows it").arg(number);
        }
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::TrialMessagePages()) {
            if (!shown.count(page.message))
                problems << QStringLiteral("%1: mapped for a trial, but no call shows it")
                                .arg(page.message);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A program saved without a fixture name, opened: its message leads to
    // the fixture name of the program options, not to the main window, and
    // the program check's to what the check asks.
    void theMissingFixtureNameLeadsToTheProgramOptions()
    {
        helpkeytest::Started s("English");
        std::string program = apptest::readFile(testenv::DataPath("TX1042.kmp"));
        const size_t fixture = program.find("ADAPTER 12");
        QVERIFY(fixture != std::string::npos);
        program.erase(fixture, std::strlen("ADAPTER 12"));
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("NOFIXTURE.kmp")).toStdString();
        std::ofstream(path, std::ios::binary) << program;
        helpkeytest::RealMessageBoxes boxes;
        QString fixtureMessage, checkMessage;
        helpkeytest::whenModalPressF1(s, fixtureMessage, CHelpPages::kProgramOptions, "fixture");
        helpkeytest::whenModalPressF1(s, checkMessage, CHelpPages::kSendProgram, "program");
        QVERIFY(s.box.App().OpenDocumentFile(path));
        QCOMPARE(fixtureMessage, QStringLiteral("QMessageBox"));
        QCOMPARE(checkMessage, QStringLiteral("QMessageBox"));
        QVERIFY(s.doc().m_strFixture.empty());
    }

    // The compensation question of a trial measurement, asked while the
    // port is open, opens its section of the compensation page.
    void theCompensationQuestionOpensItsSection()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("Italian", sim);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        QVERIFY(s.doc().m_TestContainer.GetTest(0, 0)->GetCompensationNeeds() != 0);
        TheApp().m_bMeasureCompensation = true;
        QString shown;
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kCompensation, "question");
        CTestDialog::TrialReading reading;
        dialog->RunTrial("R,M,1,2", reading);
        QCOMPARE(shown, QStringLiteral("CCompensateDialog"));
    }

    // The boxes of a trial's compensation open the compensation page at the
    // section that tells them, as Instrument > Compensate's do, and the
    // measurement the instrument answers with an error other than 1 its
    // own section of the parameter windows' page, in every language. The
    // compensations fail in the first trial and pass in the second.
    void theTrialsCompensationBoxesOpenTheCompensationPage_data() { languages_data(); }
    void theTrialsCompensationBoxesOpenTheCompensationPage()
    {
        QFETCH(QString, language);
        CKMSeriesSim sim("KM4100");
        sim.SetCompensation("FAIL", "FAIL");
        sim.Script("E_CMEAS_A", {"A_RES_E,1,M", "A_RES_E,3,ERROR,2"});
        sim.Start();
        helpkeytest::Started s(language, sim);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(
            s, "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********");
        QVERIFY(dialog);
        QCOMPARE(s.doc().m_TestContainer.GetTest(0, 0)->GetCompensationNeeds(), 3);
        TheApp().m_bMeasureCompensation = true;
        helpkeytest::RealMessageBoxes boxes;
        QStringList told;
        // The next box: F1 in it opens `page` at `section` (none: no F1),
        // then `answer` closes it.
        const auto box
            = [&](std::string_view page, const char *section, QMessageBox::StandardButton answer) {
                  apptest::WhenModal([&s, &told, page, section, answer](QDialog &shown) {
                      auto *message = qobject_cast<QMessageBox *>(&shown);
                      if (!message) {
                          shown.reject();
                          QFAIL("not a message box");
                      }
                      told << apptest::BoxText(*message);
                      if (section)
                          helpkeytest::pressF1InQtWindow(s, shown, page, QLatin1String(section));
                      if (QAbstractButton *button = message->button(answer))
                          button->click();
                      else
                          shown.reject();
                  });
              };
        using B = QMessageBox;
        const std::string_view compensation = CHelpPages::kCompensation;
        helpkeytest::compensateWhenAsked();
        box(compensation, "asks", B::Yes);
        box(compensation, "asks", B::Cancel);
        box(compensation, "asks", B::Yes);
        box(compensation, "asks", B::Cancel);
        box(compensation, "asks", B::Ok);
        box(CHelpPages::kParameterWindows, "measure-failed", B::Ok);
        CTestDialog::TrialReading reading;
        QVERIFY(!dialog->RunTrial("LS,1.0,1000,M,1,2", reading));
        const auto packText = [&language](int id) { return apptest::PackText(language, id); };
        QCOMPARE(told,
                 QStringList({packText(IDS_DLG_ASK_SHORT_COMPENSATION),
                              packText(IDS_DLG_SHORT_COMPENSATION_FAILED),
                              packText(IDS_DLG_ASK_OPEN_COMPENSATION),
                              packText(IDS_DLG_OPEN_COMPENSATION_FAILED),
                              packText(IDS_DLG_NO_COMPENSATION),
                              packText(IDS_MEASURE_FAILED)}));

        told.clear();
        sim.SetCompensation("PASS", "PASS");
        helpkeytest::compensateWhenAsked();
        box(compensation, nullptr, B::Yes);
        box(compensation, nullptr, B::No);
        box(compensation, "asks", B::Ok);
        box(CHelpPages::kParameterWindows, nullptr, B::Ok);
        QVERIFY(!dialog->RunTrial("LS,1.0,1000,M,1,2", reading));
        QCOMPARE(told.size(), 4);
        QCOMPARE(told[2], packText(IDS_DLG_COMPENSATION_DONE));
        apptest::ForgetModal();
    }

    // The instrument that holds nothing to compensate when a trial
    // compensates, and the connection lost in a trial's measurement: F1 in
    // either box, over the parameter window, opens the section that says
    // what it means and what to do, the compensation page's and the
    // parameter windows' page's, not the step's page or the send-program
    // page, in every language. The pictures show the boxes.
    void theTrialsNothingToCompensateAndLostPortBoxesOpenTheirSections_data() { languages_data(); }
    void theTrialsNothingToCompensateAndLostPortBoxesOpenTheirSections()
    {
        QFETCH(QString, language);
        CKMSeriesSim sim("KM4100");
        // The test sent for the trial is acknowledged and then lost: its
        // compensation finds nothing to compensate.
        sim.SetKeepsTest(false);
        sim.Start();
        helpkeytest::Started s(language, sim);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        QCOMPARE(s.doc().m_TestContainer.GetTest(0, 0)->GetCompensationNeeds(),
                 int(CTrialRunner::kNeedsShort));
        QVERIFY(helpkeytest::showAsInATrial(*dialog));
        TheApp().m_bMeasureCompensation = true;
        helpkeytest::RealMessageBoxes boxes;
        QStringList told;
        helpkeytest::compensateWhenAsked();
        apptest::WhenModal([&told](QDialog &shown) {
            if (auto *message = qobject_cast<QMessageBox *>(&shown)) {
                told << apptest::BoxText(*message);
                if (QAbstractButton *yes = message->button(QMessageBox::Yes)) {
                    yes->click();
                    return;
                }
            }
            shown.reject();
        });
        helpkeytest::whenBoxPressF1(
            s, told, "message-trial-nothing-to-compensate", CHelpPages::kCompensation, "nothing");
        CTestDialog::TrialReading reading;
        QVERIFY(!dialog->RunTrial("R,M,1,2", reading));
        QCOMPARE(told,
                 QStringList({apptest::PackText(language, IDS_DLG_ASK_SHORT_COMPENSATION),
                              apptest::PackText(language, IDS_COMPENSATE_NOTHING)}));

        // The instrument switched off while it measures.
        told.clear();
        TheApp().m_bMeasureCompensation = false;
        sim.SetKeepsTest(true);
        sim.SetFault("E_CMEAS_A", {.kind = CKMSeriesSim::Fault::Hangup, .value = 0});
        QVERIFY(helpkeytest::showAsInATrial(*dialog));
        helpkeytest::whenBoxPressF1(
            s, told, "message-trial-port-lost", CHelpPages::kParameterWindows, "lost");
        QVERIFY(!dialog->RunTrial("R,M,1,2", reading));
        QCOMPARE(told, QStringList({apptest::PackText(language, IDS_PORT_LOST, sim.SlavePath())}));
        apptest::ForgetModal();
    }

    // Every box a trial measurement can show opens, over its parameter
    // window, the section that explains it, in every language: the port's,
    // the firmware's and the compensation's pages for what every command
    // shows alike, the parameter windows' page for what only a trial tells,
    // and for a lost connection and an instrument that does not answer,
    // what they mean there. The table holds every message the trial's own
    // code shows.
    void everyBoxOfATrialOpensThePageThatExplainsIt_data() { languages_data(); }
    void everyBoxOfATrialOpensThePageThatExplainsIt()
    {
        QFETCH(QString, language);
        using P = CHelpPages;
        const struct
        {
            int message;
            std::string_view page;
            const char *section;
        } kBoxes[] = {
            // The port and the firmware version, before the test is sent.
            {IDS_PORT_NOT_OPENED, P::kSerialPort, ""},
            {IDS_INSTRUMENT_SILENT, P::kParameterWindows, "no-answer"},
            {IDS_VERSION_ANSWER_DAMAGED, P::kCompensation, "answer-damaged"},
            {IDS_FIRMWARE_TOO_OLD, P::kFirmware, "download"},
            {IDS_FIRMWARE_BELOW_REQUIRED, P::kFirmware, "older"},
            // At any moment of the conversation.
            {IDS_PORT_LOST, P::kParameterWindows, "lost"},
            // The test sent.
            {IDS_DLG_NO_ACKNOWLEDGEMENT, P::kParameterWindows, "no-answer"},
            {IDS_MEASUREMENT_DAMAGED, P::kParameterWindows, "damaged"},
            {IDS_DLG_INSTRUMENT_ERROR_1, P::kParameterWindows, "error-1"},
            {IDS_DLG_INSTRUMENT_ERROR_2, P::kParameterWindows, "other-errors"},
            {IDS_DLG_INSTRUMENT_ERROR_3, P::kParameterWindows, "other-errors"},
            {IDS_DLG_INSTRUMENT_ERROR_4, P::kParameterWindows, "other-errors"},
            {IDS_DLG_INSTRUMENT_ERROR_5, P::kParameterWindows, "other-errors"},
            // The compensation.
            {IDS_DLG_ASK_SHORT_COMPENSATION, P::kCompensation, "asks"},
            {IDS_DLG_ASK_OPEN_COMPENSATION, P::kCompensation, "asks"},
            {IDS_DLG_SHORT_COMPENSATION_FAILED, P::kCompensation, "asks"},
            {IDS_DLG_OPEN_COMPENSATION_FAILED, P::kCompensation, "asks"},
            {IDS_COMPENSATION_ANSWER_DAMAGED, P::kCompensation, "answer-damaged"},
            {IDS_COMPENSATE_NOTHING, P::kCompensation, "nothing"},
            {IDS_DLG_COMPENSATION_DONE, P::kCompensation, "asks"},
            {IDS_DLG_NO_COMPENSATION, P::kCompensation, "asks"},
            // The measurement, its result and its conditions.
            {IDS_INSTRUMENT_ERROR_1, P::kResults, "error-1"},
            {IDS_MEASURE_FAILED, P::kParameterWindows, "measure-failed"},
            {IDS_NO_CONDITIONS, P::kParameterWindows, "conditions"},
            {IDS_DLG_RESULT_UNREADABLE, P::kParameterWindows, "unreadable"},
            {IDS_DLG_MEASURE_REJECTED, P::kParameterWindows, "not-measured"},
            {IDS_DLG_BIAS_REJECTED, P::kParameterWindows, "not-measured"},
            {IDS_DLG_MEASURE_ABORTED, P::kParameterWindows, "not-measured"},
            {IDS_DLG_MEASURE_ABORTED_2, P::kParameterWindows, "not-measured"},
            {IDS_DLG_ASK_AUTO_LEVEL, P::kParameterWindows, "auto-level"},
        };
        std::set<int> inTable;
        for (const auto &box : kBoxes)
            inTable.insert(box.message);
        for (const int message : helpkeytest::messagesShownIn("dialogs/TrialRunner.cpp"))
            QVERIFY2(inTable.count(message), qPrintable(QString::number(message)));

        helpkeytest::Started s(language);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        helpkeytest::RealMessageBoxes real;
        // Each box over the parameter window, and over another window (the
        // progress window, when it has become the active one) while the
        // parameter window measures.
        for (const bool overTheWindow : {true, false}) {
            std::optional<CHelpContext::StepScope> measuring;
            if (!overTheWindow)
                measuring.emplace("R");
            QWidget &under = overTheWindow ? static_cast<QWidget &>(*dialog) : s.frame();
            for (const auto &box : kBoxes) {
                const QString what = QStringLiteral("%1 %2").arg(box.message).arg(overTheWindow);
                QVERIFY2(helpkeytest::showAsInATrial(under), qPrintable(what));
                const QWidget *over = nullptr;
                apptest::WhenModal([&](QDialog &shown) {
                    over = shown.parentWidget();
                    helpkeytest::pressF1InQtWindow(s, shown, box.page, QLatin1String(box.section));
                    shown.reject();
                });
                ShowMessage(box.message, MsgIcon::Warning, MsgButtons::Ok, "x");
                QVERIFY2(over == &under, qPrintable(what));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A trial whose answer arrives damaged: F1 on the message opens the
    // section of the parameter windows' page that says what happened and
    // what to do, in every language.
    void theDamagedTrialAnswerOpensItsSection_data() { languages_data(); }
    void theDamagedTrialAnswerOpensItsSection()
    {
        QFETCH(QString, language);
        CKMSeriesSim sim("KM4100");
        sim.Start();
        // The result row's tag garbled on the line.
        sim.Script("E_CMEAS_A", {"A_RES_E,1,M", "A_RE#_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2,0.35"});
        helpkeytest::Started s(language, sim);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        TheApp().m_bMeasureCompensation = false;
        helpkeytest::RealMessageBoxes boxes;
        QString told;
        apptest::WhenModal([&](QDialog &box) {
            if (auto *message = qobject_cast<QMessageBox *>(&box))
                told = apptest::BoxText(*message);
            helpkeytest::pressF1InQtWindow(
                s, box, CHelpPages::kParameterWindows, QStringLiteral("damaged"));
            box.reject();
        });
        CTestDialog::TrialReading reading;
        dialog->RunTrial("R,M,1,2", reading);
        QVERIFY2(apptest::PackText(language, IDS_MEASUREMENT_DAMAGED).startsWith(told)
                     && !told.isEmpty(),
                 qPrintable(told));
    }

    // The last messages without a section of their own, where the program
    // shows them: the instrument's refusal of a trial measurement (error 1,
    // and one of the others), a save whose file could not be written, a
    // save a step would not open again after, and a line of custom text
    // holding a character it may not hold. F1 in each box opens the section
    // that says what happened and what to do, in every language; the
    // pictures show the boxes.
    void theRefusalsAndTheUnsavedProgramOpenTheirSections_data() { languages_data(); }
    void theRefusalsAndTheUnsavedProgramOpenTheirSections()
    {
        QFETCH(QString, language);
        using Fault = CKMSeriesSim::Fault;
        CKMSeriesSim sim("KM4100");
        sim.SetFault("E_MEAS_TEST_A", {.kind = Fault::Error, .value = 1, .times = 1});
        sim.SetFault("E_MEAS_TEST_A", {.kind = Fault::Error, .value = 4, .times = 1});
        sim.Start();
        helpkeytest::Started s(language, sim);
        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        TheApp().m_bMeasureCompensation = false;
        helpkeytest::RealMessageBoxes boxes;
        QStringList told;
        const auto pressF1 = [&](const char *picture, std::string_view page, const char *section) {
            helpkeytest::whenBoxPressF1(s, told, picture, page, QLatin1String(section));
        };
        CTestDialog::TrialReading reading;
        pressF1("message-trial-refused-1", CHelpPages::kParameterWindows, "error-1");
        QVERIFY(!dialog->RunTrial("R,M,1,2", reading));
        pressF1("message-trial-refused-4", CHelpPages::kParameterWindows, "other-errors");
        QVERIFY(!dialog->RunTrial("R,M,1,2", reading));
        QCOMPARE(told,
                 QStringList({apptest::PackText(language, IDS_DLG_INSTRUMENT_ERROR_1),
                              apptest::PackText(language, IDS_DLG_INSTRUMENT_ERROR_4)}));

        // A folder that does not exist; then a tolerance that reads, and
        // would be written wider than its reader takes.
        QTemporaryDir folder;
        const std::string gone = folder.filePath(QStringLiteral("gone/TX1.kmp")).toStdString();
        pressF1("message-save-failed", CHelpPages::kMainWindow, "save-failed");
        QVERIFY(!s.doc().SaveProgramFile(gone));
        QVERIFY(s.doc().m_TestContainer.AddTestFromLine(
            "LS",
            "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 10000, **********",
            0));
        pressF1("message-save-not-read-back", CHelpPages::kMainWindow, "save-not-read-back");
        QVERIFY(!s.doc().SaveProgramFile(folder.filePath(QStringLiteral("TX1.kmp")).toStdString()));
        QCOMPARE(told.size(), 4);
        QVERIFY2(told[2].contains(QStringLiteral("TX1.kmp")), qPrintable(told[2]));
        QVERIFY2(told[3].contains(QStringLiteral("10000.00")), qPrintable(told[3]));

        CConfigureDialog options(s.doc(), &s.frame());
        options.LoadFromDocument();
        options.control<QLineEdit>(CConfigureDialog::kFirstCustomLine)->setText("COIL [A]");
        pressF1("message-custom-text-refused", CHelpPages::kProgramOptions, "custom-text");
        options.control<QPushButton>(1)->click();
        QCOMPARE(told.size(), 5);
        QVERIFY2(told[4].contains('['), qPrintable(told[4]));
        QVERIFY(s.box.messages.Ids().empty());
    }

    // The run's messages and the firmware question, where the program shows
    // them: a run the instrument does not answer tells that (116), alone; a
    // run it answers with an error Tessel cannot name, that the program
    // could not be run (41); a fetch from an instrument that holds no
    // program, that it holds none; a trial on a KM4100 whose firmware is older
    // than the program needs asks whether to go on (304), and its No
    // measures nothing. F1 in each opens its own section, in every language;
    // the pictures show the boxes.
    void theRunAndFirmwareMessagesOpenTheirSections_data() { languages_data(); }
    void theRunAndFirmwareMessagesOpenTheirSections()
    {
        QFETCH(QString, language);
        CKMSeriesSim sim("KM4100");
        sim.SetVersion("2.50");
        sim.SetFault("E_RUN", {.kind = CKMSeriesSim::Fault::Silent, .times = 1});
        sim.Script("E_RUN", {"A_RES_E,1,TX1", "A_RES_E,3,ERROR, 2"});
        sim.Start();
        helpkeytest::Started s(language, sim);
        QCOMPARE(s.box.App().m_strTesterType, std::string("KM4100"));
        helpkeytest::RealMessageBoxes boxes;
        QStringList told;
        const auto pressF1
            = [&](const char *picture, const QString &section, std::string_view page) {
                  helpkeytest::whenBoxPressF1(s, told, picture, page, section);
              };
        pressF1("message-run-no-answer", QStringLiteral("no-answer"), CHelpPages::kResults);
        QVERIFY(s.frame().RunCommand(ID_RUN_PROGRAM));
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
        pressF1("message-run-failed", QStringLiteral("not-run"), CHelpPages::kResults);
        QVERIFY(s.frame().RunCommand(ID_RUN_PROGRAM));
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 30000);
        QCOMPARE(told[0], apptest::PackText(language, IDS_RUN_NO_ANSWER));
        QCOMPARE(told[1], apptest::PackText(language, IDS_RESULTS_RUN_FAILED));
        // A fetch from an instrument that answers it holds no program.
        sim.SetFault("E_RQ_PROG_A", {.kind = CKMSeriesSim::Fault::NotFound, .times = 1});
        pressF1("message-fetch-holds-none", QStringLiteral("none"), CHelpPages::kFetchProgram);
        QVERIFY(s.frame().RunCommand(ID_UPLOAD_FROM_INSTRUMENT));
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 3, 30000);
        QCOMPARE(told[2], apptest::PackText(language, IDS_FETCH_INSTRUMENT_HOLDS_NONE));

        std::unique_ptr<CTestDialog> dialog = helpkeytest::openTrialWindow(s);
        QVERIFY(dialog);
        TheApp().m_bMeasureCompensation = false;
        told.clear();
        pressF1("message-firmware-older", QStringLiteral("older"), CHelpPages::kFirmware);
        CTestDialog::TrialReading reading;
        QVERIFY(!dialog->RunTrial("R,M,1,2", reading));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("2.50")), qPrintable(told[0]));
    }

    // Where no browser opens a page, the user learns which file to open by
    // hand: when the program's opener fails at once, when there is no opener
    // on the desktop, and when the desktop's opener finds no browser.
    void withoutABrowserAMessageNamesThePagesFile()
    {
        helpkeytest::Started s("German");
        const QString page
            = QStringLiteral(TESSEL_HELP_BUILD_DIR "/German/") + CHelpPages::kPrinting.data();
        const auto namesThePage = [&](const ScriptedMessageService &messages) {
            QCOMPARE(messages.Ids(), std::vector<int>{IDS_HELP_NOT_OPENED});
            const std::string extra = messages.Messages().front().extra;
            QCOMPARE(QFileInfo(QString::fromStdString(extra)).canonicalFilePath(),
                     QFileInfo(page).canonicalFilePath());
            // In the user's language, with the file in it.
            const std::string text = MessageText(IDS_HELP_NOT_OPENED, extra);
            QVERIFY(text.find("Browser") != std::string::npos);
            QVERIFY(text.find(extra) != std::string::npos);
        };
        s.box.App().m_openUrl = [&](const QUrl &url) {
            s.opened << url;
            return false;
        };
        s.box.App().WinHelp(ID_FILE_PRINT);
        QCOMPARE(s.opened.size(), 1);
        namesThePage(s.box.messages);

        // The program's own opener: no opener on the PATH, and the platform
        // (offscreen) opens nothing.
        s.box.App().m_openUrl = nullptr;
        helpkeytest::OwnPath path;
        {
            helpkeytest::AwaitedMessages messages;
            s.box.App().WinHelp(ID_FILE_PRINT);
            namesThePage(messages);
        }
        // The desktop's opener gives up: no program is set up for the page.
        const QString given = path.Folder() + QStringLiteral("/given");
        path.Program(QStringLiteral("xdg-open"),
                     "echo \"$1\" > '" + QFile::encodeName(given) + "'; exit 3");
        helpkeytest::AwaitedMessages messages;
        s.box.App().WinHelp(ID_FILE_PRINT);
        QVERIFY(messages.Wait(30));
        namesThePage(messages);
        QCOMPARE(
            QUrl(QString::fromUtf8(apptest::readFile(given.toStdString())).trimmed()).toLocalFile(),
            QString::fromStdString(messages.Messages().front().extra));
    }

    // The opener gives up while a conversation runs the waiting events: the
    // message is held until the conversation is over, then names the file.
    void aPageNotOpenedDuringAConversationIsToldAfterIt()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("English", sim);
        s.box.App().m_openUrl = [](const QUrl &) { return false; };
        bool insideTheWait = false;
        QTimer::singleShot(0, [&] {
            insideTheWait = CConversationGate::IsRunning();
            s.box.App().WinHelp(ID_FILE_PRINT);
        });
        {
            TesselLink link;
            QVERIFY(link.Open());
            std::string model;
            QVERIFY(link.GetModel(model));
            link.Close();
            QCoreApplication::sendPostedEvents();
            QVERIFY(s.box.messages.Ids().empty());
        }
        QVERIFY(insideTheWait);
        QVERIFY(s.box.messages.Ids().empty());
        // Queued when the link let go: no timer looks.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(s.box.messages.Ids(), std::vector<int>{IDS_HELP_NOT_OPENED});
        QVERIFY(s.box.messages.Messages().front().extra.find(CHelpPages::kPrinting)
                != std::string::npos);
    }
};

TESSEL_QTEST_MAIN(HelpKeyTest)
#include "HelpKeyTest.moc"
