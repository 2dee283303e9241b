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
// Numbers below 81000 are the ones the dialogs have always shown.
inline constexpr int IDS_DLG_LEVEL_CURRENT_RANGE = 4;
inline constexpr int IDS_DLG_FREQUENCY_RANGE = 5;
inline constexpr int IDS_DLG_LEVEL_VOLTAGE_RANGE = 6;
inline constexpr int IDS_DLG_INDUCTANCE_ORDER = 48;
inline constexpr int IDS_DLG_INDUCTANCE_RANGE = 54;
inline constexpr int IDS_DLG_NO_TERMINAL = 70;
inline constexpr int IDS_DLG_TERMINAL_UNWIRED = 71;
inline constexpr int IDS_DLG_LINK_NOT_OPENED = 72;
inline constexpr int IDS_DLG_RESULT_UNREADABLE = 73;
inline constexpr int IDS_DLG_MEASURE_REJECTED = 75;
inline constexpr int IDS_DLG_FREQUENCY_NEEDED = 130;
inline constexpr int IDS_DLG_COMPENSATION_DONE = 145;
inline constexpr int IDS_DLG_INSTRUMENT_ERROR_1 = 173;
inline constexpr int IDS_DLG_INSTRUMENT_ERROR_2 = 174;
inline constexpr int IDS_DLG_INSTRUMENT_ERROR_3 = 180;
inline constexpr int IDS_DLG_INSTRUMENT_ERROR_4 = 181;
inline constexpr int IDS_DLG_INSTRUMENT_ERROR_5 = 185;
inline constexpr int IDS_DLG_BIAS_REJECTED = 183;
inline constexpr int IDS_DLG_TERMINALS_NOT_JOINED = 219;
inline constexpr int IDS_DLG_SAME_TERMINAL = 220;
inline constexpr int IDS_DLG_OFFSET_RANGE = 244;
inline constexpr int IDS_DLG_ASK_AUTO_LEVEL = 306;
inline constexpr int IDS_DLG_LIMITS_EQUAL = 310;
inline constexpr int IDS_DLG_LOAD_COMPENSATION_RANGE = 338;
inline constexpr int IDS_DLG_MEASURE_ABORTED = 61390;
inline constexpr int IDS_DLG_MEASURE_ABORTED_2 = 61391;
// Terminal checks.
inline constexpr int IDS_DLG_FIRST_TERMINAL_REPEATED = 158;
inline constexpr int IDS_DLG_INPUT_NOT_JOINED = 159;
inline constexpr int IDS_DLG_OUTPUT_NOT_JOINED = 160;
inline constexpr int IDS_DLG_OUTPUT_SAME = 161;
inline constexpr int IDS_DLG_SECOND_TERMINAL_REPEATED = 162;
inline constexpr int IDS_DLG_INPUT_SAME = 210;
inline constexpr int IDS_DLG_INPUT_IS_OUTPUT = 211;
inline constexpr int IDS_DLG_PRIMARY_NOT_JOINED = 215;
inline constexpr int IDS_DLG_SECONDARY_NOT_JOINED = 216;
inline constexpr int IDS_DLG_HIGH_LOW_JOINED_MEASURE = 217;
inline constexpr int IDS_DLG_PAIR_SAME = 218;
inline constexpr int IDS_DLG_DRIVEN_NOT_JOINED = 221;
inline constexpr int IDS_DLG_HIGH_LOW_JOINED = 222;
inline constexpr int IDS_DLG_FIRST_PAIR_SAME = 223;
inline constexpr int IDS_DLG_SECOND_PAIR_SAME = 224;
inline constexpr int IDS_DLG_FIRST_PAIR_NOT_JOINED = 225;
inline constexpr int IDS_DLG_FIFTH_PAIR_REPEATS = 226;
inline constexpr int IDS_DLG_SECOND_PAIR_NOT_JOINED = 227;
inline constexpr int IDS_DLG_SURGE_NOT_JOINED = 228;
inline constexpr int IDS_DLG_SECOND_PAIR_SAME_Q = 229;
inline constexpr int IDS_DLG_THIRD_PAIR_SAME_Q = 230;
inline constexpr int IDS_DLG_PAIRS_SAME_Q = 231;
inline constexpr int IDS_DLG_MEASURED_IS_DRIVEN = 232;
inline constexpr int IDS_DLG_MEASURED_SAME_Q = 233;
inline constexpr int IDS_DLG_TWO_PAIRS_SAME_Q = 234;
inline constexpr int IDS_DLG_PRIMARY_SAME = 235;
inline constexpr int IDS_DLG_SECONDARY_SAME = 236;
inline constexpr int IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST = 245;
inline constexpr int IDS_DLG_LISTS_JOINED = 246;
inline constexpr int IDS_DLG_GROUPS_SAME = 247;
inline constexpr int IDS_DLG_WINDING_END_ALONE = 326;
inline constexpr int IDS_DLG_PRIMARY_REPEATED = 61204;
inline constexpr int IDS_DLG_SECONDARY_REPEATED = 61205;
inline constexpr int IDS_DLG_TITLE_LS = 81000;
inline constexpr int IDS_DLG_TITLE_LP = 81001;
inline constexpr int IDS_DLG_ENTER_NUMBER = 81010;
inline constexpr int IDS_DLG_ENTER_NUMBER_BETWEEN = 81011;
inline constexpr int IDS_DLG_NO_ACKNOWLEDGEMENT = 81012;
inline constexpr int IDS_DLG_UPPER_BEYOND_RANGE = 81014;
inline constexpr int IDS_DLG_LOWER_BEYOND_RANGE = 81015;
inline constexpr int IDS_DLG_ASK_SHORT_COMPENSATION = 138;
inline constexpr int IDS_DLG_ASK_OPEN_COMPENSATION = 137;
inline constexpr int IDS_DLG_NO_COMPENSATION = 146;
inline constexpr int IDS_DLG_OPEN_COMPENSATION_FAILED = 148;
inline constexpr int IDS_DLG_SHORT_COMPENSATION_FAILED = 149;
inline constexpr int IDS_DLG_NO_MODEL = 81022;
inline constexpr int IDS_DLG_LEVEL = 81050;
inline constexpr int IDS_DLG_FREQUENCY = 81051;
inline constexpr int IDS_DLG_SPEED = 81052;
inline constexpr int IDS_DLG_SPEED_SHORT = 81053;
inline constexpr int IDS_DLG_SPEED_MEDIUM = 81054;
inline constexpr int IDS_DLG_SPEED_LONG = 81055;
inline constexpr int IDS_DLG_HIGH_TERMINAL = 81056;
inline constexpr int IDS_DLG_LOW_TERMINAL = 81057;
inline constexpr int IDS_DLG_LIMITS = 81058;
inline constexpr int IDS_DLG_MODE_PERCENT = 81059;
inline constexpr int IDS_DLG_MODE_LOWER_UPPER = 81060;
inline constexpr int IDS_DLG_MODE_LOWER = 81061;
inline constexpr int IDS_DLG_MODE_UPPER = 81062;
inline constexpr int IDS_DLG_MODE_DEVIATION = 81063;
inline constexpr int IDS_DLG_LOWER_LIMIT = 81064;
inline constexpr int IDS_DLG_UPPER_LIMIT = 81065;
inline constexpr int IDS_DLG_NOMINAL = 81066;
inline constexpr int IDS_DLG_MINUS = 81067;
inline constexpr int IDS_DLG_PLUS = 81068;
inline constexpr int IDS_DLG_PERCENT = 81069;
inline constexpr int IDS_DLG_USER_OFFSET = 81070;
inline constexpr int IDS_DLG_MEASURE = 81071;
inline constexpr int IDS_DLG_TERMINALS = 81074;
inline constexpr int IDS_DLG_SIGNAL = 81075;
inline constexpr int IDS_DLG_NONE_ENTRY = 81076;
inline constexpr int IDS_DLG_LOGO = 81077;
inline constexpr int IDS_DLG_UNIT_MV = 81080;
inline constexpr int IDS_DLG_UNIT_V = 81081;
inline constexpr int IDS_DLG_UNIT_MA = 81082;
inline constexpr int IDS_DLG_UNIT_HZ = 81083;
inline constexpr int IDS_DLG_UNIT_KHZ = 81084;
inline constexpr int IDS_DLG_UNIT_MHZ = 81085;
inline constexpr int IDS_DLG_UNIT_NH = 81086;
inline constexpr int IDS_DLG_UNIT_UH = 81087;
inline constexpr int IDS_DLG_UNIT_MH = 81088;
inline constexpr int IDS_DLG_UNIT_H = 81089;
inline constexpr int IDS_DLG_UNIT_KH = 81090;

