/*
 * Builds listing lines from language-pack strings loaded by ID.
 */
#include "ListingLines.h"

#include "LanguagePack.h"

namespace {
constexpr int kIntegrationLabel = 61248;
constexpr int kShort = 61249;
constexpr int kMedium = 61250;
constexpr int kLong = 61251;
} // namespace

std::string IntegrationText(char integration)
{
    // An unset letter (0) and 'M' both give the medium text.
    return LoadString(integration == 'S' ? kShort : integration == 'L' ? kLong : kMedium);
}

std::string IntegrationLine(char integration)
{
    // Two blanks follow the colon, unlike the single one in TerminalPairLine.
    return "\t" + LoadString(kIntegrationLabel) + ":  " + IntegrationText(integration) + "\n";
}

std::string TerminalPairLine(
    const char *indent, int label1, const std::string &name1, int label2, const std::string &name2)
{
    return indent + LoadString(label1) + ": " + name1 + "\t" + LoadString(label2) + ": " + name2
           + "\n";
}
