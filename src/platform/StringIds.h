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
inline constexpr int IDS_PROGRAM_SENT = 11;
inline constexpr int IDS_PROGRAM_NOT_SENT = 12;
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
inline constexpr int IDS_LIST_FULL = 70404;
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

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)

// Messages the instrument program numbered.
inline constexpr int IDS_FIXTURE_CHAR_NOT_ALLOWED = 35;
inline constexpr int IDS_PART_NAME_NOT_ALLOWED = IDS_BAD_FILE_NAME;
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
inline constexpr int IDS_PASSWORD_TOO_LONG = 311;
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
inline constexpr int IDS_BUTTON_OK = 85020;
inline constexpr int IDS_BUTTON_CANCEL = 85021;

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
inline constexpr int IDS_PASSWORD_CONFIRM = 85321;
inline constexpr int IDS_PASSWORD_SERVER = 85322;

// Firmware and self-test.
inline constexpr int IDS_FILTER_KM7100_FIRMWARE = 85400;
inline constexpr int IDS_FILTER_KME_FIRMWARE = 85401;
inline constexpr int IDS_FILTER_KM41_FIRMWARE = 85402;
inline constexpr int IDS_FILTER_XML_REPORT = 85403;
inline constexpr int IDS_FILTER_TEXT_REPORT = 85404;
inline constexpr int IDS_FILTER_ALL_FILES = 85405;
inline constexpr int IDS_FILTER_PROGRAM = 85406;