// ---- Program pane (81500-81999) -------------------------------------------------

inline constexpr int IDS_DELETE_TEST_QUESTION = 7;
inline constexpr int IDS_UNKNOWN_TEST_TYPE = 28;
inline constexpr int IDS_NO_TEST_TYPE_CHOSEN = 34;
inline constexpr int IDS_TRIM_NOT_ALLOWED_HERE = 139;
inline constexpr int IDS_SECOND_BIN = 237;
inline constexpr int IDS_DELETE_BEFORE_BIN_QUESTION = 238;
inline constexpr int IDS_INSERT_BEFORE_BIN_QUESTION = 239;
inline constexpr int IDS_BIN_ONLY_AT_END = 240;
inline constexpr int IDS_NOTHING_BETWEEN_TEST_AND_TRIM = 241;
// Texts of the toggle buttons of the preview and the test chooser.
inline constexpr int IDS_TOGGLE_EXPAND = 317;
inline constexpr int IDS_TOGGLE_COLLAPSE = 318;
inline constexpr int IDS_PANE_TEST_TYPES_HEADING = 81500;
inline constexpr int IDS_PANE_PREVIEW_HEADING = 81501;
inline constexpr int IDS_PANE_SHOW_SCHEMATIC = 81502;
inline constexpr int IDS_PANE_TESTS_HEADING = 81503;
inline constexpr int IDS_PANE_PREVIEW_TOGGLE_TIP = 81504;
inline constexpr int IDS_PANE_CHOOSER_TOGGLE_TIP = 81505;
inline constexpr int IDS_PANE_SHOW_SCHEMATIC_TIP = 81506;
inline constexpr int IDS_LIST_FULL = 81507;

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

