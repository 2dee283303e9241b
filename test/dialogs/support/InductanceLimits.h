#pragma once

#include "CmTrLmDialog.h"
#include "EntryScript.h"
#include "TemplateRows.h"

// The limits the inductance dialogs' tests fill in: lower 90 uH, upper 110 uH.
inline const Entries kLimits90To110MicroHenry = {
    {CCmTrLmDialog::kLowerEdit, "90", kLowerHenry.micro},
    {CCmTrLmDialog::kUpperEdit, "110", kUpperHenry.micro},
};
