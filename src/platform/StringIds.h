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

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)