// The printed program: list titles, header labels, the program data rows.
inline constexpr int IDS_PRINT_LISTING_TITLE = 322;
inline constexpr int IDS_PRINT_AUDIT_TITLE = 323;
inline constexpr int IDS_PRINT_DIAGNOSTIC_TITLE = 324;
inline constexpr int IDS_PRINT_AUDIT_LABEL = 325;
inline constexpr int IDS_PRINT_PART_NAME = 61215;
inline constexpr int IDS_PRINT_FIXTURE = 61216;
inline constexpr int IDS_PRINT_PAGE = 61217;
inline constexpr int IDS_PRINT_FILE = 61218;
inline constexpr int IDS_PRINT_SCHEMATIC = 61219;
inline constexpr int IDS_PRINT_PROGRAM_DATA = 61220;
inline constexpr int IDS_PRINT_FAIL_MODE = 61221;
inline constexpr int IDS_PRINT_OFF = 61222;
inline constexpr int IDS_PRINT_FAIL_MODE_1 = 61223;
inline constexpr int IDS_PRINT_FAIL_MODE_OTHER = 61224;
inline constexpr int IDS_PRINT_OPTION_0 = 61225;
inline constexpr int IDS_PRINT_ON = 61226;
inline constexpr int IDS_PRINT_OPTION_1 = 61227;
inline constexpr int IDS_PRINT_OPTION_2 = 61228;
inline constexpr int IDS_PRINT_OPTION_6 = 61229;
inline constexpr int IDS_PRINT_OPTION_7 = 61230;
inline constexpr int IDS_PRINT_OPTION_3 = 61231;
inline constexpr int IDS_PRINT_OPTION_5 = 61232;
inline constexpr int IDS_PRINT_HEADER2_FIRST = 61233;
inline constexpr int IDS_PRINT_HEADER2_SECOND = 61234;
inline constexpr int IDS_PRINT_EXTERNAL_SOURCE = 61235;
inline constexpr int IDS_PRINT_CUSTOM_TEXT = 61389;
inline constexpr int IDS_PRINT_PAGE_OF = 82500;
inline constexpr int IDS_PRINT_PRODUCT_LINE = 82501;
inline constexpr int IDS_PRINT_START_FAILED = 82502;
inline constexpr int IDS_PRINT_PREVIEW_TITLE = 82503;

