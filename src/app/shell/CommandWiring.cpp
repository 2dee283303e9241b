// The command table: one line per command. Whoever adds a command's handler
// adds its line here.
#include "CommandWiring.h"

#include "CommandIds.h"
#include "Document.h"
#include "FirmwareCommands.h"
#include "HelpPages.h"
#include "LinkCommands.h"
#include "MainFrame.h"
#include "PrintCommands.h"
#include "ProgramOptionsCommands.h"
#include "SchematicPane.h"
#include "TesselApp.h"
#include "View.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include <filesystem>

// Binds each command id to a handler, an optional state rule and flags in the application's
// command table. Every lambda captures `app`, `frame`, `view` or `doc` by reference, so all four
// must outlive the table. The frame's actions must already exist, because the schematic menu and
// the toolbar are looked up here.
void WireCommands(CTesselApp &app, CMainFrame &frame, View &view)
{
    using F = CCommandTable::Flags;
    CCommandTable &t = app.Commands();
    Document &doc = *app.GetDocument();
    // Turns a const View member into a state callback that asks the view afresh each time. For
    // example, `rule(&View::CanEditTests)` calls `view.CanEditTests()`, which serves both Edit and
    // Delete test.
    auto rule
        = [&view](CommandState (View::*r)() const) { return [&view, r] { return (view.*r)(); }; };

    // File
    t.Register(
        ID_FILE_NEW, [&app] { app.OnFileNew(); }, {}, F::ChangesDocument);
    t.Register(
        ID_FILE_OPEN, [&app] { app.OnFileOpen(); }, {}, F::ChangesDocument);
    t.Register(
        ID_FILE_SAVE,
        [&doc] { doc.OnFileSave(); },
        [&doc] { return CommandState{doc.CanSave()}; },
        F::ChangesDocument);
    t.Register(
        ID_FILE_SAVE_AS,
        [&doc] { doc.OnFileSaveAs(); },
        [&doc] { return CommandState{doc.CanSaveAs()}; },
        F::ChangesDocument);
    t.Register(ID_PRINT_HEADER, [&app] { app.OnPrintHeader(); });
    // Every printout carries the header as it stands when it is printed.
    auto printing = [&app, &view]() -> CPrintCommands & {
        // Print and preview go through `printing`, so a header edited since the last printout
        // reaches the view first. Print setup prints nothing and calls `PrintCommands()` directly.
        view.SetPrintHeader(app.m_szPrintHeader);
        return app.PrintCommands();
    };
    t.Register(ID_FILE_PRINT, [printing, &doc, &frame] { printing().OnFilePrint(doc, &frame); });
    t.Register(ID_FILE_PRINT_PREVIEW,
               [printing, &doc, &frame] { printing().OnFilePrintPreview(doc, &frame); });
    t.Register(ID_FILE_PRINT_SETUP,
               [&app, &frame] { app.PrintCommands().OnFilePrintSetup(&frame); });
    // Registers one command per recent-file slot, with the slot index captured by value.
    for (int i = 0; i < ID_FILE_MRU_COUNT; ++i) {
        const size_t n = static_cast<size_t>(i);
        t.Register(
            ID_FILE_MRU_FILE1 + i,
            [&app, n] {
                // The list can shrink between the state check and the click, so the handler checks
                // the index as well as the rule. With two recent files, slot 3 (n = 2) is disabled
                // and also returns here.
                if (n >= app.m_arRecentFiles.size())
                    return;
                // The path is copied, not referenced into the list, so `std::erase` below compares
                // against a stable value while it moves elements.
                const std::string path = app.m_arRecentFiles[n];
                // A file that is gone leaves the list.
                if (!app.OpenDocumentFile(path) && !std::filesystem::exists(path)) {
                    std::erase(app.m_arRecentFiles, path);
                    // Hides the slots past the list's new size and renumbers the texts of the
                    // rest.
                    app.MainFrame()->UpdateRecentFiles();
                }
            },
            [&app, n] { return CommandState{n < app.m_arRecentFiles.size()}; },
            F::ChangesDocument);
    }
    t.Register(ID_APP_EXIT, [&frame] { frame.close(); });

    // Test lists
    t.Register(
        ID_NEW_TEST, [&view] { view.OnNewTest(); }, rule(&View::CanNewTest), F::ChangesDocument);
    t.Register(
        ID_EDIT_TEST,
        [&view] { view.OnEditTest(); },
        rule(&View::CanEditTests),
        F::ChangesDocument);
    t.Register(
        ID_DELETE_TEST,
        [&view] { view.OnDeleteTest(); },
        rule(&View::CanEditTests),
        F::ChangesDocument);

    // Schematic
    t.Register(
        ID_ADD_WINDING,
        [&view] { view.OnAddWinding(); },
        rule(&View::CanAddWinding),
        F::ChangesDocument);
    t.Register(
        ID_EDIT_WINDING,
        [&view] { view.OnEditWinding(); },
        rule(&View::CanEditWinding),
        F::ChangesDocument);
    t.Register(
        ID_DELETE_WINDING,
        [&view] { view.OnDeleteWinding(); },
        rule(&View::CanEditWinding),
        F::ChangesDocument);
    t.Register(
        ID_WIRE_TERMINALS,
        [&view] { view.OnWireTerminals(); },
        rule(&View::CanWireTerminals),
        F::ChangesDocument);
    t.Register(
        ID_ADD_CORE, [&view] { view.OnAddCore(); }, rule(&View::CanAddCore), F::ChangesDocument);
    t.Register(
        ID_DELETE_CORE,
        [&view] { view.OnDeleteCore(); },
        rule(&View::CanDeleteCore),
        F::ChangesDocument);
    t.Register(
        ID_ADD_SCREEN,
        [&view] { view.OnAddScreen(); },
        rule(&View::CanAddScreen),
        F::ChangesDocument);
    t.Register(
        ID_DELETE_SCREEN,
        [&view] { view.OnDeleteScreen(); },
        rule(&View::CanDeleteScreen),
        F::ChangesDocument);

    // The schematic pane's menu for the keyboard is the Schematic menu, its
    // commands the same ones under the same rules.
    if (const QAction *wire = frame.Action(ID_WIRE_TERMINALS)) {
        for (QObject *menu : wire->associatedObjects()) {
            if (auto *schematic = qobject_cast<QMenu *>(menu))
                view.SchematicPane().SetContextMenu(schematic);
        }
    }

    // View
    t.Register(
        ID_SHOW_PROGRAM_PANE,
        [&view] { view.OnShowProgramPane(); },
        rule(&View::CanShowProgramPane));
    t.Register(
        ID_SHOW_SCHEMATIC_PANE,
        [&view] { view.OnShowSchematicPane(); },
        rule(&View::CanShowSchematicPane));
    // Looks up the toolbar by the object name that `createToolBar` gives it.
    QToolBar *toolBar = frame.findChild<QToolBar *>(QString::number(AFX_IDW_TOOLBAR));
    t.Register(
        ID_VIEW_TOOLBAR,
        [toolBar] { toolBar->setVisible(!toolBar->isVisible()); },
        [toolBar] {
            // Always enabled; the check mark mirrors the toolbar's visibility, so the View menu
            // shows its current state.
            return CommandState{true, toolBar->isVisible()};
        });
    t.Register(
        ID_VIEW_STATUS_BAR,
        [&frame] { frame.statusBar()->setVisible(!frame.statusBar()->isVisible()); },
        [&frame] {
            // Same pattern as the toolbar: always enabled, and checked while the status bar shows.
            return CommandState{true, frame.statusBar()->isVisible()};
        });

    // Instrument: the document's commands, each one conversation on the link.
    t.Register(
        ID_DOWNLOAD_CHECKED, [&doc] { doc.OnDownloadChecked(); }, {}, F::UsesLink);
    t.Register(
        ID_UPLOAD_FROM_INSTRUMENT,
        [&doc] { doc.OnUploadFromInstrument(); },
        {},
        F::UsesLink | F::ChangesDocument);
    t.Register(
        ID_MEASURE_COMPENSATION, [&doc] { doc.OnMeasureCompensation(); }, {}, F::UsesLink);
    t.Register(
        ID_DOWNLOAD_TO_SERVER, [&doc] { doc.OnDownloadToServer(); }, {}, F::UsesLink);
    t.Register(
        ID_UPLOAD_FROM_SERVER,
        [&doc] { doc.OnUploadFromServer(); },
        {},
        F::UsesLink | F::ChangesDocument);
    t.Register(
        ID_RUN_PROGRAM, [&doc] { doc.OnRunAndShowResults(); }, {}, F::UsesLink);
    // A fresh CLinkCommands is built on each run, so no state carries from one run to the next;
    // the firmware commands below work the same way.
    t.Register(
        ID_SET_PASSWORD, [&frame] { CLinkCommands(&frame).OnSetPassword(); }, {}, F::UsesLink);
    t.Register(
        ID_DOWNLOAD_FIRMWARE,
        [&frame] { CFirmwareCommands(&frame).OnDownloadFirmware(); },
        {},
        F::UsesLink);
    t.Register(
        ID_SELF_TEST_RESULTS,
        [&frame] { CFirmwareCommands(&frame).OnSelfTestResults(); },
        {},
        F::UsesLink);

    // Program
    t.Register(
        ID_CONFIGURE,
        [&doc] { CProgramOptionsCommands::OnConfigure(doc); },
        {},
        F::ChangesDocument);
    t.Register(
        ID_EXTERNAL_SOURCES,
        [&doc] { CProgramOptionsCommands::OnExternalSources(doc); },
        {},
        F::ChangesDocument);

    // Settings
    // The program and what it checks follow the model on the chosen port.
    t.Register(ID_COM_PORT, [&frame] {
        // The callback passed to `OnComPort` lets it refresh the command states while the port is
        // being chosen. When it returns false, the views are not updated and no report is shown.
        CLinkCommands commands(&frame);
        if (!commands.OnComPort([&frame] { frame.UpdateCommandUI(); }))
            return;
        frame.UpdateAllViews();
        // Which model answered on the port, or that none did.
        if (!commands.Report().empty())
            frame.ShowStatus(commands.Report());
    });
    t.Register(ID_PREFERENCES, [&app] { app.OnPreferences(); });
    t.Register(ID_LANGUAGE, [&app] { app.OnLanguage(); });

    // Help
    t.Register(ID_APP_ABOUT, [&app] { app.OnAppAbout(); });
    t.Register(ID_HELP, [&app, &view] {
        // F1 opens help for the pane on show. The program pane maps to its show command's id and
        // any other pane to the schematic one, and the help page table gives each id its page.
        app.WinHelp(view.m_nPane == View::kProgramPane ? ID_SHOW_PROGRAM_PANE
                                                       : ID_SHOW_SCHEMATIC_PANE);
    });
    // Index, default help and Help > Using all open context 0.
    t.Register(ID_HELP_INDEX, [&app] { app.WinHelp(0); });
    t.Register(ID_HELP_TERMS, [&app] { app.OpenHelpPage(std::string(CHelpPages::kTerms)); });
    t.Register(ID_DEFAULT_HELP, [&app] { app.WinHelp(0); });
    t.Register(ID_HELP_USING, [&app] { app.WinHelp(0); });
    // Shift+F1 enters What's This mode. Each action's What's This text is its status-bar prompt,
    // as set in `newAction`.
    t.Register(ID_CONTEXT_HELP, [] { QWhatsThis::enterWhatsThisMode(); });
}
