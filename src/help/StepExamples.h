#pragma once

#include <array>
#include <string_view>

// The program lines a step page shows as its example: for each keyword,
// one or more lines as the program writes them, the last the keyword's own
// and the others steps it needs before it (the tests a BIN sorts by). They
// are read and written back by the step classes and checked against the
// default tester's ranges when the pages are made.
struct StepExample
{
    std::string_view keyword;
    // One line per '\n'.
    std::string_view lines;
};

class CStepExamples
{
public:
    static const std::array<StepExample, 53> &All();
    // The example of `keyword`; null for an unknown keyword.
    static const StepExample *Find(std::string_view keyword);
};