// The results window.
inline constexpr int IDS_RESULTS_RUN_FAILED = 41;
inline constexpr int IDS_RESULTS_PART = 61207;
inline constexpr int IDS_RESULTS_TITLE = 61208;
inline constexpr int IDS_RESULTS_PRINT_FAILED = 61209;
inline constexpr int IDS_RESULTS_TOTAL_TIME = 61210;
inline constexpr int IDS_RESULTS_CLOSE = 82510;
inline constexpr int IDS_RESULTS_PRINT = 82511;
inline constexpr int IDS_RESULTS_RUN_AGAIN = 82512;
inline constexpr int IDS_RESULTS_SAVE_CSV = 82513;
inline constexpr int IDS_RESULTS_CSV_FILTER = 82514;
inline constexpr int IDS_RESULTS_ALL_FILTER = 82515;
inline constexpr int IDS_RESULTS_SAVE_TITLE = 82516;
inline constexpr int IDS_RESULTS_SAVE_FAILED = 82517;

// ---- Dialogs D, QL, LL, LLO, LLU, LSB family, Z, RLP, RLS, R, R2, ZB, ZBX (83000-83499)
// Numbers below 83000 and the 61xxx titles and unit are the ones the dialogs
// have always shown.
inline constexpr int IDS_DLG_RESISTANCE_RANGE = 53;
inline constexpr int IDS_DLG_DISSIPATION_RANGE = 56;
inline constexpr int IDS_DLG_QUALITY_ORDER = 57;
inline constexpr int IDS_DLG_RESISTANCE_ORDER = 59;
inline constexpr int IDS_DLG_DC_RESISTANCE_RANGE = 60;
inline constexpr int IDS_DLG_QUALITY_RANGE = 126;
inline constexpr int IDS_DLG_FREQUENCY_REQUIRED = 131;
inline constexpr int IDS_DLG_DISSIPATION_ORDER = 143;
inline constexpr int IDS_DLG_IMPEDANCE_RANGE = 144;
inline constexpr int IDS_DLG_IMPEDANCE_ORDER = 150;
inline constexpr int IDS_DLG_BIAS_RANGE = 151;
inline constexpr int IDS_DLG_NO_RELAY = 248;
inline constexpr int IDS_DLG_RATIO_RANGE = 307;
inline constexpr int IDS_DLG_R2_ZERO = 308;
inline constexpr int IDS_DLG_TITLE_LSB = 61323;
inline constexpr int IDS_DLG_TITLE_LPB = 61324;
inline constexpr int IDS_DLG_OHM = 61345;
inline constexpr int IDS_DLG_TITLE_LSBX = 61393;
inline constexpr int IDS_DLG_TITLE_LPBX = 61394;
inline constexpr int IDS_DLG_TITLE_D = 83000;
inline constexpr int IDS_DLG_TITLE_QL = 83001;
inline constexpr int IDS_DLG_TITLE_Z = 83002;
inline constexpr int IDS_DLG_TITLE_RLP = 83003;
inline constexpr int IDS_DLG_TITLE_RLS = 83004;
inline constexpr int IDS_DLG_TITLE_R = 83005;
inline constexpr int IDS_DLG_TITLE_R2 = 83006;
inline constexpr int IDS_DLG_TITLE_ZB = 83007;
inline constexpr int IDS_DLG_TITLE_ZBX = 83008;
inline constexpr int IDS_DLG_TITLE_LL = 83009;
inline constexpr int IDS_DLG_TITLE_LLO = 83010;
inline constexpr int IDS_DLG_TITLE_LLU = 83011;
inline constexpr int IDS_DLG_BIAS_NEEDED = 83020;
inline constexpr int IDS_DLG_FREQUENCY_NOT_AUTO = 83021;
inline constexpr int IDS_DLG_BIAS_CURRENT = 83050;
inline constexpr int IDS_DLG_UNIT_A = 83051;
inline constexpr int IDS_DLG_UNIT_UA = 83052;
inline constexpr int IDS_DLG_UNIT_MOHM = 83053;
inline constexpr int IDS_DLG_UNIT_OHM = 83054;
inline constexpr int IDS_DLG_UNIT_KOHM = 83055;
inline constexpr int IDS_DLG_UNIT_MEGOHM = 83056;
inline constexpr int IDS_DLG_FIRST_PAIR = 83057;
inline constexpr int IDS_DLG_SECOND_PAIR = 83058;
inline constexpr int IDS_DLG_USE_SECOND_PAIR = 83059;
inline constexpr int IDS_DLG_ADDITIONAL_LOW = 83060;
inline constexpr int IDS_DLG_ADD = 83061;
inline constexpr int IDS_DLG_REMOVE = 83062;
inline constexpr int IDS_DLG_LOAD_COMPENSATION = 83063;
inline constexpr int IDS_DLG_RELAYS = 83064;
inline constexpr int IDS_DLG_RELAY_0 = 83065;
inline constexpr int IDS_DLG_RELAY_1 = 83066;
inline constexpr int IDS_DLG_RELAY_2 = 83067;
inline constexpr int IDS_DLG_RELAY_3 = 83068;
inline constexpr int IDS_DLG_RELAY_4 = 83069;
inline constexpr int IDS_DLG_RELAY_5 = 83070;
inline constexpr int IDS_DLG_R1_VALUE = 83071;
inline constexpr int IDS_DLG_R2_VALUE = 83072;
inline constexpr int IDS_DLG_RESISTANCES = 83073;
inline constexpr int IDS_DLG_SECOND_HIGH = 83075;
inline constexpr int IDS_DLG_SECOND_LOW = 83076;
inline constexpr int IDS_DLG_AVAILABLE = 83077;

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)

