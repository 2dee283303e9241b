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

inline constexpr int IDS_NOTHING_RECEIVED = 9;
inline constexpr int IDS_PROGRAM_SENDING = 10;
inline constexpr int IDS_NO_TESTS = 13;
inline constexpr int IDS_UNWIRED_TERMINAL = 15;
inline constexpr int IDS_RANGE_FAILURES = 16;
inline constexpr int IDS_FILE_NOT_FOUND = 18;
inline constexpr int IDS_FILE_ERROR = 19;
inline constexpr int IDS_CONTROL_REFUSED = 22;
inline constexpr int IDS_RUN_NO_PROGRAM = 23;
inline constexpr int IDS_COMPENSATION_DONE = 25;
inline constexpr int IDS_COMPENSATE_NOTHING = 26;
inline constexpr int IDS_LINK_TIMER_FAILED = 27;
inline constexpr int IDS_BAD_FILE_NAME = 36;
inline constexpr int IDS_FETCH_INSTRUMENT = 77;
inline constexpr int IDS_MEASURING = 78;
inline constexpr int IDS_COMPENSATING = 79;
inline constexpr int IDS_MEASURE_FAILED = 86;
inline constexpr int IDS_FETCH_SERVER = 88;
inline constexpr int IDS_FETCH_NOT_FOUND = 89;
inline constexpr int IDS_FETCH_INVALID = 90;
inline constexpr int IDS_CAPTION_FIRMWARE = 91;
inline constexpr int IDS_PREPARING = 92;
inline constexpr int IDS_FILE_UNREADABLE = 93;
inline constexpr int IDS_ENTERING_BOOT = 94;
inline constexpr int IDS_BOOT_SILENT = 95;
inline constexpr int IDS_ERASING = 96;
inline constexpr int IDS_ERASE_FAILED = 97;
inline constexpr int IDS_RESTARTING = 98;
inline constexpr int IDS_RECORD_DAMAGED = 99;
inline constexpr int IDS_INSTRUMENT_SILENT = 101;
inline constexpr int IDS_WRITING = 102;
inline constexpr int IDS_TIMER_FAILED = 103;
inline constexpr int IDS_NO_ANSWER = 108;
inline constexpr int IDS_BAD_ANSWER = 109;
inline constexpr int IDS_CHECKING_FILE = 111;
inline constexpr int IDS_CANNOT_OPEN = 112;
inline constexpr int IDS_CHECKING_RECORD = 113;
inline constexpr int IDS_PORT_NOT_OPENED = 115;
inline constexpr int IDS_RUN_NO_ANSWER = 116;
inline constexpr int IDS_NO_CONDITIONS = 117;
inline constexpr int IDS_NO_IDENTITY = 120;
inline constexpr int IDS_AND = 121;
inline constexpr int IDS_NO_PART_NAME = 134;
inline constexpr int IDS_NO_FIXTURE = 135;
inline constexpr int IDS_NOTHING_TO_COMPENSATE = 136;
inline constexpr int IDS_ASK_OPEN_COMPENSATION = 137;
inline constexpr int IDS_ASK_SHORT_COMPENSATION = 138;
inline constexpr int IDS_NO_COMPENSATION = 146;
inline constexpr int IDS_FIRMWARE_TOO_OLD = 147;
inline constexpr int IDS_OPEN_COMPENSATION_FAILED = 148;
inline constexpr int IDS_SHORT_COMPENSATION_FAILED = 149;
inline constexpr int IDS_IR_VOLTAGE = 168;
inline constexpr int IDS_IR_RESISTANCE = 171;
inline constexpr int IDS_FREQUENCY_NEW_HARDWARE = 178;
inline constexpr int IDS_FREQUENCY_OLD_HARDWARE = 179;
inline constexpr int IDS_BIAS = 184;
inline constexpr int IDS_LVOC_RANGE = 188;
inline constexpr int IDS_READING_BOOT_FILE = 192;
inline constexpr int IDS_BOOT_FILE_NO_VERSION = 194;
inline constexpr int IDS_BOOT_SAME_VERSION = 199;
inline constexpr int IDS_PREPARING_BOOT = 200;
inline constexpr int IDS_BOOT_FILE_UNREADABLE = 201;
inline constexpr int IDS_SENDING_BOOT = 202;
inline constexpr int IDS_CHECKING_BOOT = 203;
inline constexpr int IDS_COPYING_BOOT = 204;
inline constexpr int IDS_COPYING_BOOT_KME = 205;
inline constexpr int IDS_READING_BOOT_VERSION = 206;
inline constexpr int IDS_READING_BOOT_RECORD = 207;
inline constexpr int IDS_BOOT_NEWER = 208;
inline constexpr int IDS_RECOVERING = 209;
inline constexpr int IDS_BAD_REVISION = 252;
inline constexpr int IDS_BAD_CUSTOMER = 253;
inline constexpr int IDS_NO_APPLICATION = 263;
inline constexpr int IDS_BAD_SERIAL = 264;
inline constexpr int IDS_PLEASE_WAIT = 266;
inline constexpr int IDS_BAD_SOURCE_ENTRY = 276;
inline constexpr int IDS_NO_SOURCE_BEFORE_SEND = 282;
inline constexpr int IDS_ALL_PINS_WIRED_BEFORE_SEND = 283;
inline constexpr int IDS_NO_SOURCE_BEFORE_SAVE = 284;
inline constexpr int IDS_ALL_PINS_WIRED_BEFORE_SAVE = 285;
inline constexpr int IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SEND = 286;
inline constexpr int IDS_VOLTAGE_BEYOND_SOURCE_BEFORE_SAVE = 287;
inline constexpr int IDS_INSTRUMENT_ERROR_1 = 288;
inline constexpr int IDS_POLARITY_NOT_ALLOWED = 290;
inline constexpr int IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SEND = 293;
inline constexpr int IDS_FREQUENCY_BEYOND_SOURCE_BEFORE_SAVE = 294;
inline constexpr int IDS_VOLTAGE_DRIVE_NOT_ALLOWED = 299;
inline constexpr int IDS_BOOT_FILE_DAMAGED = 302;
inline constexpr int IDS_FIRMWARE_FILE_DAMAGED = 303;
inline constexpr int IDS_FIRMWARE_BELOW_REQUIRED = 304;
inline constexpr int IDS_SERVER_NO_ANSWER = 314;
inline constexpr int IDS_WRONG_PASSWORD = 315;
inline constexpr int IDS_CAPTION_SELF_TEST = 329;
inline constexpr int IDS_SHARED_PIN = 341;
inline constexpr int IDS_TEST_TYPE_LIST_NAME = 61206;
inline constexpr int IDS_TITLE_UPLOADED = 61214;
inline constexpr int IDS_PROGRAM_CHECK_FAILED = 61237;
inline constexpr int IDS_SECTION_FAILED = 61238;
inline constexpr int IDS_BAD_NAME_CHAR = 61387;
inline constexpr int IDS_UNTITLED = 61443;
inline constexpr int IDS_ASK_TO_SAVE = 61699;
inline constexpr int IDS_BIN_NOT_UP_TO_DATE = 70001;
inline constexpr int IDS_WRITE_CHAR_ERROR = 70100;
inline constexpr int IDS_PORT_NO_PERMISSION = 70101;
inline constexpr int IDS_PORT_IN_USE = 70102;
inline constexpr int IDS_PORT_MISSING = 70103;
inline constexpr int IDS_PORT_FAILED = 70104;
inline constexpr int IDS_BAD_PART_NAME = 70300;
inline constexpr int IDS_SAVE_FAILED = 70401;
inline constexpr int IDS_LINE_TOO_LONG = 70402;
inline constexpr int IDS_STEP_NOT_READ_BACK = 70403;
inline constexpr int IDS_TEST_LIST_FULL = 70404;
inline constexpr int IDS_FILE_BAD_HEADER = 70500;
inline constexpr int IDS_FILE_BAD_DATA = 70501;
inline constexpr int IDS_FILE_MISSING_LINE = 70502;
inline constexpr int IDS_FILE_NOT_FIRMWARE = 70503;
inline constexpr int IDS_FILE_NO_SECTION = 70504;
inline constexpr int IDS_FILE_LINE_TOO_LONG = 70505;
inline constexpr int IDS_NOT_READY = 70506;

