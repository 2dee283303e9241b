#pragma once

#include "StringArrays.h"

#include <ostream>
#include <string>
#include <vector>

// A place in a program's lines where bytes beyond ASCII may come: put there,
// `text` makes a program, as a file made elsewhere holds it, from Program().
// What the reader does with the place is what a fetch holds the bytes there
// to: a text a user writes, or a line or part of one it passes over, may
// hold the code page's letters (the fetch reads as the file does); a field
// it takes (a flag, a number, a step, a connection) holds plain ASCII.
struct ProgramPlace
{
    const char *name;
    bool letters; // whether the code page's letters may stand there
    void (*put)(CStringArray &lines, const std::string &text);
    bool opens = true; // whether the file opens with the letters there

    // A program with every section (test/data/EverySection.kmp: TX1042.kmp
    // with an Audit list, its custom text printed and an external source),
    // its lines without their ends.
    static const CStringArray &Program();
    // One place for each kind of line the reader knows, and each way it
    // passes over a line or part of one.
    static const std::vector<ProgramPlace> &All();
    // A sample of the code page's letters and signs, with no character the
    // reader reads as a field's end, a comment or a bracket.
    static const std::string kLetters;

    // Program() with `text` put at this place.
    CStringArray With(const std::string &text) const;
};

void PrintTo(const ProgramPlace &place, std::ostream *os);
