#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// Noise as the serial line puts it into a line on its way: bytes from 0x80
// inserted or put in place of others, a top bit flipped, a control
// character inserted, or two of these in one line.
struct LineNoise
{
    std::string name; // what the noise did, and where
    std::string line; // the line as the noise left it

    // Every kind of noise on `line` (a reply's line as it came, framed):
    // on its text, from byte `from` on (at its start, in its middle, at its
    // end), one or two bytes from 0x80 inserted, one or two bytes replaced
    // by such bytes, a top bit flipped, a tab, an escape or another control
    // character inserted, and two of these together; and before `from`, in
    // the frame, a top bit flipped and a byte inserted.
    static std::vector<LineNoise> Kinds(const std::string &line, size_t from = 0);
    // How many Kinds gives for a line of a text of two bytes or more.
    static size_t KindCount();
};

void PrintTo(const LineNoise &noise, std::ostream *os);

// Programs as the instrument and the program server hold them, with a
// schematic, custom text, Audit lists and an external source among them:
// written for their models from test/data, and made elsewhere, as a file
// holds them, with the code page's letters and tabs in texts, on lines the
// reader passes over and on a source's line.
struct NoiseSample
{
    std::string name;
    std::string model;
    CStringArray lines;

    // A KM4100 program with its Listing, and one with an Audit list alone;
    // a KM7100 program of all three lists and the second header line; a
    // KM7100 program whose custom text is not printed, without a source; a
    // KM4100 and a KM7100 program made elsewhere. Opening them stores their
    // sources in the application's settings file.
    static std::vector<NoiseSample> All();
};