// ---- Core: listing titles and labels -----------------------------------------

inline constexpr int IDS_TITLE_PART = 61212;
inline constexpr int IDS_TITLE_FILE = 61213;
inline constexpr int IDS_SECTION_SCHEMATIC = 61219;
inline constexpr int IDS_SETTING_OFF = 61222;
inline constexpr int IDS_SETTING_ON = 61226;
inline constexpr int IDS_SECTION_EXTERNAL_SOURCE = 61235;
inline constexpr int IDS_SECTION_DEFINITION = 61239;
inline constexpr int IDS_SECTION_PART = 61240;
inline constexpr int IDS_SECTION_FIXTURE = 61241;
inline constexpr int IDS_SECTION_HEADER = 61242;
inline constexpr int IDS_SECTION_BINS = 61243;
inline constexpr int IDS_SECTION_TESTS = 61244;
inline constexpr int IDS_LABEL_TEST_VOLTAGE = 61245;
inline constexpr int IDS_LABEL_TEST_CURRENT = 61246;
inline constexpr int IDS_LABEL_FREQUENCY = 61247;
inline constexpr int IDS_LABEL_INTEGRATION = 61248;
inline constexpr int IDS_SETTING_SHORT = 61249;
inline constexpr int IDS_SETTING_MEDIUM = 61250;
inline constexpr int IDS_SETTING_LONG = 61251;
inline constexpr int IDS_LABEL_HIGH_TERMINAL = 61252;
inline constexpr int IDS_LABEL_LOW_TERMINAL = 61253;
inline constexpr int IDS_LABEL_LOWER_LIMIT = 61254;
inline constexpr int IDS_LABEL_UPPER_LIMIT = 61255;
inline constexpr int IDS_LABEL_NOMINAL = 61256;
inline constexpr int IDS_LABEL_MINUS_TOLERANCE = 61257;
inline constexpr int IDS_LABEL_PLUS_TOLERANCE = 61258;
inline constexpr int IDS_TITLE_ANGLE_TEST = 61259;
inline constexpr int IDS_TITLE_CAPACITANCE_RATIO_TEST = 61260;
inline constexpr int IDS_LABEL_TERMINALS = 61261;
inline constexpr int IDS_LABEL_HIGH = 61262;
inline constexpr int IDS_LABEL_LOW = 61263;
inline constexpr int IDS_LABEL_HIGH_X = 61264;
inline constexpr int IDS_LABEL_LOW_X = 61265;
inline constexpr int IDS_LABEL_LOW_Y = 61266;
inline constexpr int IDS_LABEL_HIGH_Y = 61267;
inline constexpr int IDS_LABEL_RATIO = 61268;
inline constexpr int IDS_TITLE_CAPACITANCE_TEST = 61269;
inline constexpr int IDS_LABEL_CAPACITANCE_LOWER_LIMIT = 61270;
inline constexpr int IDS_LABEL_CAPACITANCE_UPPER_LIMIT = 61271;
inline constexpr int IDS_LABEL_NOMINAL_CAPACITANCE = 61272;
inline constexpr int IDS_TITLE_WINDING_CONTINUITY_TEST = 61273;
inline constexpr int IDS_LABEL_RESISTANCE_LIMIT = 61274;
inline constexpr int IDS_TITLE_DISSIPATION_FACTOR_TEST = 61275;
inline constexpr int IDS_TITLE_GROUP_BALANCE_TEST = 61276;
inline constexpr int IDS_LABEL_SOURCE_HIGH = 61277;
inline constexpr int IDS_LABEL_GROUP_1 = 61278;
inline constexpr int IDS_LABEL_GROUP_2 = 61279;
inline constexpr int IDS_LABEL_SOURCE_LOW = 61280;
inline constexpr int IDS_LABEL_MEASURE_HIGH = 61281;
inline constexpr int IDS_LABEL_MEASURE_LOW = 61282;
inline constexpr int IDS_LABEL_DB_SETTING = 61283;
inline constexpr int IDS_TITLE_HIGH_POTENTIAL_AC_TEST = 61284;
inline constexpr int IDS_LABEL_TEST_TIME = 61285;
inline constexpr int IDS_LABEL_DWELL_TIME = 61286;
inline constexpr int IDS_TITLE_HIGH_POTENTIAL_DC_TEST = 61287;
inline constexpr int IDS_LABEL_CURRENT_LIMIT = 61288;
inline constexpr int IDS_TITLE_LEAKAGE_CURRENT_TEST = 61289;
inline constexpr int IDS_TITLE_INSERTION_LOSS_TEST = 61290;
inline constexpr int IDS_LABEL_HIGH_INPUT_TERMINAL = 61291;
inline constexpr int IDS_LABEL_LOW_INPUT_TERMINAL = 61292;
inline constexpr int IDS_LABEL_HIGH_OUTPUT_TERMINAL = 61293;
inline constexpr int IDS_LABEL_LOW_OUTPUT_TERMINAL = 61294;
inline constexpr int IDS_LABEL_SOURCE_RESISTANCE = 61295;
inline constexpr int IDS_LABEL_LOAD_RESISTANCE = 61296;
inline constexpr int IDS_TITLE_INSULATION_RESISTANCE_TEST = 61297;
inline constexpr int IDS_LABEL_IR_RESISTANCE_LIMIT = 61298;
inline constexpr int IDS_TITLE_INDUCTANCE_RATIO_TEST = 61299;
inline constexpr int IDS_LABEL_FIRST_TEST_VOLTAGE = 61300;
inline constexpr int IDS_LABEL_FIRST_TEST_CURRENT = 61301;
inline constexpr int IDS_LABEL_SECOND_TEST_VOLTAGE = 61302;
inline constexpr int IDS_LABEL_SECOND_TEST_CURRENT = 61303;
inline constexpr int IDS_LABEL_SECOND_LEVEL = 61304;
inline constexpr int IDS_SETTING_AUTOMATIC = 61305;
inline constexpr int IDS_LABEL_FIRST_PAIR_HIGH = 61306;
inline constexpr int IDS_LABEL_FIRST_PAIR_LOW = 61307;
inline constexpr int IDS_LABEL_SECOND_PAIR_HIGH = 61308;
inline constexpr int IDS_LABEL_SECOND_PAIR_LOW = 61309;
inline constexpr int IDS_TITLE_LONGITUDINAL_BALANCE_TEST = 61310;
inline constexpr int IDS_LABEL_TERMINAL_E = 61311;
inline constexpr int IDS_TITLE_LEAKAGE_INDUCTANCE_TEST_NO_LOAD_COMPENSATION = 61312;
inline constexpr int IDS_LABEL_PRIMARY_LOW = 61313;
inline constexpr int IDS_LABEL_SECONDARY_LOW = 61314;
inline constexpr int IDS_LABEL_PRIMARY_HIGH = 61315;
inline constexpr int IDS_LABEL_SECONDARY_HIGH = 61316;
inline constexpr int IDS_LABEL_ADDITIONAL_LOW_TERMINALS = 61317;
inline constexpr int IDS_LABEL_MINIMUM_INDUCTANCE = 61318;
inline constexpr int IDS_LABEL_MAXIMUM_INDUCTANCE = 61319;
inline constexpr int IDS_LABEL_NOMINAL_INDUCTANCE = 61320;
inline constexpr int IDS_TITLE_LEAKAGE_INDUCTANCE_TEST = 61321;
inline constexpr int IDS_TITLE_PARALLEL_INDUCTANCE_TEST = 61322;
inline constexpr int IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_BIAS = 61323;
inline constexpr int IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_BIAS = 61324;
inline constexpr int IDS_LABEL_BIAS_CURRENT = 61325;
inline constexpr int IDS_TITLE_SERIES_INDUCTANCE_TEST = 61326;
inline constexpr int IDS_TITLE_LOW_LEVEL_VOLTAGE_TEST = 61327;
inline constexpr int IDS_SETTING_AC = 61328;
inline constexpr int IDS_SETTING_DC = 61329;
inline constexpr int IDS_LABEL_POLARITY = 61330;
inline constexpr int IDS_SETTING_POSITIVE = 61331;
inline constexpr int IDS_SETTING_NEGATIVE = 61332;
inline constexpr int IDS_TITLE_MAGNETISING_CURRENT_TEST = 61333;
inline constexpr int IDS_SETTING_RMS = 61334;
inline constexpr int IDS_SETTING_MEAN = 61335;
inline constexpr int IDS_TITLE_MAGNETISING_CURRENT_TEST_EXTERNAL_SOURCE = 61336;
inline constexpr int IDS_TITLE_FIXTURE_OUTPUTS = 61337;
inline constexpr int IDS_LABEL_OUTPUT = 61338;
inline constexpr int IDS_LABEL_STATE = 61339;
inline constexpr int IDS_TITLE_PHASE_TEST = 61340;
inline constexpr int IDS_TITLE_QUALITY_FACTOR_TEST = 61341;
inline constexpr int IDS_TITLE_RESISTANCE_RATIO_TEST = 61342;
inline constexpr int IDS_LABEL_RESISTANCE_1 = 61343;
inline constexpr int IDS_LABEL_RESISTANCE_2 = 61344;
inline constexpr int IDS_UNIT_OHM = 61345;
inline constexpr int IDS_TITLE_FREQUENCY_RESPONSE_TEST = 61346;
inline constexpr int IDS_LABEL_TEST_FREQUENCY = 61347;
inline constexpr int IDS_LABEL_MINIMUM = 61348;
inline constexpr int IDS_LABEL_MAXIMUM = 61349;
inline constexpr int IDS_TITLE_RETURN_LOSS_TEST = 61350;
inline constexpr int IDS_LABEL_IMPEDANCE_1 = 61351;
inline constexpr int IDS_LABEL_IMPEDANCE_2 = 61352;
inline constexpr int IDS_TITLE_EQUIVALENT_PARALLEL_RESISTANCE_TEST = 61353;
inline constexpr int IDS_TITLE_EQUIVALENT_SERIES_RESISTANCE_TEST = 61354;
inline constexpr int IDS_TITLE_RESISTANCE_TEST = 61355;
inline constexpr int IDS_TITLE_STRESS_TEST = 61356;
inline constexpr int IDS_LABEL_MAXIMUM_POWER = 61357;
inline constexpr int IDS_TITLE_STRESS_TEST_EXTERNAL_SOURCE = 61358;
inline constexpr int IDS_TITLE_SURGE_TEST = 61359;
inline constexpr int IDS_LABEL_IMPULSES = 61360;
inline constexpr int IDS_LABEL_INDUCTANCE = 61361;
inline constexpr int IDS_LABEL_SURGE_LOWER_LIMIT = 61362;
inline constexpr int IDS_LABEL_SURGE_UPPER_LIMIT = 61363;
inline constexpr int IDS_LABEL_SURGE_NOMINAL = 61364;
inline constexpr int IDS_TITLE_TRIM = 61365;
inline constexpr int IDS_TITLE_TURNS_RATIO_TEST_TWO_PAIRS = 61366;
inline constexpr int IDS_TITLE_TURNS_RATIO = 61367;
inline constexpr int IDS_LABEL_N1_TURNS = 61368;
inline constexpr int IDS_LABEL_N2_TURNS = 61369;
inline constexpr int IDS_TITLE_VOLTAGE_TEST = 61370;
inline constexpr int IDS_LABEL_MEASUREMENT_TYPE = 61371;
inline constexpr int IDS_TITLE_VOLTAGE_TEST_EXTERNAL_SOURCE = 61372;
inline constexpr int IDS_TITLE_POWER_TEST = 61373;
inline constexpr int IDS_TITLE_POWER_TEST_EXTERNAL_SOURCE = 61374;
inline constexpr int IDS_TITLE_IMPEDANCE_TEST_WITH_BIAS = 61375;
inline constexpr int IDS_TITLE_IMPEDANCE_TEST = 61376;
inline constexpr int IDS_LABEL_SWEEP_FREQUENCY = 61377;
inline constexpr int IDS_LABEL_SWEEP_FREQUENCIES = 61378;
inline constexpr int IDS_LABEL_TEST_VOLTAGE_1 = 61379;
inline constexpr int IDS_LABEL_TEST_VOLTAGE_2 = 61380;
inline constexpr int IDS_SETTING_ANY = 61381;
inline constexpr int IDS_LABEL_VOLTAGE_LIMIT = 61386;
inline constexpr int IDS_TITLE_IMPEDANCE_TEST_WITH_EXTERNAL_BIAS = 61392;
inline constexpr int IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS = 61393;
inline constexpr int IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS = 61394;
inline constexpr int IDS_TITLE_DC_WITHSTAND_TEST = 61395;
inline constexpr int IDS_TITLE_AC_WITHSTAND_TEST = 61396;
inline constexpr int IDS_TITLE_DC_VOLTAGE_BREAKDOWN_TEST = 61397;
inline constexpr int IDS_TITLE_AC_VOLTAGE_BREAKDOWN_TEST = 61398;