// Messages the instrument program numbered.
inline constexpr int IDS_FIXTURE_CHAR_NOT_ALLOWED = 35;
inline constexpr int IDS_PART_NAME_NOT_ALLOWED = 36;
inline constexpr int IDS_REPORT_NOT_CREATED = 46;
inline constexpr int IDS_SELF_TEST_NO_MODEL = 108;
inline constexpr int IDS_FIRMWARE_DONE = 118;
inline constexpr int IDS_FIRMWARE_FAILED = 119;
inline constexpr int IDS_FIRMWARE_FILE_NAME = 191;
inline constexpr int IDS_BOOT_UPDATE_FAILED = 196;
inline constexpr int IDS_ASK_BOOT_UPDATE_KME = 197;
inline constexpr int IDS_ASK_BOOT_UPDATE = 198;
inline constexpr int IDS_FIRMWARE_NO_MODEL = 212;
inline constexpr int IDS_SOURCE_RATIO_VALUES = 271;
inline constexpr int IDS_SOURCE_NAME_EMPTY = 272;
inline constexpr int IDS_SOURCE_PERCENT_RANGE = 273;
inline constexpr int IDS_SOURCE_FACTOR_RANGE = 274;
inline constexpr int IDS_SOURCE_ASK_DELETE = 275;
inline constexpr int IDS_SOURCE_NAME_TAKEN = 277;
inline constexpr int IDS_SOURCE_NAME_TOO_LONG = 291;
inline constexpr int IDS_SOURCE_CURRENT_DRIVE_VALUES = 295;
inline constexpr int IDS_SOURCE_VOLTAGE_DRIVE_VALUE = 296;
inline constexpr int IDS_SOURCE_CURRENT_DRIVE = 297;
inline constexpr int IDS_SOURCE_VOLTAGE_DRIVE = 298;
inline constexpr int IDS_SOURCE_TESTS_NEED_CURRENT = 301;
inline constexpr int IDS_HEADER_NUMBER_RANGE = 305;
inline constexpr int IDS_HEADER_COUNT_RANGE = 309;
inline constexpr int IDS_PASSWORD_ASK_EMPTY = 312;
inline constexpr int IDS_PASSWORD_CHAR_NOT_ALLOWED = 313;
inline constexpr int IDS_AUDIT_RANGE = 321;
inline constexpr int IDS_SELF_TEST_NOT_READ = 328;
inline constexpr int IDS_SELF_TEST_PASSED = 339;
inline constexpr int IDS_SELF_TEST_NOT_PASSED = 340;
inline constexpr int IDS_SOURCE_PERCENT_LABEL = 61382;
inline constexpr int IDS_SOURCE_FACTOR_LABEL = 61383;
inline constexpr int IDS_SOURCE_FACTOR_UNIT = 61384;
inline constexpr int IDS_SOURCE_RATIO_LABEL = 61385;
inline constexpr int IDS_SELF_TEST_STARTING = 61399;

