#include "MainFrame.h"

#include "CommandIds.h"
#include "ControlHelp.h"
#include "ConversationGate.h"
#include "DialogText.h"
#include "Document.h"
#include "FileIO.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "PackTranslator.h"
#include "Reach.h"
#include "StringIds.h"
#include "TesselApp.h"
#include "View.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWhatsThis>
#include <QWindow>

#include <filesystem>
#include <span>

namespace mainframe {

// One menu entry: the command, its menu text, its status-bar prompt and its
// shortcut. A zero id is a separator.
struct MenuEntry
{
    int id = 0;
    int textId = 0;
    int promptId = 0;
    const char *shortcut = nullptr;
    bool checkable = false;
};

constexpr MenuEntry kFileMenu[] = {
    {ID_FILE_NEW, IDS_MENU_FILE_NEW, IDS_PROMPT_FILE_NEW, "Ctrl+N"},
    {ID_FILE_OPEN, IDS_MENU_FILE_OPEN, IDS_PROMPT_FILE_OPEN, "Ctrl+O"},
    {ID_FILE_SAVE, IDS_MENU_FILE_SAVE, IDS_PROMPT_FILE_SAVE, "Ctrl+S"},
    {ID_FILE_SAVE_AS, IDS_MENU_FILE_SAVE_AS, IDS_PROMPT_FILE_SAVE_AS},
    {},
    {ID_FILE_PRINT, IDS_MENU_FILE_PRINT, IDS_PROMPT_FILE_PRINT, "Ctrl+P"},
    {ID_FILE_PRINT_PREVIEW, IDS_MENU_FILE_PRINT_PREVIEW, IDS_PROMPT_FILE_PRINT_PREVIEW},
    {ID_FILE_PRINT_SETUP, IDS_MENU_FILE_PRINT_SETUP, IDS_PROMPT_FILE_PRINT_SETUP},
    {ID_PRINT_HEADER, IDS_MENU_PRINT_HEADER, IDS_PROMPT_PRINT_HEADER},
    {},
    {ID_FILE_MRU_FILE1, 0, IDS_PROMPT_FILE_MRU},
    {ID_APP_EXIT, IDS_MENU_APP_EXIT, IDS_PROMPT_APP_EXIT, "Ctrl+Q"},
};

constexpr MenuEntry kTestMenu[] = {
    {ID_NEW_TEST, IDS_MENU_NEW_TEST, IDS_PROMPT_NEW_TEST, "Ins"},
    {ID_EDIT_TEST, IDS_MENU_EDIT_TEST, IDS_PROMPT_EDIT_TEST},
    {ID_DELETE_TEST, IDS_MENU_DELETE_TEST, IDS_PROMPT_DELETE_TEST},
};

// The keys of the schematic's commands answer in the schematic pane alone
// (CSchematicEditDialog::SetContextMenu).
constexpr MenuEntry kSchematicMenu[] = {
    {ID_ADD_WINDING, IDS_MENU_ADD_WINDING, IDS_PROMPT_ADD_WINDING},
    {ID_EDIT_WINDING, IDS_MENU_EDIT_WINDING, IDS_PROMPT_EDIT_WINDING, "F2"},
    {ID_DELETE_WINDING, IDS_MENU_DELETE_WINDING, IDS_PROMPT_DELETE_WINDING, "Del"},
    {ID_WIRE_TERMINALS, IDS_MENU_WIRE_TERMINALS, IDS_PROMPT_WIRE_TERMINALS, "Return"},
    {},
    {ID_ADD_CORE, IDS_MENU_ADD_CORE, IDS_PROMPT_ADD_CORE},
    {ID_DELETE_CORE, IDS_MENU_DELETE_CORE, IDS_PROMPT_DELETE_CORE, "Del"},
    {},
    {ID_ADD_SCREEN, IDS_MENU_ADD_SCREEN, IDS_PROMPT_ADD_SCREEN},
    {ID_DELETE_SCREEN, IDS_MENU_DELETE_SCREEN, IDS_PROMPT_DELETE_SCREEN, "Del"},
};

constexpr MenuEntry kViewMenu[] = {
    {ID_SHOW_PROGRAM_PANE, IDS_MENU_SHOW_PROGRAM, IDS_PROMPT_SHOW_PROGRAM, "F5", true},
    {ID_SHOW_SCHEMATIC_PANE, IDS_MENU_SHOW_SCHEMATIC, IDS_PROMPT_SHOW_SCHEMATIC, "F6", true},
    {},
    {ID_VIEW_TOOLBAR, IDS_MENU_VIEW_TOOLBAR, IDS_PROMPT_VIEW_TOOLBAR, nullptr, true},
    {ID_VIEW_STATUS_BAR, IDS_MENU_VIEW_STATUS_BAR, IDS_PROMPT_VIEW_STATUS_BAR, nullptr, true},
};

constexpr MenuEntry kProgramMenu[] = {
    {ID_CONFIGURE, IDS_MENU_CONFIGURE, IDS_PROMPT_CONFIGURE},
    {ID_EXTERNAL_SOURCES, IDS_MENU_EXTERNAL_SOURCES, IDS_PROMPT_EXTERNAL_SOURCES},
};

constexpr MenuEntry kInstrumentMenu[] = {
    {ID_DOWNLOAD_CHECKED, IDS_MENU_DOWNLOAD_CHECKED, IDS_PROMPT_DOWNLOAD_CHECKED},
    {ID_UPLOAD_FROM_INSTRUMENT, IDS_MENU_UPLOAD_INSTRUMENT, IDS_PROMPT_UPLOAD_INSTRUMENT},
    {ID_MEASURE_COMPENSATION, IDS_MENU_COMPENSATION, IDS_PROMPT_COMPENSATION},
    {ID_RUN_PROGRAM, IDS_MENU_RUN_PROGRAM, IDS_PROMPT_RUN_PROGRAM},
    {},
    {ID_DOWNLOAD_TO_SERVER, IDS_MENU_DOWNLOAD_SERVER, IDS_PROMPT_DOWNLOAD_SERVER},
    {ID_UPLOAD_FROM_SERVER, IDS_MENU_UPLOAD_SERVER, IDS_PROMPT_UPLOAD_SERVER},
    {},
    {ID_SET_PASSWORD, IDS_MENU_SET_PASSWORD, IDS_PROMPT_SET_PASSWORD},
    {ID_SELF_TEST_RESULTS, IDS_MENU_SELF_TEST, IDS_PROMPT_SELF_TEST},
    {ID_DOWNLOAD_FIRMWARE, IDS_MENU_FIRMWARE, IDS_PROMPT_FIRMWARE},
};

constexpr MenuEntry kSettingsMenu[] = {
    {ID_COM_PORT, IDS_MENU_COM_PORT, IDS_PROMPT_COM_PORT},
    {ID_PREFERENCES, IDS_MENU_PREFERENCES, IDS_PROMPT_PREFERENCES},
    {ID_LANGUAGE, IDS_MENU_LANGUAGE, IDS_PROMPT_LANGUAGE},
};

constexpr MenuEntry kHelpMenu[] = {
    {ID_HELP, IDS_MENU_HELP, IDS_PROMPT_HELP, "F1"},
    {ID_HELP_INDEX, IDS_MENU_HELP_INDEX, IDS_PROMPT_HELP_INDEX},
    {ID_HELP_TERMS, IDS_MENU_HELP_TERMS, IDS_PROMPT_HELP_TERMS},
    {ID_CONTEXT_HELP, IDS_MENU_CONTEXT_HELP, IDS_PROMPT_CONTEXT_HELP, "Shift+F1"},
    {},
    {ID_APP_ABOUT, IDS_MENU_APP_ABOUT, IDS_PROMPT_APP_ABOUT},
};

struct Menu
{
    int titleId;
    std::span<const MenuEntry> entries;
};

constexpr Menu kMenus[] = {
    {IDS_MENU_FILE, kFileMenu},
    {IDS_MENU_TESTS, kTestMenu},
    {IDS_MENU_SCHEMATIC, kSchematicMenu},
    {IDS_MENU_VIEW, kViewMenu},
    {IDS_MENU_PROGRAM, kProgramMenu},
    {IDS_MENU_INSTRUMENT, kInstrumentMenu},
    {IDS_MENU_SETTINGS, kSettingsMenu},
    {IDS_MENU_HELP_TITLE, kHelpMenu},
};

// The toolbar's seven slots; 0 is the separator.
constexpr int kToolBarSlots[]
    = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, ID_APP_ABOUT, ID_CONTEXT_HELP};

