#pragma once

#include "TestLine.h"

#include <string>

// Listing lines shared by the step types with an integration setting or
// with single named terminals.

// The name of an integration letter: short for 'S', long for 'L', medium for any other letter.
std::string IntegrationText(char integration);
// "\t<Integration>:  <name>\n"
std::string IntegrationLine(char integration);
// "<indent><label1>: <name1>\t<label2>: <name2>\n"
std::string TerminalPairLine(
    const char *indent, int label1, const std::string &name1, int label2, const std::string &name2);

namespace listing {
inline std::string SpeedText(char integration)
{
    return IntegrationText(integration);
}
inline std::string TerminalPair(
    int label1, const std::string &name1, int label2, const std::string &name2, const char *indent = "\t")
{
    return TerminalPairLine(indent, label1, name1, label2, name2);
}
} // namespace listing
