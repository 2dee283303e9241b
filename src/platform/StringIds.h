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
inline constexpr int IDS_DLG_ASK_COMPENSATE = 81013;
inline constexpr int IDS_DLG_UPPER_BEYOND_RANGE = 81014;
inline constexpr int IDS_DLG_LOWER_BEYOND_RANGE = 81015;
inline constexpr int IDS_DLG_PARAMETER_ERROR = 81016;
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
inline constexpr int IDS_DLG_OK = 81072;
inline constexpr int IDS_DLG_CANCEL = 81073;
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
// Messages of these dialogs keep their historical numbers.
inline constexpr int IDS_C_CAPACITANCE_RANGE = 47;
inline constexpr int IDS_WS_TIME_RANGE = 51;
inline constexpr int IDS_WS_SECOND_TIME_RANGE = 52;
inline constexpr int IDS_IR_RESISTANCE_RANGE = 53;
inline constexpr int IDS_CTY_THRESHOLD_RANGE = 60;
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
inline constexpr int IDS_OHM_UNIT = 61345;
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
inline constexpr int IDS_WS_TIME = 83531;
inline constexpr int IDS_WS_FIRST_TIME = 83532;
inline constexpr int IDS_WS_SECOND_TIME = 83533;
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

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)