// Toolbar pictures: the desktop theme's, else the style's own.
QIcon iconFor(int id, const QStyle *style)
{
    struct Icon
    {
        int id;
        const char *theme;
        QStyle::StandardPixmap fallback;
    };
    static constexpr Icon kIcons[] = {
        {ID_FILE_NEW, "document-new", QStyle::SP_FileIcon},
        {ID_FILE_OPEN, "document-open", QStyle::SP_DialogOpenButton},
        {ID_FILE_SAVE, "document-save", QStyle::SP_DialogSaveButton},
        {ID_FILE_PRINT, "document-print", QStyle::SP_FileDialogDetailedView},
        {ID_APP_ABOUT, "help-about", QStyle::SP_MessageBoxInformation},
        {ID_CONTEXT_HELP, "help-contextual", QStyle::SP_TitleBarContextHelpButton},
    };
    for (const Icon &icon : kIcons) {
        if (icon.id == id)
            return QIcon::fromTheme(QString::fromLatin1(icon.theme),
                                    style->standardIcon(icon.fallback));
    }
    return {};
}

// The menu text without its accelerator marker and dots, for tips.
QString plainText(QString menuText)
{
    menuText.remove(QLatin1Char('&'));
    if (menuText.endsWith(QLatin1String("...")))
        menuText.chop(3);
    return menuText;
}

} // namespace mainframe