// ---- Application: menus, toolbar tips, status prompts, small dialogs (80000-80999)
// Texts of the core that the application names: IDS_PORT_NOT_OPENED,
// IDS_TITLE_PART, IDS_TITLE_FILE and IDS_UNTITLED in the core blocks.
// Texts with the instrument program's own numbers.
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

// The index of terms in the Help menu.
inline constexpr int IDS_MENU_HELP_TERMS = 80116;
inline constexpr int IDS_PROMPT_HELP_TERMS = 80117;

// Help: a page that no browser opened.
inline constexpr int IDS_HELP_NOT_OPENED = 80140;

// ---- Parameter-dialog framework, LS and LP (81000-81499) ----------------------
// Numbers below 81000 are the ones the dialogs have always shown.
inline constexpr int IDS_DLG_LEVEL_CURRENT_RANGE = 4;
inline constexpr int IDS_DLG_FREQUENCY_RANGE = 5;
inline constexpr int IDS_DLG_LEVEL_VOLTAGE_RANGE = 6;
inline constexpr int IDS_DLG_INDUCTANCE_ORDER = 48;
inline constexpr int IDS_DLG_INDUCTANCE_RANGE = 54;
inline constexpr int IDS_DLG_NO_TERMINAL = 70;
inline constexpr int IDS_DLG_TERMINAL_UNWIRED = 71;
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
inline constexpr int IDS_DLG_ASK_SHORT_COMPENSATION = IDS_ASK_SHORT_COMPENSATION;
inline constexpr int IDS_DLG_ASK_OPEN_COMPENSATION = IDS_ASK_OPEN_COMPENSATION;
inline constexpr int IDS_DLG_NO_COMPENSATION = IDS_NO_COMPENSATION;
inline constexpr int IDS_DLG_OPEN_COMPENSATION_FAILED = IDS_OPEN_COMPENSATION_FAILED;
inline constexpr int IDS_DLG_SHORT_COMPENSATION_FAILED = IDS_SHORT_COMPENSATION_FAILED;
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
inline constexpr int IDS_PRINT_SCHEMATIC = IDS_SECTION_SCHEMATIC;
inline constexpr int IDS_PRINT_PROGRAM_DATA = 61220;
inline constexpr int IDS_PRINT_FAIL_MODE = 61221;
inline constexpr int IDS_PRINT_OFF = IDS_SETTING_OFF;
inline constexpr int IDS_PRINT_FAIL_MODE_1 = 61223;
inline constexpr int IDS_PRINT_FAIL_MODE_OTHER = 61224;
inline constexpr int IDS_PRINT_OPTION_0 = 61225;
inline constexpr int IDS_PRINT_ON = IDS_SETTING_ON;
inline constexpr int IDS_PRINT_OPTION_1 = 61227;
inline constexpr int IDS_PRINT_OPTION_2 = 61228;
inline constexpr int IDS_PRINT_OPTION_6 = 61229;
inline constexpr int IDS_PRINT_OPTION_7 = 61230;
inline constexpr int IDS_PRINT_OPTION_3 = 61231;
inline constexpr int IDS_PRINT_OPTION_5 = 61232;
inline constexpr int IDS_PRINT_HEADER2_FIRST = 61233;
inline constexpr int IDS_PRINT_HEADER2_SECOND = 61234;
inline constexpr int IDS_PRINT_EXTERNAL_SOURCE = IDS_SECTION_EXTERNAL_SOURCE;
inline constexpr int IDS_PRINT_CUSTOM_TEXT = 61389;
inline constexpr int IDS_PRINT_PAGE_OF = 82500;
inline constexpr int IDS_PRINT_PRODUCT_LINE = 82501;
inline constexpr int IDS_PRINT_START_FAILED = 82502;
inline constexpr int IDS_PRINT_PREVIEW_TITLE = 82503;
// Stop on Failure off, in the word Program Options ticks it with.
inline constexpr int IDS_PRINT_FAIL_MODE_0 = 82504;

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
inline constexpr int IDS_DLG_OHM = IDS_UNIT_OHM;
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
// Messages of these dialogs keep their historical numbers.
inline constexpr int IDS_C_CAPACITANCE_RANGE = 47;
inline constexpr int IDS_WS_TIME_RANGE = 51;
inline constexpr int IDS_WS_SECOND_TIME_RANGE = 52;
inline constexpr int IDS_VB_LIMIT_ORDER = 67;
inline constexpr int IDS_ACVB_LIMIT_RANGE = 68;
inline constexpr int IDS_DCVB_LIMIT_RANGE = 69;
inline constexpr int IDS_C_CAPACITANCE_ORDER = 106;
inline constexpr int IDS_IR_VOLTAGE_NEEDED = 132;
inline constexpr int IDS_WS_VALUES_NEEDED = 133;
inline constexpr int IDS_NOMINAL_RANGE = 140;
inline constexpr int IDS_C2_SECOND_SET_NEEDED = 164;
inline constexpr int IDS_IR_ASK_HIGH_VOLTAGE = 167;
inline constexpr int IDS_IR_HIGH_VOLTAGE = 169;
inline constexpr int IDS_IR_ASK_HIGH_RESISTANCE = 170;
inline constexpr int IDS_TLB_AVAILABLE = 83500;
inline constexpr int IDS_TLB_SELECTED = 83501;
inline constexpr int IDS_TLB_HIGH = 83502;
inline constexpr int IDS_TLB_LOW = 83503;
inline constexpr int IDS_TLB_ADD = 83504;
inline constexpr int IDS_TLB_REMOVE = 83505;
inline constexpr int IDS_TLB_LISTS_TOO_LONG = 83506;
inline constexpr int IDS_TLB_TRIAL_LINE_TOO_LONG = 83507;
inline constexpr int IDS_UNIT_KV = 83510;
inline constexpr int IDS_UNIT_UA = 83511;
inline constexpr int IDS_UNIT_S = 83512;
inline constexpr int IDS_UNIT_MOHM = 83513;
inline constexpr int IDS_UNIT_GOHM = 83514;
inline constexpr int IDS_UNIT_KOHM = 83515;
inline constexpr int IDS_UNIT_PF = 83516;
inline constexpr int IDS_UNIT_NF = 83517;
inline constexpr int IDS_UNIT_UF = 83518;
inline constexpr int IDS_UNIT_MF = 83519;
inline constexpr int IDS_UNIT_A = 83520;
inline constexpr int IDS_WS_TEST_VOLTAGE = 83530;
// The times as the listings name them: the one time of ACRT, DCRT, ACVB and
// DCVB and the first of HPAC and HPDC is the test time; the second time of
// HPAC and HPDC and the time of STRW and STRX the dwell time.
inline constexpr int IDS_WS_TEST_TIME = 83531;
inline constexpr int IDS_WS_DWELL_TIME = 83533;
inline constexpr int IDS_WS_MAX_CURRENT = 83534;
inline constexpr int IDS_WS_TEST = 83535;
inline constexpr int IDS_IR_MIN_RESISTANCE = 83536;
inline constexpr int IDS_VB_TEST_CURRENT = 83537;
inline constexpr int IDS_C2_SECOND_SET = 83538;
inline constexpr int IDS_C2_FIRST_SET = 83539;
inline constexpr int IDS_L2_FIRST_LEVEL = 83540;
inline constexpr int IDS_L2_SECOND_LEVEL = 83541;
inline constexpr int IDS_L2_NONE = 83542;
inline constexpr int IDS_L2_FIRST_PAIR = 83543;
inline constexpr int IDS_L2_SECOND_PAIR = 83544;
inline constexpr int IDS_CTY_THRESHOLD = 83545;
inline constexpr int IDS_BIN_STEPS = 83546;
inline constexpr int IDS_BIN_BIN_FRAME = 83547;
inline constexpr int IDS_BIN_ROW_TEST = 83548;
inline constexpr int IDS_BIN_ROW_BIN = 83549;
inline constexpr int IDS_TITLE_ACRT = 83550;
inline constexpr int IDS_TITLE_DCRT = 83551;
inline constexpr int IDS_TITLE_HPAC = 83552;
inline constexpr int IDS_TITLE_HPDC = 83553;
inline constexpr int IDS_TITLE_ILK = 83554;
inline constexpr int IDS_TITLE_IR = 83555;
inline constexpr int IDS_TITLE_ACVB = 83556;
inline constexpr int IDS_TITLE_DCVB = 83557;
inline constexpr int IDS_TITLE_C = 83558;
inline constexpr int IDS_TITLE_C2 = 83559;
inline constexpr int IDS_TITLE_C2SUB = 83560;
inline constexpr int IDS_TITLE_L2 = 83561;
inline constexpr int IDS_TITLE_CTY = 83562;
inline constexpr int IDS_TITLE_BIN = 83563;
inline constexpr int IDS_BIN_BUTTON = 83564;

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)
inline constexpr int IDS_ANGL_TITLE = 84000;
inline constexpr int IDS_PHAS_TITLE = 84001;
inline constexpr int IDS_ILOS_TITLE = 84002;
inline constexpr int IDS_LBAL_TITLE = 84003;
inline constexpr int IDS_GBAL_TITLE = 84004;
inline constexpr int IDS_RLOS_TITLE = 84005;
inline constexpr int IDS_THDN_TITLE = 84006;
inline constexpr int IDS_LVOC_TITLE = 84007;
inline constexpr int IDS_MAGI_TITLE = 84008;
inline constexpr int IDS_MAGX_TITLE = 84009;
inline constexpr int IDS_RESP_TITLE = 84010;
inline constexpr int IDS_SURG_TITLE = 84011;
inline constexpr int IDS_SIGNAL_UNIT_DEGREE = 84020;
inline constexpr int IDS_SIGNAL_UNIT_DB = 84021;
inline constexpr int IDS_SIGNAL_UNIT_OHM = 84022;
inline constexpr int IDS_SIGNAL_INPUT_HIGH = 84036;
inline constexpr int IDS_SIGNAL_INPUT_LOW = 84037;
inline constexpr int IDS_SIGNAL_OUTPUT_HIGH = 84038;
inline constexpr int IDS_SIGNAL_OUTPUT_LOW = 84039;
inline constexpr int IDS_SIGNAL_FIFTH_TERMINAL = 84040;
inline constexpr int IDS_SIGNAL_FIRST_RESISTANCE = 84041;
inline constexpr int IDS_SIGNAL_SECOND_RESISTANCE = 84042;
inline constexpr int IDS_SIGNAL_FIRST_VALUE = 84043;
inline constexpr int IDS_SIGNAL_SECOND_VALUE = 84044;
inline constexpr int IDS_SIGNAL_DB_SETTING = 84045;
inline constexpr int IDS_SIGNAL_VALUE_FORM = 84050;
inline constexpr int IDS_SIGNAL_LINE_TOO_LONG = 84051;
inline constexpr int IDS_SIGNAL_VALUE_RANGE = 155;
inline constexpr int IDS_SIGNAL_DB_RANGE = 156;
inline constexpr int IDS_SIGNAL_DB_ORDER = 157;
inline constexpr int IDS_SIGNAL_DB_SETTING_RANGE = 163;
inline constexpr int IDS_SIGNAL_ANGLE_ORDER = 176;
inline constexpr int IDS_SIGNAL_ANGLE_RANGE = 177;
inline constexpr int IDS_SIGNAL_GROUP1_FIRST = 84046;
inline constexpr int IDS_SIGNAL_GROUP1_SECOND = 84047;
inline constexpr int IDS_SIGNAL_GROUP1_A = 84048;
inline constexpr int IDS_SIGNAL_GROUP1_B = 84049;
inline constexpr int IDS_SIGNAL_GROUP1_C = 84052;
inline constexpr int IDS_SIGNAL_GROUP2_FIRST = 84053;
inline constexpr int IDS_SIGNAL_GROUP2_SECOND = 84054;
inline constexpr int IDS_SIGNAL_GROUP2_A = 84055;
inline constexpr int IDS_SIGNAL_GROUP2_B = 84056;
inline constexpr int IDS_SIGNAL_GROUP2_C = 84057;
inline constexpr int IDS_MAG_UNIT_UA = 84060;
inline constexpr int IDS_MAG_UNIT_A = 84061;
inline constexpr int IDS_MAG_UNIT_KA = 84062;
inline constexpr int IDS_MAG_MEASUREMENT_TYPE = 84063;
inline constexpr int IDS_MAG_TYPE_R = 84064;
inline constexpr int IDS_MAG_TYPE_M = 84065;
inline constexpr int IDS_MAG_SOURCE_NOT_CURRENT = 84066;
inline constexpr int IDS_MAG_LIMIT_ORDER = 55;
inline constexpr int IDS_LVOC_TYPE_A = 84071;
inline constexpr int IDS_LVOC_TYPE_D = 84072;
inline constexpr int IDS_LVOC_UNIT_KV = 84077;
inline constexpr int IDS_LVOC_KME_ABOVE_5V = 186;
inline constexpr int IDS_LVOC_KME_ABOVE_8V = 187;
inline constexpr int IDS_RESP_LIST = 84080;
inline constexpr int IDS_RESP_ADD_FREQUENCY = 84081;
inline constexpr int IDS_RESP_ADD = 84082;
inline constexpr int IDS_RESP_DELETE = 84083;
inline constexpr int IDS_RESP_LIST_FULL = 189;
inline constexpr int IDS_RESP_DUPLICATE = 190;
inline constexpr int IDS_SURG_VOLTAGE = 84090;
inline constexpr int IDS_SURG_IMPULSES = 84091;
inline constexpr int IDS_SURG_INDUCTANCE = 84092;
inline constexpr int IDS_SURG_NO_INDUCTANCE = 84093;
inline constexpr int IDS_SURG_LOAD_COMPENSATION = 84094;
inline constexpr int IDS_SURG_UNIT_KV = 84095;
inline constexpr int IDS_SURG_UNIT_MVS = 84096;
inline constexpr int IDS_SURG_UNIT_VS = 84097;
inline constexpr int IDS_SURG_UNIT_KVS = 84098;
inline constexpr int IDS_SURG_SIGNAL_NEEDED = 84099;
inline constexpr int IDS_SURG_WHOLE_NUMBER = 84100;
inline constexpr int IDS_SURG_IMPULSES_RANGE = 61;
inline constexpr int IDS_SURG_LIMIT_RANGE = 62;
inline constexpr int IDS_SURG_LIMIT_ORDER = 63;

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --
inline constexpr int IDS_DLG_TURNS_RANGE = 66;
inline constexpr int IDS_DLG_TURNS_TOLERANCE_RANGE = 127;
inline constexpr int IDS_DLG_RATIO_NUMBER_RANGE = 128;
inline constexpr int IDS_DLG_POWER_RANGE = 153;
inline constexpr int IDS_DLG_POWER_ORDER = 154;
inline constexpr int IDS_DLG_SECOND_LEVEL_NEEDS_LEVEL = 165;
inline constexpr int IDS_DLG_QUOTIENT_RANGE = 166;
inline constexpr int IDS_DLG_NO_SOURCE_SELECTED = 278;
inline constexpr int IDS_DLG_NO_FREE_PIN = 279;
inline constexpr int IDS_DLG_MEASURE_NO_SOURCE = 280;
inline constexpr int IDS_DLG_SOURCE_LEVEL = 281;
inline constexpr int IDS_DLG_SOURCE_POLARITY = 289;
inline constexpr int IDS_DLG_SOURCE_FREQUENCY = 292;
inline constexpr int IDS_DLG_SOURCE_NEEDS_CURRENT = IDS_VOLTAGE_DRIVE_NOT_ALLOWED;
inline constexpr int IDS_DLG_SOURCE_VOLTAGE_DRIVE = 300;
inline constexpr int IDS_DLG_VOLTAGE_LIMIT_RANGE_R = 316;
inline constexpr int IDS_DLG_SECOND_VALUE_RANGE = 320;
inline constexpr int IDS_DLG_TITLE_TR = 84500;
inline constexpr int IDS_DLG_TITLE_TRL = 84501;
inline constexpr int IDS_DLG_TITLE_VOC = 84502;
inline constexpr int IDS_DLG_TITLE_VOCX = 84503;
inline constexpr int IDS_DLG_TITLE_WATT = 84504;
inline constexpr int IDS_DLG_TITLE_WATX = 84505;
inline constexpr int IDS_DLG_TITLE_STRW = 84506;
inline constexpr int IDS_DLG_TITLE_STRX = 84507;
inline constexpr int IDS_DLG_TITLE_OUT = 84508;
inline constexpr int IDS_DLG_TITLE_TRIM = 84509;
inline constexpr int IDS_DLG_OUTPUT_0 = 84520;
inline constexpr int IDS_DLG_OUTPUT_1 = 84521;
inline constexpr int IDS_DLG_OUTPUT_2 = 84522;
inline constexpr int IDS_DLG_OUTPUT_3 = 84523;
inline constexpr int IDS_DLG_OUTPUT_4 = 84524;
inline constexpr int IDS_DLG_OUTPUT_5 = 84525;
inline constexpr int IDS_DLG_ON = 84526;
inline constexpr int IDS_DLG_OFF = 84527;
inline constexpr int IDS_DLG_OUTPUTS = 84528;
inline constexpr int IDS_DLG_TRIM_NOTE = 84529;
inline constexpr int IDS_DLG_DRIVE = 84540;
inline constexpr int IDS_DLG_DRIVE_CURRENT = 84541;
inline constexpr int IDS_DLG_DRIVE_VOLTAGE = 84542;
inline constexpr int IDS_DLG_SECOND_VALUE = 84543;
inline constexpr int IDS_DLG_MEASURE_TYPE = 84544;
inline constexpr int IDS_DLG_MEASURE_TYPE_A = 84545;
inline constexpr int IDS_DLG_MEASURE_TYPE_D = 84546;
inline constexpr int IDS_DLG_MEASURE_TYPE_R = 84547;
inline constexpr int IDS_DLG_POLARITY = 84548;
inline constexpr int IDS_DLG_POLARITY_IN_PHASE = 84549;
inline constexpr int IDS_DLG_POLARITY_INVERTED = 84550;
inline constexpr int IDS_DLG_POLARITY_NOT_CHECKED = 84551;
inline constexpr int IDS_DLG_MAX_POWER = 84553;
inline constexpr int IDS_DLG_UNIT_S = 84554;
inline constexpr int IDS_DLG_UNIT_W = 84555;
inline constexpr int IDS_DLG_UNIT_MW = 84556;
inline constexpr int IDS_DLG_UNIT_VOLT_PLAIN = 84557;
inline constexpr int IDS_DLG_UNIT_HZ_PLAIN = 84558;
// The voltage windows' measured pair, named as the listing names it.
inline constexpr int IDS_DLG_MEASURE_PAIR = 84562;
inline constexpr int IDS_DLG_EXTERNAL_SOURCE_NOTE = 84563;
inline constexpr int IDS_DLG_LIMIT_TYPE_RATIO = 84581;
inline constexpr int IDS_DLG_LIMIT_TYPE_TURNS = 84582;
inline constexpr int IDS_DLG_RATIO_N1 = 84583;
inline constexpr int IDS_DLG_RATIO_N2 = 84584;
inline constexpr int IDS_DLG_TURNS_1 = 84585;
inline constexpr int IDS_DLG_TURNS_2 = 84586;
inline constexpr int IDS_DLG_TOLERANCE = 84587;
inline constexpr int IDS_DLG_TURNS_UNIT = 84588;
// The pairs of the turns-ratio, leakage and voltage windows, named as their
// listings name them.
inline constexpr int IDS_DLG_PRIMARY_PAIR = 84590;
inline constexpr int IDS_DLG_SECONDARY_PAIR = 84591;
inline constexpr int IDS_DLG_TEST_VOLTAGE_2 = 84593;
inline constexpr int IDS_DLG_AUTOMATIC = 84594;
inline constexpr int IDS_DLG_SET_AUTOMATIC = 84595;
inline constexpr int IDS_DLG_SOURCE_PAIR = 84596;
inline constexpr int IDS_DLG_LIMIT_CONVERSION_FAILED = 84600;
inline constexpr int IDS_DLG_RATIO_NOT_STORABLE = 84601;

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)

