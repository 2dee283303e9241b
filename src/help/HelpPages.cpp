/*
 * Forms a step type's page name by wrapping its keyword in "step-" and ".html".
 */
#include "HelpPages.h"

std::string CHelpPages::StepPage(std::string_view keyword)
{
    return "step-" + std::string(keyword) + ".html";
}
