#pragma once

#include "ExternalSource.h"
#include "Fixture.h"

class CKM4100TestProgramDocument;

// What the dialogs of the external-source steps (VOCX, WATX, STRX) need of
// the program's selected source: the values a trial line carries, the free
// fixture pin the source is switched to, and the notes shown on opening.
// Only a selected index that names a stored source counts as a source.
namespace externalsource {

inline constexpr int kFixturePins = CFixture::kPinCount;
// Type 2 sources go no higher in frequency.
inline constexpr float kType2MaxFrequency = ExternalSource::kRatioMaxFrequency;

// The lowest fixture pin that no terminal is wired to; 0 when all are.
int FreePin(const CFixture &fixture);

// The two source values of a trial line for a test at `level` volts:
// type 0 sends 0 and value 4; type 1 value 1 and 0, for levels up to
// value 1 times the factor's volts; type 2 value 3 / value 2 and 0, for
// levels up to the ratio's volts times that quotient (ExternalSource). False for any other type, a
// type 2 source with value 2 of 0, or a level beyond what the source delivers.
bool TrialValues(const ExternalSource &source, float level, float &first, float &second);

// Before a dialog opens: the note that the selected source drives a
// voltage where the test needs a current.
void NoteVoltageDrive(const CKM4100TestProgramDocument &document);
// After a dialog is set up: the notes that no source is selected and that
// no fixture pin is free for it.
void NoteSourceAndPins(const CKM4100TestProgramDocument &document);

} // namespace externalsource