CMainFrame::CMainFrame(CTesselApp &app, Document &doc)
    : m_app(app)
    , m_doc(doc)
    , m_pView(new View(doc, this))
    , m_pKeyNames(new CPackTranslator(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(QIcon(dialogtext::fromPath(app.m_strAppDir + "tessel.png")));
    setCentralWidget(m_pView);
    createMenus();
    createToolBar();
    createStatusBar();
    setAcceptDrops(true);
    m_pPreviousAccess = SetMainWindowAccess(this);
    m_pPreviousCursor = SetWaitCursor(this);
    m_pPreviousActivity = SetLinkActivity(this);
    // Edits, selections and pane switches in the view change what the
    // commands may do: toolbar, shortcuts and menus follow at once.
    connect(m_pView, &View::statesChanged, this, &CMainFrame::UpdateCommandUI);
    connect(m_pView, &View::statusMessage, this, [this](const QString &text) {
        m_pReady->setText(text.isEmpty() ? dialogtext::packText(IDS_READY) : text);
    });
    resize(1000, 700);
    RefreshReach();
}

CMainFrame::~CMainFrame()
{
    disconnect(m_pView, nullptr, this, nullptr);
    while (m_nWaitDepth > 0)
        EndWaitCursor();
    SetLinkActivity(m_pPreviousActivity);
    SetMainWindowAccess(m_pPreviousAccess);
    SetWaitCursor(m_pPreviousCursor);
}

QAction *CMainFrame::newAction(int id, int textId, int promptId)
{
    auto *action = new QAction(dialogtext::packText(textId), this);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    action->setData(id);
    const QString prompt = dialogtext::packText(promptId);
    action->setStatusTip(prompt);
    action->setWhatsThis(prompt);
    action->setToolTip(mainframe::plainText(action->text()));
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_actions[id] = action;
    return action;
}

void CMainFrame::createMenus()
{
    for (const mainframe::Menu &menu : mainframe::kMenus) {
        QMenu *popup = menuBar()->addMenu(dialogtext::packText(menu.titleId));
        // The states are brought up to date whenever a menu opens.
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        for (const mainframe::MenuEntry &entry : menu.entries) {
            if (entry.id == 0) {
                popup->addSeparator();
            } else if (entry.id == ID_FILE_MRU_FILE1) {
                for (int i = 0; i < ID_FILE_MRU_COUNT; ++i)
                    popup->addAction(newAction(ID_FILE_MRU_FILE1 + i, 0, entry.promptId));
                popup->addSeparator();
            } else {
                QAction *action = newAction(entry.id, entry.textId, entry.promptId);
                if (entry.shortcut)
                    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
                action->setCheckable(entry.checkable);
                popup->addAction(action);
            }
        }
    }
    UpdateRecentFiles();
}

void CMainFrame::createToolBar()
{
    m_pToolBar = addToolBar(dialogtext::packText(IDS_TOOLBAR_TITLE));
    m_pToolBar->setObjectName(QString::number(AFX_IDW_TOOLBAR));
    m_pToolBar->setMovable(false);
    for (int id : mainframe::kToolBarSlots) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction *action = m_actions.at(id);
        action->setIcon(mainframe::iconFor(id, style()));
        m_pToolBar->addAction(action);
    }
}

