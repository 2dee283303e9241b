#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// Noise as the serial line adds it to a line of a program on its way: two
// bytes from 0x80 inserted, the top bit of a byte flipped, a control
// character inserted.
struct LineNoise
{
    std::string name; // what the noise did, and where
    std::string line; // the line as the noise left it

    // Every such noise on the bytes of `line` from `from` on: 0xFE 0xFF
    // inserted at that start, in the middle and at the end; the top bit of
    // each byte flipped; a tab inserted at the start, in the middle and at
    // the end, and an escape in the middle.
    static std::vector<LineNoise> In(const std::string &line, size_t from = 0);
    // One of each kind, in the middle: 0xFE 0xFF, a top bit, a tab.
    static std::vector<LineNoise> Sample(const std::string &line, size_t from = 0);
    // Where the program's structure begins in its line `index` (the lines as
    // the writer writes them): the line's start, or right after a source's
    // name; npos in a text a user writes (the part name, the fixture line, a
    // line of custom text, and the lines that stand about an empty fixture
    // line, where noise writes one): there, noise cannot be told from
    // letters, the protocol's limit.
    static size_t StructureFrom(const CStringArray &program, size_t index);
};

void PrintTo(const LineNoise &noise, std::ostream *os);

// Programs as the instrument and the program server hold them: opened from
// test/data and written for their models, with a schematic, custom text,
// Audit lists and an external source among them.
struct NoiseSample
{
    std::string name;
    std::string model;
    CStringArray lines;

    // A KM4100 program with its Listing, and one with an Audit list alone;
    // a KM7100 program of all three lists and the second header line; a
    // KM7100 program whose custom text is not printed, without a source.
    // Opening them stores their sources in the application's settings file.
    static std::vector<NoiseSample> All();
};