// Window titles.
inline constexpr int IDS_TITLE_PROGRAM_OPTIONS = 85000;
inline constexpr int IDS_TITLE_PART_NAME = 85001;
inline constexpr int IDS_TITLE_EXTERNAL_SOURCES = 85002;
inline constexpr int IDS_TITLE_SOURCE_CONFLICT = 85003;
inline constexpr int IDS_TITLE_SERIAL_PORT = 85004;
inline constexpr int IDS_TITLE_COMPENSATION = 85005;
inline constexpr int IDS_TITLE_SET_PASSWORD = 85006;
inline constexpr int IDS_TITLE_SERVER_PASSWORD = 85007;
inline constexpr int IDS_TITLE_FIRMWARE_SELECT = 85008;
inline constexpr int IDS_TITLE_SAVE_PROGRAM = 85009;
inline constexpr int IDS_TITLE_SAVE_SELF_TEST = 85010;

// Buttons shared by the dialogs of this block.

// Program options.
inline constexpr int IDS_OPTIONS_FIXTURE = 85100;
inline constexpr int IDS_OPTIONS_HEADER_GROUP = 85101;
inline constexpr int IDS_OPTIONS_HEADER_1 = 85102; // check boxes of positions 0 to 7 and 11
inline constexpr int IDS_OPTIONS_HEADER_2 = 85103;
inline constexpr int IDS_OPTIONS_HEADER_3 = 85104;
inline constexpr int IDS_OPTIONS_HEADER_4 = 85105;
inline constexpr int IDS_OPTIONS_HEADER_6 = 85106;
inline constexpr int IDS_OPTIONS_HEADER_7 = 85107;
inline constexpr int IDS_OPTIONS_HEADER_8 = 85108;
inline constexpr int IDS_OPTIONS_HEADER_12 = 85109;
inline constexpr int IDS_OPTIONS_RESULTS_GROUP = 85110;
inline constexpr int IDS_OPTIONS_RESULTS_NONE = 85111;
inline constexpr int IDS_OPTIONS_RESULTS_FAILED = 85112;
inline constexpr int IDS_OPTIONS_RESULTS_ALL = 85113;
inline constexpr int IDS_OPTIONS_FORMAT_GROUP = 85114;
inline constexpr int IDS_OPTIONS_FORMAT_STANDARD = 85115;
inline constexpr int IDS_OPTIONS_FORMAT_D = 85116;
inline constexpr int IDS_OPTIONS_FORMAT_F = 85117;
inline constexpr int IDS_OPTIONS_SECOND_LINE_GROUP = 85118;
inline constexpr int IDS_OPTIONS_COUNT = 85119;
inline constexpr int IDS_OPTIONS_NUMBER = 85120;
inline constexpr int IDS_OPTIONS_AUDIT = 85121;
inline constexpr int IDS_OPTIONS_SOURCE = 85122;
inline constexpr int IDS_OPTIONS_EDIT_SOURCES = 85123;
inline constexpr int IDS_OPTIONS_CUSTOM_TEXT = 85124;
inline constexpr int IDS_PART_NAME_LABEL = 85125;

