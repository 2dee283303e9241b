#pragma once

#include "HelpFigure.h"

#include <vector>

// The figures the job pages state ("{{figure:NAME}}"), each read from the
// constant the window or the check it describes uses: the program options,
// the external sources, the part name, the passwords, the print header, the
// lists, the fixture, the firmware the program needs, the smaller models'
// limits that sending checks, the instrument's error numbers a trial
// measurement tells, the key that presses Measure and the bins a BIN step
// gives.
class CJobFigures
{
public:
    static std::vector<HelpFigure> All();
};