// Messages the instrument program numbered.
inline constexpr int IDS_FIXTURE_CHAR_NOT_ALLOWED = 35;
inline constexpr int IDS_REPORT_NOT_CREATED = 46;
inline constexpr int IDS_SELF_TEST_NO_MODEL = IDS_NO_ANSWER;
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
inline constexpr int IDS_OPTIONS_STOP_GROUP = 85110;
inline constexpr int IDS_OPTIONS_STOP_OFF = 85111;
inline constexpr int IDS_OPTIONS_STOP_FIRST_FAILURE = 85112;
inline constexpr int IDS_OPTIONS_STOP_END_OF_TEST = 85113;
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
// A character a line of the custom text may not hold: the character, the
// line's number and the marks the lines take besides letters, digits and
// blanks.
inline constexpr int IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED = 85150;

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

// Printing.
inline constexpr int IDS_PRINT_NO_PICTURE_MEMORY = 86000;

// Busy link and command line.
inline constexpr int IDS_WAIT_INSTRUMENT = 86100;
inline constexpr int IDS_WAIT_IDENTITY = 86101;
inline constexpr int IDS_WAIT_LIMITS = 86102;
inline constexpr int IDS_WAIT_CONTROL = 86103;
inline constexpr int IDS_WAIT_TEST_LOAD = 86104;
inline constexpr int IDS_WAIT_MEASUREMENT = 86105;
inline constexpr int IDS_WAIT_RUN = 86106;
inline constexpr int IDS_WAIT_COMPENSATION = 86107;
inline constexpr int IDS_WAIT_INSTRUMENT_ACK = 86108;
inline constexpr int IDS_WAIT_INSTRUMENT_PROGRAM = 86109;
inline constexpr int IDS_WAIT_SERVER_ACK = 86110;
inline constexpr int IDS_WAIT_SERVER_PROGRAM = 86111;
inline constexpr int IDS_WAIT_SERVER_PASSWORD = 86112;
inline constexpr int IDS_USAGE = 86120;
inline constexpr int IDS_UNKNOWN_OPTION = 86121;
inline constexpr int IDS_OPTION_NEEDS_FILE = 86122;

