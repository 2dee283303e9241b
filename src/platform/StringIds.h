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
inline constexpr int IDS_LISTING_TAB = 322;
inline constexpr int IDS_AUDIT_TAB = 323;
inline constexpr int IDS_DIAGNOSTIC_TAB = 324;
inline constexpr int IDS_PANE_TEST_TYPES_HEADING = 81500;
inline constexpr int IDS_PANE_PREVIEW_HEADING = 81501;
inline constexpr int IDS_PANE_SHOW_SCHEMATIC = 81502;
inline constexpr int IDS_PANE_TESTS_HEADING = 81503;
inline constexpr int IDS_PANE_PREVIEW_TOGGLE_TIP = 81504;
inline constexpr int IDS_PANE_CHOOSER_TOGGLE_TIP = 81505;
inline constexpr int IDS_PANE_SHOW_SCHEMATIC_TIP = 81506;
inline constexpr int IDS_LIST_FULL = 81507;

// ---- Schematic (82000-82499) ----------------------------------------------------

// ---- Printing and results (82500-82999) ------------------------------------------

// ---- Dialogs D, QL, LL, LLO, LLU, LSB family, Z, RLP, RLS, R, R2, ZB, ZBX (83000-83499)

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)
