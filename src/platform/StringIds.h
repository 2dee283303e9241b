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

// ---- Dialogs D, QL, LL, LLO, LLU, LSB family, Z, RLP, RLS, R, R2, ZB, ZBX (83000-83499)

// ---- Dialogs BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2, L2 (83500-83999) ----

// ---- Dialogs ANGL, GBAL, ILOS, LBAL, LVOC, MAGI, MAGX, PHAS, RLOS, THDN, RESP, SURG (84000-84499)

// ---- Dialogs TR, TRL, VOC, VOCX, WATT, WATX, STRW, STRX, OUT, TRIM (84500-84999) --

// ---- External sources, program options, link dialogs, firmware, self-test (85000-85999)
