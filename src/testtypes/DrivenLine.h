#pragma once

#include "LimitBlock.h"

#include <string>
#include <string_view>

class CTestObject;

// The line of the steps that drive the part with a voltage or a current at
// one frequency between a high and a low terminal: the drive-level family
// (LS, LP, QL, D and the bias-current inductances) and the driven
// two-terminal family (RLP, RLS, Z, ZB, ZBX). Both read and write it here:
//   <keyword>, <drive><limit mode><user-offset mode>, <level>, <frequency>,
//   [<bias current>,] <integration>, <high>, <low>, <user offset>, <limits>
// The older line has a two-letter code and no user offset. The fields are
// the step's own members, named by reference.
struct DrivenLine
{
    char &drive; // 'V' a voltage, 'C' a current
    float &level;
    float &frequency;
    float *bias; // null for the types without one
    char &integration;
    std::string &high;
    std::string &low;

    // Reads `line` into the fields, the step's keyword, code letters and
    // user offset and the limits. False refuses the line: the fields read
    // before the fault keep what was read, as every reader does.
    bool Read(const std::string &line,
              const char *keyword,
              const LimitRules &rules,
              CTestObject &step,
              CLimitBlock &limits) const;
};

// The values of a driven line to be written.
struct DrivenLineValues
{
    char drive;
    float level;
    float frequency;
    const float *bias; // null for the types without one
    char integration;
    const std::string &high;
    const std::string &low;
};

// The line of `values` under `keyword`, always in the newest version.
std::string WriteDrivenLine(std::string_view keyword,
                            const DrivenLineValues &values,
                            const CTestObject &step,
                            const CLimitBlock &limits,
                            const LimitRules &rules);
