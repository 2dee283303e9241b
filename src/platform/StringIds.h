#pragma once

// The numbers of the language-pack texts (resources/Languages/<Language>.txt).
//
// This header is the only place where a text's number is written: code names
// every text by one of these constants. Each area of the program keeps its own
// block below, so that texts added for one window never collide with another's;
// a number that two areas show is defined once, in the first block that needs it.
//
// Numbers below 1000 and 61000-61999 are the instrument program's historical
// string numbers (messages, listing titles and labels); 70000-79999 are the
// core's own messages; 80000 and up are the desktop program's own texts.

// ---- Core: messages of the model, the document and the link -----------------

// ---- Core: listing titles and labels -----------------------------------------

// ---- Application: menus, toolbar tips, status prompts, small dialogs (80000-80999)
// Texts of the core that the application names.
inline constexpr int IDS_PORT_NOT_OPENED = 115;
inline constexpr int IDS_TITLE_PART = 61212;
inline constexpr int IDS_TITLE_FILE = 61213;
inline constexpr int IDS_UNTITLED = 61443;
// Texts the Parts number.
inline constexpr int IDS_PASSWORD_TOO_LONG = 311;
inline constexpr int IDS_PASSWORD_EMPTY = 312;
inline constexpr int IDS_PASSWORD_BAD_CHARACTER = 313;
inline constexpr int IDS_LANGUAGE_NEXT_START = 319;
inline constexpr int IDS_APP_TITLE = 57344;
// Menus, prompts, dialogs and messages of the application.
inline constexpr int IDS_MENU_FILE = 80001;
inline constexpr int IDS_MENU_TESTS = 80002;
inline constexpr int IDS_MENU_SCHEMATIC = 80003;
inline constexpr int IDS_MENU_VIEW = 80004;
inline constexpr int IDS_MENU_PROGRAM = 80005;
inline constexpr int IDS_MENU_INSTRUMENT = 80006;
inline constexpr int IDS_MENU_SETTINGS = 80007;
inline constexpr int IDS_MENU_HELP_TITLE = 80008;
inline constexpr int IDS_MENU_FILE_NEW = 80009;
inline constexpr int IDS_PROMPT_FILE_NEW = 80010;
inline constexpr int IDS_MENU_FILE_OPEN = 80011;
inline constexpr int IDS_PROMPT_FILE_OPEN = 80012;
inline constexpr int IDS_MENU_FILE_SAVE = 80013;
inline constexpr int IDS_PROMPT_FILE_SAVE = 80014;
inline constexpr int IDS_MENU_FILE_SAVE_AS = 80015;
inline constexpr int IDS_PROMPT_FILE_SAVE_AS = 80016;
inline constexpr int IDS_MENU_FILE_PRINT = 80017;
inline constexpr int IDS_PROMPT_FILE_PRINT = 80018;
inline constexpr int IDS_MENU_FILE_PRINT_PREVIEW = 80019;
inline constexpr int IDS_PROMPT_FILE_PRINT_PREVIEW = 80020;
inline constexpr int IDS_MENU_FILE_PRINT_SETUP = 80021;
inline constexpr int IDS_PROMPT_FILE_PRINT_SETUP = 80022;
inline constexpr int IDS_MENU_PRINT_HEADER = 80023;
inline constexpr int IDS_PROMPT_PRINT_HEADER = 80024;
inline constexpr int IDS_PROMPT_FILE_MRU = 80025;
inline constexpr int IDS_MENU_APP_EXIT = 80026;
inline constexpr int IDS_PROMPT_APP_EXIT = 80027;
inline constexpr int IDS_MENU_NEW_TEST = 80028;
inline constexpr int IDS_PROMPT_NEW_TEST = 80029;
inline constexpr int IDS_MENU_EDIT_TEST = 80030;
inline constexpr int IDS_PROMPT_EDIT_TEST = 80031;
inline constexpr int IDS_MENU_DELETE_TEST = 80032;
inline constexpr int IDS_PROMPT_DELETE_TEST = 80033;
inline constexpr int IDS_MENU_ADD_WINDING = 80034;
inline constexpr int IDS_PROMPT_ADD_WINDING = 80035;
inline constexpr int IDS_MENU_EDIT_WINDING = 80036;
inline constexpr int IDS_PROMPT_EDIT_WINDING = 80037;
inline constexpr int IDS_MENU_DELETE_WINDING = 80038;
inline constexpr int IDS_PROMPT_DELETE_WINDING = 80039;
inline constexpr int IDS_MENU_ADD_CORE = 80040;
inline constexpr int IDS_PROMPT_ADD_CORE = 80041;
inline constexpr int IDS_MENU_DELETE_CORE = 80042;
inline constexpr int IDS_PROMPT_DELETE_CORE = 80043;
inline constexpr int IDS_MENU_ADD_SCREEN = 80044;
inline constexpr int IDS_PROMPT_ADD_SCREEN = 80045;
inline constexpr int IDS_MENU_DELETE_SCREEN = 80046;
inline constexpr int IDS_PROMPT_DELETE_SCREEN = 80047;
inline constexpr int IDS_MENU_SHOW_PROGRAM = 80048;
inline constexpr int IDS_PROMPT_SHOW_PROGRAM = 80049;
inline constexpr int IDS_MENU_SHOW_SCHEMATIC = 80050;
inline constexpr int IDS_PROMPT_SHOW_SCHEMATIC = 80051;
inline constexpr int IDS_MENU_VIEW_TOOLBAR = 80052;
inline constexpr int IDS_PROMPT_VIEW_TOOLBAR = 80053;
inline constexpr int IDS_MENU_VIEW_STATUS_BAR = 80054;
inline constexpr int IDS_PROMPT_VIEW_STATUS_BAR = 80055;
inline constexpr int IDS_MENU_CONFIGURE = 80056;
inline constexpr int IDS_PROMPT_CONFIGURE = 80057;
inline constexpr int IDS_MENU_EXTERNAL_SOURCES = 80058;
inline constexpr int IDS_PROMPT_EXTERNAL_SOURCES = 80059;
inline constexpr int IDS_MENU_DOWNLOAD_CHECKED = 80060;
inline constexpr int IDS_PROMPT_DOWNLOAD_CHECKED = 80061;
inline constexpr int IDS_MENU_UPLOAD_INSTRUMENT = 80062;
inline constexpr int IDS_PROMPT_UPLOAD_INSTRUMENT = 80063;
inline constexpr int IDS_MENU_COMPENSATION = 80064;
inline constexpr int IDS_PROMPT_COMPENSATION = 80065;
inline constexpr int IDS_MENU_RUN_PROGRAM = 80066;
inline constexpr int IDS_PROMPT_RUN_PROGRAM = 80067;
inline constexpr int IDS_MENU_DOWNLOAD_SERVER = 80068;
inline constexpr int IDS_PROMPT_DOWNLOAD_SERVER = 80069;
inline constexpr int IDS_MENU_UPLOAD_SERVER = 80070;
inline constexpr int IDS_PROMPT_UPLOAD_SERVER = 80071;
inline constexpr int IDS_MENU_SET_PASSWORD = 80072;
inline constexpr int IDS_PROMPT_SET_PASSWORD = 80073;
inline constexpr int IDS_MENU_SELF_TEST = 80074;
inline constexpr int IDS_PROMPT_SELF_TEST = 80075;
inline constexpr int IDS_MENU_FIRMWARE = 80076;
inline constexpr int IDS_PROMPT_FIRMWARE = 80077;
inline constexpr int IDS_MENU_COM_PORT = 80078;
inline constexpr int IDS_PROMPT_COM_PORT = 80079;
inline constexpr int IDS_MENU_PREFERENCES = 80080;
inline constexpr int IDS_PROMPT_PREFERENCES = 80081;
inline constexpr int IDS_MENU_LANGUAGE = 80082;
inline constexpr int IDS_PROMPT_LANGUAGE = 80083;
inline constexpr int IDS_MENU_HELP = 80084;
inline constexpr int IDS_PROMPT_HELP = 80085;
inline constexpr int IDS_MENU_HELP_INDEX = 80086;
inline constexpr int IDS_PROMPT_HELP_INDEX = 80087;
inline constexpr int IDS_MENU_CONTEXT_HELP = 80088;
inline constexpr int IDS_PROMPT_CONTEXT_HELP = 80089;
inline constexpr int IDS_MENU_APP_ABOUT = 80090;
inline constexpr int IDS_PROMPT_APP_ABOUT = 80091;
inline constexpr int IDS_TOOLBAR_TITLE = 80092;
inline constexpr int IDS_READY = 80093;
inline constexpr int IDS_PROGRAM_PANE_PLACEHOLDER = 80094;
inline constexpr int IDS_FILE_EMPTY = 80096;
inline constexpr int IDS_FILTER_KMP = 80097;
inline constexpr int IDS_BUTTON_OK = 80098;
inline constexpr int IDS_BUTTON_CANCEL = 80099;
inline constexpr int IDS_ABOUT_TITLE = 80100;
inline constexpr int IDS_ABOUT_VERSION = 80101;
inline constexpr int IDS_ABOUT_MAKER = 80102;
inline constexpr int IDS_HEADER_TITLE = 80103;
inline constexpr int IDS_HEADER_LABEL = 80104;
inline constexpr int IDS_LANGUAGE_TITLE = 80105;
inline constexpr int IDS_LANGUAGE_LABEL = 80106;
inline constexpr int IDS_LANGUAGE_ENGLISH = 80107;
inline constexpr int IDS_LANGUAGE_GERMAN = 80108;
inline constexpr int IDS_LANGUAGE_ITALIAN = 80109;
inline constexpr int IDS_PREFS_TITLE = 80110;
inline constexpr int IDS_PREFS_COMPENSATION = 80111;
inline constexpr int IDS_PREFS_DEFAULTS = 80112;
inline constexpr int IDS_PASSWORD_TITLE = 80113;
inline constexpr int IDS_PASSWORD_ENTRY = 80114;
inline constexpr int IDS_PASSWORD_CONFIRM = 80115;