// Instrument link: the port lost during a conversation.
inline constexpr int IDS_PORT_LOST = 86200;

// Instrument link: the port lost after a whole program had been handed to
// it and before the answer came, to the instrument and to the program
// server: stored or not, nobody knows.
inline constexpr int IDS_SEND_OUTCOME_UNKNOWN = 86201;
inline constexpr int IDS_SERVER_SEND_OUTCOME_UNKNOWN = 86202;

// Message-box buttons, key names, listing labels and the accessibility texts
// of the windows (86500-86999).
inline constexpr int IDS_MSGBOX_YES = 86500;
inline constexpr int IDS_MSGBOX_NO = 86501;
inline constexpr int IDS_MSGBOX_OK = 86502;
inline constexpr int IDS_MSGBOX_CANCEL = 86503;
inline constexpr int IDS_MSGBOX_ABORT = 86504;
inline constexpr int IDS_MSGBOX_RETRY = 86505;
inline constexpr int IDS_MSGBOX_IGNORE = 86506;
inline constexpr int IDS_KEY_CTRL = 86510;
inline constexpr int IDS_KEY_SHIFT = 86511;
inline constexpr int IDS_KEY_ALT = 86512;
inline constexpr int IDS_KEY_INS = 86513;
inline constexpr int IDS_KEY_DEL = 86514;
inline constexpr int IDS_LISTING_USER_OFFSET = 86520;
inline constexpr int IDS_LISTING_ONE_TEST = 86521;
inline constexpr int IDS_LISTING_TESTS = 86522;
inline constexpr int IDS_LISTING_OHMS = 86523;
inline constexpr int IDS_LISTING_THDN_TITLE = 86530;
inline constexpr int IDS_LISTING_MINIMUM_VALUE = 86531;
inline constexpr int IDS_LISTING_MAXIMUM_VALUE = 86532;
inline constexpr int IDS_LISTING_NOMINAL_VALUE = 86533;
inline constexpr int IDS_LISTING_MINIMUM_ERROR = 86534;
inline constexpr int IDS_LISTING_MAXIMUM_ERROR = 86535;
inline constexpr int IDS_SOURCE_NONE = 86524;
inline constexpr int IDS_READ_WINDING = 86540;
inline constexpr int IDS_READ_CORE = 86541;
inline constexpr int IDS_READ_SCREEN = 86542;
inline constexpr int IDS_READ_TERMINAL_PIN = 86543;
inline constexpr int IDS_READ_TERMINAL_FREE = 86544;
inline constexpr int IDS_READ_EMPTY = 86545;