// External sources.
inline constexpr int IDS_SOURCES_LIST = 85200;
inline constexpr int IDS_SOURCES_NAME = 85201;
inline constexpr int IDS_SOURCES_TYPE = 85202;
inline constexpr int IDS_SOURCES_TYPE_PERCENT = 85203;
inline constexpr int IDS_SOURCES_TYPE_FACTOR = 85204;
inline constexpr int IDS_SOURCES_TYPE_RATIO = 85205;
inline constexpr int IDS_SOURCES_SECOND_VALUE = 85206;
inline constexpr int IDS_SOURCES_DRIVE = 85207;
inline constexpr int IDS_SOURCES_DRIVE_CURRENT = 85208;
inline constexpr int IDS_SOURCES_DRIVE_VOLTAGE = 85209;
inline constexpr int IDS_SOURCES_DRIVE_TO = 85210;
inline constexpr int IDS_SOURCES_DRIVE_AMPERES = 85211;
inline constexpr int IDS_SOURCES_DRIVE_VOLTS = 85212;
inline constexpr int IDS_SOURCES_ENABLED = 85213;
inline constexpr int IDS_SOURCES_NEW = 85214;
inline constexpr int IDS_SOURCES_DELETE = 85215;
inline constexpr int IDS_SOURCES_APPLY = 85216;
inline constexpr int IDS_SOURCE_NOT_STORED = 85217;
inline constexpr int IDS_CONFLICT_TEXT = 85220;
inline constexpr int IDS_CONFLICT_KEEP_LOADED = 85221;
inline constexpr int IDS_CONFLICT_PICK_STORED = 85222;

// Link dialogs.
inline constexpr int IDS_PORT_LABEL = 85300;
inline constexpr int IDS_PORT_TEST = 85301;
inline constexpr int IDS_PORT_OPENS = 85302;
inline constexpr int IDS_PORT_NONE_CHOSEN = 85303;
inline constexpr int IDS_COMPENSATE_QUESTION = 85310;
inline constexpr int IDS_COMPENSATE_NO = 85311;
inline constexpr int IDS_COMPENSATE_YES = 85312;
inline constexpr int IDS_COMPENSATE_DONT_ASK = 85313;
inline constexpr int IDS_PASSWORD_NEW = 85320;
inline constexpr int IDS_PASSWORD_SERVER = 85322;

// Firmware and self-test.
inline constexpr int IDS_FILTER_KM7100_FIRMWARE = 85400;
inline constexpr int IDS_FILTER_KME_FIRMWARE = 85401;
inline constexpr int IDS_FILTER_KM41_FIRMWARE = 85402;
inline constexpr int IDS_FILTER_XML_REPORT = 85403;
inline constexpr int IDS_FILTER_TEXT_REPORT = 85404;
inline constexpr int IDS_FILTER_ALL_FILES = 85405;
inline constexpr int IDS_FILTER_PROGRAM = 85406;
