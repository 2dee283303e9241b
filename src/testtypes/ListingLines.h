#pragma once

#include <string>

// Listing lines that several step types share beyond those of CTestListing.
namespace listing {

// The speed text of an integration letter: short 'S', long 'L', medium for any other.
std::string SpeedText(char integration);
// "<indent><label1>: <name1>\t<label2>: <name2>\n"
std::string TerminalPair(int label1,
                         const std::string &name1,
                         int label2,
                         const std::string &name2,
                         const char *indent = "\t");

} // namespace listing
