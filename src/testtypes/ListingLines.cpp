#include "ListingLines.h"

#include "LanguagePack.h"

namespace listing {

std::string SpeedText(char integration)
{
    switch (integration) {
    case 'S':
        return LoadString(61249);
    case 'L':
        return LoadString(61251);
    default:
        return LoadString(61250);
    }
}

std::string TerminalPair(
    int label1, const std::string &name1, int label2, const std::string &name2, const char *indent)
{
    return indent + LoadString(label1) + ": " + name1 + "\t" + LoadString(label2) + ": " + name2
           + "\n";
}

} // namespace listing
