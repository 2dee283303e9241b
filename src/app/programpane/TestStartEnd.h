#pragma once

// The lines of one test in a listing box: its first line and its last line,
// which is the separator line that closes the test.
struct CTestStartEnd
{
    int m_nStart = 0;
    int m_nEnd = 0;
};