// ---- Parameter-dialog framework, LS and LP (81000-81499) ----------------------

// ---- Program pane (81500-81999) -------------------------------------------------

// ---- Schematic (82000-82499) ----------------------------------------------------
// Messages of the schematic pane and the winding entry keep their historical numbers.
inline constexpr int IDS_SCHEMATIC_DELETE_ELEMENT = 33;
inline constexpr int IDS_TERMINAL_NAME_MISSING = 37;
inline constexpr int IDS_TERMINAL_NAMES_EQUAL = 38;
inline constexpr int IDS_TERMINAL_BAD_CHARACTER = 40;
inline constexpr int IDS_SCHEMATIC_RENAME_WINDING = 80;
inline constexpr int IDS_TERMINAL_OTHER_SIDE = 81;
inline constexpr int IDS_TERMINAL_LEAVES_NONE_OWN = 82;
inline constexpr int IDS_TERMINAL_NONE_OWN = 83;
inline constexpr int IDS_TERMINAL_TOO_MANY_USES = 85;
inline constexpr int IDS_TERMINAL_RESERVED = 243;
inline constexpr int IDS_TERMINAL_ENTRY_TITLE = 82000;
inline constexpr int IDS_TERMINAL_START_LABEL = 82001;
inline constexpr int IDS_TERMINAL_FINISH_LABEL = 82002;
inline constexpr int IDS_SCHEMATIC_OK = 82003;
inline constexpr int IDS_SCHEMATIC_CANCEL = 82004;
inline constexpr int IDS_SCHEMATIC_HINT = 82005;
inline constexpr int IDS_SCHEMATIC_SHOW_PROGRAM = 82006;
inline constexpr int IDS_SCHEMATIC_PANE_NAME = 82007;

// ---- Printing and results (82500-82999) ------------------------------------------

// ---- Dialogs D, QL, LL, LLO, LLU, LSB family, Z, RLP, RLS, R, R2, ZB, ZBX (83000-83499)

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)
