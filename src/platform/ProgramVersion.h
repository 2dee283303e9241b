#pragma once

// The program's own version: the about box shows it and every printed page
// carries it in its product line, so that the two always agree. It is not
// the instrument's firmware version, which the link asks the instrument for.
inline constexpr char kProgramVersion[] = "3.53.3";
