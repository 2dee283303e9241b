#pragma once

#include "DocumentViews.h"
#include "LinkActivity.h"
#include "MainWindowAccess.h"
#include "WaitCursor.h"

#include <QMainWindow>

#include <map>
#include <string>

class CPackTranslator;
class CTesselApp;
class Document;
class QAction;
class QLabel;
class QToolBar;
class View;

// The one top-level window: menus, the toolbar's seven slots, the status bar
// with the command prompts, and the view. Every action carries its command
// id; what an action does and when it is enabled come from the application's
// command table. One ".kmp" file dropped on the window opens.
class CMainFrame : public QMainWindow,
                   public IDocumentViews,
                   public IMainWindowAccess,
                   public IWaitCursor,
                   public ILinkActivity
{
    Q_OBJECT

public:
    CMainFrame(CTesselApp &app, Document &doc);
    ~CMainFrame() override;

    View &GetView() const { return *m_pView; }

    // The action of command `id`; null when no menu or toolbar slot has it.
    QAction *Action(int id) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateCommandUI();
    // Runs command `id` as the menu would.
    bool RunCommand(int id);
    // The recent-file entries of the File menu.
    void UpdateRecentFiles();
    // "<program title> - Tessel".
    void UpdateFrameTitle();
    // Shown maximised, as the program starts.
    void ShowFrame();

    // The file a drop of `urls` would open; empty when the drop is ignored.
    static QString DroppedProgramFile(const QList<QUrl> &urls);
    // Files dropped on the window: one program file opens. False when ignored.
    bool OnDropFiles(const QList<QUrl> &urls);

    // IDocumentViews
    void UpdateAllViews() override;
    void SetWindowTitle(const std::string &title) override;
    // A saved program joins the recent files.
    void FileSaved(const std::string &path) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // IMainWindowAccess
    void EnableMainWindow(bool enable) override;
    // ILinkActivity: the status bar says what a conversation waits for.
    void WaitBegins(const std::string &command, const std::string &expected) override;
    void WaitEnds() override;

    // The text (its id) that tells what a wait for `expected` after `command` waits for.
    static int WaitTextId(const std::string &command, const std::string &expected);
    // The status bar's message pane.
    QString StatusText() const;
    // A text in the status bar's message pane, until the link's next wait.
    void ShowStatus(const std::string &text) override;

    // Access keys unique in each menu and in the window (the menu bar's
    // first), and a name for every control of both panes.
    void RefreshReach();

    // Whether the user's input `event` sent to `receiver` asks this window
    // to close, and with it the program: a close of the window, the Exit
    // command's key typed in it.
    bool AsksToClose(QObject *receiver, const QEvent &event) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolBar();
    void createStatusBar();
    QAction *newAction(int id, int textId, int promptId);

    CTesselApp &m_app;
    Document &m_doc;
    View *m_pView;
    QToolBar *m_pToolBar = nullptr;
    QLabel *m_pReady = nullptr;
    // Key names of the menu shortcuts in the pack's language.
    CPackTranslator *m_pKeyNames;
    std::map<int, QAction *> m_actions;
    IMainWindowAccess *m_pPreviousAccess = nullptr;
    IWaitCursor *m_pPreviousCursor = nullptr;
    ILinkActivity *m_pPreviousActivity = nullptr;
    int m_nWaitDepth = 0;
    // The commands' states are to be brought up to date once the link is free.
    bool m_bStatesWaitForLink = false;
};