void CMainFrame::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QString::number(AFX_IDW_STATUS_BAR));
    // The message pane: the idle text, hidden while a prompt shows.
    m_pReady = new QLabel(dialogtext::packText(IDS_READY));
    bar->addWidget(m_pReady, 1);
}

QAction *CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::UpdateCommandUI()
{
    CCommandTable &commands = m_app.Commands();
    for (const auto &[id, action] : m_actions) {
        const CommandState state = commands.State(id);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
    // The states just set hold the commands off while the link is busy:
    // they come back the moment it lets go, however the conversation ended
    // (its last answer, a question cancelled, a damaged reply, a lost port),
    // and not only once a menu is opened again.
    if (m_app.IsLinkBusy() && !m_bStatesWaitForLink) {
        m_bStatesWaitForLink = true;
        CConversationGate::WhenOver(this, [this] {
            m_bStatesWaitForLink = false;
            UpdateCommandUI();
        });
    }
}

bool CMainFrame::RunCommand(int id)
{
    const bool ran = m_app.Commands().Dispatch(id);
    UpdateCommandUI();
    return ran;
}

void CMainFrame::UpdateRecentFiles()
{
    for (int i = 0; i < ID_FILE_MRU_COUNT; ++i) {
        QAction *action = Action(ID_FILE_MRU_FILE1 + i);
        if (!action)
            continue;
        const size_t n = static_cast<size_t>(i);
        const bool used = n < m_app.m_arRecentFiles.size();
        action->setVisible(used);
        if (used) {
            const QString path = dialogtext::fromPath(m_app.m_arRecentFiles[n]);
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
            action->setToolTip(path);
        }
    }
}

void CMainFrame::UpdateFrameTitle()
{
    // A program opened names its part by the file's title; one without a
    // file by the part name it holds.
    const std::string &path = m_doc.GetPathName();
    if (path.empty()) {
        SetWindowTitle(Document::WindowTitle(m_doc.m_strPartName, LoadString(IDS_TITLE_NOT_SAVED)));
        return;
    }
    SetWindowTitle(Document::WindowTitle(
        fileio::PathText(std::filesystem::path(path).stem().string()), fileio::PathText(path)));
}

void CMainFrame::RefreshReach()
{
    const QString menuKeys = reach::AssignAccessKeys(menuBar());
    reach::AssignAccessKeys(this, menuKeys);
    reach::NameControls(this);
    CControlHelp::Describe(this);
}

void CMainFrame::ShowFrame()
{
    RefreshReach();
    showMaximized();
    UpdateCommandUI();
}

void CMainFrame::UpdateAllViews()
{
    m_pView->OnUpdate();
    UpdateCommandUI();
}

void CMainFrame::SetWindowTitle(const std::string &title)
{
    setWindowTitle(dialogtext::fromAnsi(title));
}

void CMainFrame::FileSaved(const std::string &path)
{
    m_app.AddToRecentFileList(path);
}

void CMainFrame::BeginWaitCursor()
{
    ++m_nWaitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWaitCursor()
{
    if (m_nWaitDepth == 0)
        return;
    --m_nWaitDepth;
    QApplication::restoreOverrideCursor();
}

void CMainFrame::EnableMainWindow(bool enable)
{
    setEnabled(enable);
}

// ---------------------------------------------------------------------------
// Waits of the link

int CMainFrame::WaitTextId(const std::string &command, const std::string &expected)
{
    struct Wait
    {
        const char *expected;
        int textId;
    };
    // The run and a single trial measurement share their reply tag.
    if (command.rfind("E_RUN", 0) == 0)
        return IDS_WAIT_RUN;
    static constexpr Wait kWaits[] = {
        {"TARQUEN", IDS_WAIT_IDENTITY},
        {"A_MAX_FREQ_E", IDS_WAIT_LIMITS},
        {"A_HARDWARE_E", IDS_WAIT_LIMITS},
        {"A_MAX_BIAS_E", IDS_WAIT_LIMITS},
        {"A_STAT", IDS_WAIT_CONTROL},
        {"A_ACK_MEAS_E", IDS_WAIT_TEST_LOAD},
        {"A_RES_E", IDS_WAIT_MEASUREMENT},
        {"A_CONDS_E", IDS_WAIT_MEASUREMENT},
        {"A_XY_E", IDS_WAIT_MEASUREMENT},
        {"A_SCOMP_E", IDS_WAIT_COMPENSATION},
        {"A_OCOMP_E", IDS_WAIT_COMPENSATION},
        {"A_ACK_PROG_E", IDS_WAIT_INSTRUMENT_ACK},
        {"S_ACK_PROG_E", IDS_WAIT_SERVER_ACK},
        {"A_PROG_E", IDS_WAIT_INSTRUMENT_PROGRAM},
        {"S_PROG_E", IDS_WAIT_SERVER_PROGRAM},
        {"S_RQ_PW_E", IDS_WAIT_SERVER_PASSWORD},
    };
    for (const Wait &wait : kWaits) {
        if (expected.rfind(wait.expected, 0) == 0)
            return wait.textId;
    }
    return IDS_WAIT_INSTRUMENT;
}

QString CMainFrame::StatusText() const
{
    return m_pReady->text();
}

void CMainFrame::ShowStatus(const std::string &text)
{
    m_pReady->setText(dialogtext::fromAnsi(text));
}

void CMainFrame::WaitBegins(const std::string &command, const std::string &expected)
{
    m_pReady->setText(dialogtext::packText(WaitTextId(command, expected)));
    // Painted now: the wait may not hand out a paint event before its first tick.
    m_pReady->repaint();
    UpdateCommandUI();
}

void CMainFrame::WaitEnds()
{
    if (LinkWaitsRunning() == 0)
        m_pReady->setText(dialogtext::packText(IDS_READY));
    UpdateCommandUI();
}

// ---------------------------------------------------------------------------
// Dropped files

QString CMainFrame::DroppedProgramFile(const QList<QUrl> &urls)
{
    // One local file whose name ends in ".kmp", in any case; anything else is ignored.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty() || !path.endsWith(QLatin1String(".kmp"), Qt::CaseInsensitive))
        return {};
    return path;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && !DroppedProgramFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    if (OnDropFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool CMainFrame::OnDropFiles(const QList<QUrl> &urls)
{
    const QString path = DroppedProgramFile(urls);
    if (path.isEmpty())
        return false;
    activateWindow();
    // While the link is busy the program must not change under a transfer.
    if (m_app.IsLinkBusy())
        return false;
    // The save question and the file chooser are those of File > Open.
    const CHelpContext::Scope help(ID_FILE_OPEN);
    m_app.OpenDocumentFile(dialogtext::toPath(path));
    return true;
}

// ---------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // Not while the link is busy or a conversation is still telling its
    // outcome (the gate's one rule, as for a quit): the close waits until
    // the outcome has been told and the link is free, and then the program
    // quits. Never without the save question (whose windows are those of
    // File > Exit).
    if (CConversationGate::HoldsRequestsToEnd()) {
        CConversationGate::QuitWhenFree();
        event->ignore();
        return;
    }
    const CHelpContext::Scope help(ID_APP_EXIT);
    const QPointer<QWidget> focus = focusWidget();
    if (!m_doc.SaveModified()) {
        event->ignore();
        // The program stays: the keys go back where they were. The window
        // manager may leave no window active once the question is gone.
        if (isVisible() && !isMinimized())
            activateWindow();
        if (focus && focus->window() == this && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    event->accept();
}

bool CMainFrame::AsksToClose(QObject *receiver, const QEvent &event) const
{
    // Input reaches the native window first, then the widget it is for.
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    const bool here = receiver == this || (windowHandle() && receiver == windowHandle())
                      || (widget && widget->window() == this);
    if (!here)
        return false;
    if (event.type() == QEvent::Close)
        return receiver == this || receiver == windowHandle();
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const QAction *exit = Action(ID_APP_EXIT);
    const QKeyCombination key = static_cast<const QKeyEvent &>(event).keyCombination();
    return exit && !exit->shortcut().isEmpty() && QKeySequence(key) == exit->shortcut();
}
