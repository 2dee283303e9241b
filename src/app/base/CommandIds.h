#pragma once

// Command ids of the menus, the toolbar and the accelerators. Every QAction
// carries its id (QAction::data and the object name "cmd<id>"), and the
// command table (CommandTable.h) maps each id to its handler and its update rule.

// ---- File ----------------------------------------------------------------------
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // four entries: 57616-57619
inline constexpr int ID_FILE_MRU_COUNT = 4;
inline constexpr int ID_PRINT_HEADER = 32835;
inline constexpr int ID_APP_EXIT = 57665;

// ---- Test lists (the view) --------------------------------------------------------
inline constexpr int ID_NEW_TEST = 32810;
inline constexpr int ID_EDIT_TEST = 32809;
inline constexpr int ID_DELETE_TEST = 32811;

// ---- Schematic (the view) ---------------------------------------------------------
inline constexpr int ID_ADD_WINDING = 32831;
inline constexpr int ID_EDIT_WINDING = 32778;
inline constexpr int ID_DELETE_WINDING = 32808;
inline constexpr int ID_ADD_CORE = 32790;
inline constexpr int ID_DELETE_CORE = 32791;
inline constexpr int ID_ADD_SCREEN = 32794;
inline constexpr int ID_DELETE_SCREEN = 32796;
// The fixture pins of the selected element's terminals, in a window.
inline constexpr int ID_WIRE_TERMINALS = 32851;

// ---- View -------------------------------------------------------------------------
inline constexpr int ID_SHOW_PROGRAM_PANE = 32780;
inline constexpr int ID_SHOW_SCHEMATIC_PANE = 32786;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// ---- Program (the document) ---------------------------------------------------------
inline constexpr int ID_CONFIGURE = 32772;
inline constexpr int ID_EXTERNAL_SOURCES = 32838;

// ---- Instrument ---------------------------------------------------------------------
inline constexpr int ID_DOWNLOAD_CHECKED = 32775;
inline constexpr int ID_UPLOAD_FROM_INSTRUMENT = 32776;
inline constexpr int ID_MEASURE_COMPENSATION = 32829;
inline constexpr int ID_RUN_PROGRAM = 32821;
inline constexpr int ID_DOWNLOAD_TO_SERVER = 32773;
inline constexpr int ID_UPLOAD_FROM_SERVER = 32774;
inline constexpr int ID_SET_PASSWORD = 32839;
inline constexpr int ID_SELF_TEST_RESULTS = 32843;
inline constexpr int ID_DOWNLOAD_FIRMWARE = 32832;

// ---- Settings -------------------------------------------------------------------------
inline constexpr int ID_COM_PORT = 32820;
inline constexpr int ID_PREFERENCES = 32836;
inline constexpr int ID_LANGUAGE = 32840;

// ---- Help -----------------------------------------------------------------------------
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
// The index of terms.
inline constexpr int ID_HELP_TERMS = 32850;

// ---- Window ids of the frame's bars ----------------------------------------------------
inline constexpr int AFX_IDW_TOOLBAR = 0xE800;
inline constexpr int AFX_IDW_STATUS_BAR = 0xE801;