// Listing labels of the LLU and BIN steps and the load-compensation line
// (86600-86649).
inline constexpr int IDS_LISTING_LOAD_COMPENSATION = 86600;
inline constexpr int IDS_LISTING_LLU_TITLE = 86601;
inline constexpr int IDS_LISTING_SECONDARY_SHORT = 86602;
inline constexpr int IDS_LISTING_RELAY = 86603;
inline constexpr int IDS_LISTING_STATE = 86604;
inline constexpr int IDS_LISTING_BIN_TITLE = 86605;
inline constexpr int IDS_LISTING_OVERALL_PASS = 86606;
inline constexpr int IDS_LISTING_OVERALL_FAIL = 86607;
inline constexpr int IDS_LISTING_BIN = 86608;
inline constexpr int IDS_LISTING_TEST_BIN = 86609;
inline constexpr int IDS_LISTING_LOWEST_FAILING_BIN = 86610;

// Texts of Qt's print and file windows that Qt's own translations lack
// (86700-86719).
inline constexpr int IDS_QT_PRINT_PAGES = 86700;
inline constexpr int IDS_QT_PRINT_PAGES_TIP = 86701;
inline constexpr int IDS_QT_PRINT_DUPLEX = 86702;
inline constexpr int IDS_QT_PRINT_DUPLEX_OFF = 86703;
inline constexpr int IDS_QT_PRINT_DUPLEX_LONG = 86704;
inline constexpr int IDS_QT_PRINT_DUPLEX_SHORT = 86705;
inline constexpr int IDS_QT_PRINT_ADVANCED = 86706;
inline constexpr int IDS_QT_PRINT_CONFLICTS = 86707;
inline constexpr int IDS_QT_FILE_FOLDER = 86710;
inline constexpr int IDS_QT_FILE_DRIVE = 86711;
inline constexpr int IDS_QT_FILE_SHORTCUT = 86712;
inline constexpr int IDS_QT_FILE_UNKNOWN = 86713;

