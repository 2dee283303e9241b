/*
 * Guards a trial line's length against the request limit and turns a measured value into
 * plain-number text.
 */
#include "TrialLine.h"

#include "CLocale.h"
#include "StringArrays.h"
#include "StringIds.h"
#include "TestDialog.h"

#include <cstring>

bool CTrialLine::Fits(CTestDialog &dialog, const std::string &line)
{
    // The 14-character tag counts against the limit, so lines of up to 241 characters fit.
    if (std::strlen(kTag) + line.size() <= kMaxRequest)
        return true;
    dialog.ShowError(IDS_TLB_TRIAL_LINE_TOO_LONG);
    return false;
}

std::string CTrialLine::PlainNumber(float value)
{
    std::string text = clocale::format("%f", double(value));
    StripTrailingZeros(text);
    return text;
}