// Names a screen reader reads where the shown text does not say enough, and
// the dialog titles of the bias inductance steps (87200-87399).
inline constexpr int IDS_REACH_HIGH_AVAILABLE = 87200;
inline constexpr int IDS_REACH_HIGH_SELECTED = 87201;
inline constexpr int IDS_REACH_LOW_AVAILABLE = 87202;
inline constexpr int IDS_REACH_LOW_SELECTED = 87203;
inline constexpr int IDS_REACH_HIGH_ADD = 87204;
inline constexpr int IDS_REACH_HIGH_REMOVE = 87205;
inline constexpr int IDS_REACH_LOW_ADD = 87206;
inline constexpr int IDS_REACH_LOW_REMOVE = 87207;
inline constexpr int IDS_REACH_EXTRA_LOW_AVAILABLE = 87208;
inline constexpr int IDS_REACH_EXTRA_LOW_SELECTED = 87209;
inline constexpr int IDS_REACH_EXTRA_LOW_ADD = 87210;
inline constexpr int IDS_REACH_EXTRA_LOW_REMOVE = 87211;
inline constexpr int IDS_REACH_MILLIOHM = 87220;
inline constexpr int IDS_REACH_MEGOHM = 87221;
inline constexpr int IDS_REACH_CUSTOM_LINE = 87230;
inline constexpr int IDS_REACH_TEST_LISTS = 87231;
inline constexpr int IDS_DLG_TITLE_LSB = 87240;
inline constexpr int IDS_DLG_TITLE_LPB = 87241;
inline constexpr int IDS_DLG_TITLE_LSBX = 87242;
inline constexpr int IDS_DLG_TITLE_LPBX = 87243;

// Context help: the line a control shows in context-help mode and on
// Shift+F1 (87400-87999).
inline constexpr int IDS_CONTEXT_RANGE = 87400;
inline constexpr int IDS_CONTEXT_UNITS = 87401;
inline constexpr int IDS_CONTEXT_NUMBER = 87402;
inline constexpr int IDS_CONTEXT_BUTTON = 87403;
inline constexpr int IDS_CONTEXT_RADIO = 87404;
inline constexpr int IDS_CONTEXT_CHECK = 87405;
inline constexpr int IDS_CONTEXT_COMBO = 87406;
inline constexpr int IDS_CONTEXT_LIST = 87407;
inline constexpr int IDS_CONTEXT_EDIT = 87408;
inline constexpr int IDS_CONTEXT_OTHER = 87409;
inline constexpr int IDS_CONTEXT_OK = 87410;
inline constexpr int IDS_CONTEXT_CANCEL = 87411;
inline constexpr int IDS_CONTEXT_MEASURE = 87412;
inline constexpr int IDS_CONTEXT_SPEED = 87413;
inline constexpr int IDS_CONTEXT_UNIT_RADIO = 87414;
inline constexpr int IDS_CONTEXT_LIMIT_MODE = 87415;
inline constexpr int IDS_CONTEXT_TERMINAL = 87416;

// Where the instrument's port is chosen, said with a port that does not open.
inline constexpr int IDS_PORT_CHOOSE_IN_SETTINGS = 88200;

// Labels of the windows whose listings name a shared row in words of their
// own (88700-88799): the test frequency of ILK, LLU, RESP and THDN, TRL's
// first test voltage, the limits of the leakage windows and of THDN, the
// ratio C2 and L2 judge, and the terminals of PHAS and LVOC.
inline constexpr int IDS_DLG_TEST_FREQUENCY = 88700;
inline constexpr int IDS_DLG_TEST_VOLTAGE_1 = 88701;
inline constexpr int IDS_DLG_MINIMUM_INDUCTANCE = 88702;
inline constexpr int IDS_DLG_MAXIMUM_INDUCTANCE = 88703;
inline constexpr int IDS_DLG_NOMINAL_INDUCTANCE = 88704;
inline constexpr int IDS_DLG_MINIMUM_ERROR = 88705;
inline constexpr int IDS_DLG_MAXIMUM_ERROR = 88706;
inline constexpr int IDS_DLG_MINIMUM_VALUE = 88707;
inline constexpr int IDS_DLG_MAXIMUM_VALUE = 88708;
inline constexpr int IDS_DLG_NOMINAL_VALUE = 88709;
inline constexpr int IDS_DLG_RATIO = 88710;
inline constexpr int IDS_SIGNAL_SOURCE_HIGH = 88711;
inline constexpr int IDS_SIGNAL_SOURCE_LOW = 88712;
inline constexpr int IDS_SIGNAL_MEASURE_HIGH = 88713;
inline constexpr int IDS_SIGNAL_MEASURE_LOW = 88714;
inline constexpr int IDS_SIGNAL_PRIMARY_HIGH = 88715;
inline constexpr int IDS_SIGNAL_PRIMARY_LOW = 88716;
inline constexpr int IDS_SIGNAL_SECONDARY_HIGH = 88717;
inline constexpr int IDS_SIGNAL_SECONDARY_LOW = 88718;
// The heading of C2's second set of terminal lists.
inline constexpr int IDS_C2_SET_Y = 88719;
// A program sent whose acknowledgement could not be read: the instrument or
// the program server may have stored it or not.
inline constexpr int IDS_SEND_UNCONFIRMED = 88800;
inline constexpr int IDS_SERVER_SEND_UNCONFIRMED = 88801;
// What is not there, in the words the windows use for it: the listings' word
// for L2's absent second level and for SURG's absent inductance, and the SURG
// window's box that chooses none.
inline constexpr int IDS_SETTING_NO_SECOND_LEVEL = 88900;
inline constexpr int IDS_SETTING_NO_INDUCTANCE = 88901;
inline constexpr int IDS_SURG_NONE = 88902;

// A reply of many lines is whole or refused whole, and a port lost in a send
// or a fetch is told once, with what it means. The part-name window's own
// refusal (the name's most characters as %s).
inline constexpr int IDS_PART_NAME_NOT_ALLOWED = 89000;
// The port lost before the instrument, or the server, had the whole program.
inline constexpr int IDS_SEND_LOST_NOT_SENT = 89001;
inline constexpr int IDS_SERVER_SEND_LOST_NOT_SENT = 89002;
// The port lost during a fetch from the instrument, or from the server.
inline constexpr int IDS_FETCH_LOST = 89003;
inline constexpr int IDS_SERVER_FETCH_LOST = 89004;
// A fetched program, a run's results and a trial measurement with a line
// that could not be read.
inline constexpr int IDS_FETCH_DAMAGED = 89005;
inline constexpr int IDS_SERVER_FETCH_DAMAGED = 89006;
inline constexpr int IDS_RUN_RESULTS_DAMAGED = 89007;
inline constexpr int IDS_MEASUREMENT_DAMAGED = 89008;

// The terminal-name rule and the tester's range rule in the user's words:
// schematic lines of a program that the reader could not take (left out of
// a program that loads; named with the Schematic section of one that does
// not), and the Winding Terminals window's refusal of a blank or another
// character that does not show.
inline constexpr int IDS_SCHEMATIC_LINES_LEFT_OUT = 89100;
inline constexpr int IDS_SCHEMATIC_LINES_UNREAD = 89101;
inline constexpr int IDS_TERMINAL_INVISIBLE_CHARACTER = 89102;

// The keys of the windows: the heading over Program Options' lines of
// custom text, whose key reaches the first line.
inline constexpr int IDS_OPTIONS_CUSTOM_LINES = 89200;

// The schematic by keys (89300-89399): the window of a selected element's
// fixture pins and its command, the hint while a new element is placed, and
// the name of the Enter key as the menus show it.
inline constexpr int IDS_WIRING_TITLE = 89300;
inline constexpr int IDS_WIRING_START_LABEL = 89301;
inline constexpr int IDS_WIRING_FINISH_LABEL = 89302;
inline constexpr int IDS_WIRING_TERMINAL_LABEL = 89303;
inline constexpr int IDS_WIRING_NOT_WIRED = 89304;
inline constexpr int IDS_WIRING_PIN = 89305;
inline constexpr int IDS_WIRING_PIN_USED = 89306;
inline constexpr int IDS_MENU_WIRE_TERMINALS = 89307;
inline constexpr int IDS_PROMPT_WIRE_TERMINALS = 89308;
inline constexpr int IDS_SCHEMATIC_PLACING_HINT = 89309;
inline constexpr int IDS_KEY_RETURN = 89310;

// The main window's title for a program without a file; what answered on the
// serial port after it was chosen; RESP's frequency typed but not added.
inline constexpr int IDS_TITLE_NOT_SAVED = 89400;
inline constexpr int IDS_PORT_MODEL_ANSWERS = 89401;
inline constexpr int IDS_PORT_NO_MODEL_ANSWERS = 89402;
inline constexpr int IDS_PORT_DID_NOT_OPEN = 89403;
inline constexpr int IDS_RESP_ADD_TYPED_FREQUENCY = 89404;

// A trial measurement the window refuses before the port opens: the
// terminal entry or the terminal list left empty, named as the window names
// it.
inline constexpr int IDS_DLG_CHOOSE_TERMINAL_IN = 89550;
inline constexpr int IDS_DLG_FILL_TERMINAL_LIST = 89551;

// A part name of blanks alone refused; the schematic pane's hint while it
// holds nothing; why F2 in the schematic renames nothing (a core or a
// screen selected, or nothing); what an empty list of tests shows.
inline constexpr int IDS_PART_NAME_BLANKS = 89600;
inline constexpr int IDS_SCHEMATIC_EMPTY_HINT = 89601;
inline constexpr int IDS_SCHEMATIC_NAME_FIXED = 89602;
inline constexpr int IDS_SCHEMATIC_NOTHING_TO_RENAME = 89603;
inline constexpr int IDS_LISTING_EMPTY_HINT = 89604;

// What the instrument sent is what the program takes: a
// program fetched, in the status bar (its part name as %s), and a send whose
// check found an answer of the instrument spoilt on its way.
inline constexpr int IDS_FETCHED_FROM_INSTRUMENT = 89500;
inline constexpr int IDS_FETCHED_FROM_SERVER = 89501;
inline constexpr int IDS_SEND_ANSWER_DAMAGED = 89502;

// An answer that came spoilt on its way, told as such where it was told as
// none: the firmware version asked before a trial or a compensation, the
// compensation's own answer (both offer Retry), and the program server's
// answer to the password question before a send.
inline constexpr int IDS_VERSION_ANSWER_DAMAGED = 89520;
inline constexpr int IDS_COMPENSATION_ANSWER_DAMAGED = 89521;
inline constexpr int IDS_SERVER_ANSWER_DAMAGED = 89522;
// The instrument's identity spoilt on its way, asked before a firmware
// download or the self-test's results.
inline constexpr int IDS_MODEL_ANSWER_DAMAGED = 89523;

// The low row's buttons of the terminal lists: worded as the high row's,
// commands of their own, each on one access key in every window or none.
inline constexpr int IDS_TLB_LOW_ADD = 89650;
inline constexpr int IDS_TLB_LOW_REMOVE = 89651;

// The outcome of a send, naming where the program went: the instrument or
// the program server.
inline constexpr int IDS_PROGRAM_SENT_TO_INSTRUMENT = 89700;
inline constexpr int IDS_PROGRAM_SENT_TO_SERVER = 89701;
inline constexpr int IDS_PROGRAM_NOT_SENT_TO_INSTRUMENT = 89702;
inline constexpr int IDS_PROGRAM_NOT_SENT_TO_SERVER = 89703;
// A line of the program holds what no fetch would take back (the program
// check, on opening and before a send); %s: the line, then where it is put
// right (one of the texts below, or none).
inline constexpr int IDS_LINE_NOT_FETCHABLE = 89704;
// Where such a line is put right, by what the line is: a step's, one of the
// program options, the part name, the program's external source.
inline constexpr int IDS_LINE_MENDED_IN_STEP_WINDOW = 90250;
inline constexpr int IDS_LINE_MENDED_IN_PROGRAM_OPTIONS = 90251;
inline constexpr int IDS_LINE_MENDED_BY_SAVE_AS = 90252;
inline constexpr int IDS_LINE_MENDED_IN_EXTERNAL_SOURCES = 90253;
// The custom text ended before lines that the reader then left unread
// (on opening and fetching a program).
inline constexpr int IDS_UNREAD_AFTER_CUSTOM_TEXT = 89800;

// The tooltip of Measure in the parameter windows, naming the key that
// presses it in every one of them (%s: the key).
inline constexpr int IDS_DLG_MEASURE_TIP = 90000;

// A fetch from an instrument that answered it holds no program.
inline constexpr int IDS_FETCH_INSTRUMENT_HOLDS_NONE = 90100;
// The marks a part name may hold, each named as a message lists it, and the
// joints of such a list ("a, b, c and d").
inline constexpr int IDS_MARK_BRACKETS = 90101;
inline constexpr int IDS_MARK_SLASHES = 90102;
inline constexpr int IDS_MARK_HYPHENS = 90103;
inline constexpr int IDS_MARK_FULL_STOPS = 90104;
inline constexpr int IDS_LIST_JOINT = 90105;
inline constexpr int IDS_LIST_LAST_JOINT = 90106;

// Under the lines of custom text in Program Options: the program holds
// more lines than the window shows, and they are kept as they are (one
// line; %d more lines).
inline constexpr int IDS_OPTIONS_ONE_MORE_CUSTOM_LINE = 90200;
inline constexpr int IDS_OPTIONS_MORE_CUSTOM_LINES = 90201;
