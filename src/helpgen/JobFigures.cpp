#include "JobFigures.h"

#include "AppContext.h"
#include "ExternalSource.h"
#include "Fixture.h"
#include "KM4100TestProgramDocument.h"
#include "ModelLimits.h"
#include "PartName.h"
#include "TesselLink.h"
#include "TestContainer.h"

#include <cstdlib>

std::vector<HelpFigure> CJobFigures::All()
{
    using Doc = CKM4100TestProgramDocument;
    using Source = ExternalSource;
    using Limits = CModelLimits;
    constexpr int kVersion = 1; // a firmware version keeps its decimal: "1.0"
    return {
        // Program options.
        {"fixture-length", Doc::kFixtureLength},
        {"custom-lines", Doc::kCustomLines},
        {"custom-line-length", Doc::kCustomLineLength},
        {"count-low", double(Doc::kCountLow)},
        {"count-high", double(Doc::kCountHigh)},
        {"number-low", Doc::kNumberLow},
        {"number-high", Doc::kNumberHigh},
        {"audit-low", double(Doc::kAuditLow)},
        {"audit-high", double(Doc::kAuditHigh)},
        {"audit-new", std::atof(Doc::kDefaultAudit)},
        // The part name, in the file name and at the program server.
        {"part-name-length", double(CPartName::kMaxLength)},
        // External sources.
        {"source-name-length", double(Source::kMaxName)},
        {"source-percent-low", Source::kPercentLow},
        {"source-percent-high", Source::kPercentHigh},
        {"source-factor-low", Source::kFactorLow},
        {"source-factor-high", Source::kFactorHigh},
        {"source-factor-volts", Source::kFactorVolts, "V"},
        {"source-ratio-volts", Source::kRatioVolts, "V"},
        {"source-ratio-frequency", Source::kRatioMaxFrequency, "Hz"},
        {"source-current-drive-low", Source::kCurrentDriveLow},
        // The fixture, the lists, the print header, the instrument's password.
        {"fixture-pins", CFixture::kPinCount},
        {"list-tests", CTestContainer::kMaxTestsPerList},
        {"print-header-length", double(CAppContext::kPrintHeaderLength)},
        {"password-length", double(TesselLink::kPasswordLength)},
        // The firmware the program needs.
        {"firmware-km7100", CAppContext::kKM7100Firmware, "", kVersion},
        {"firmware-other-models", CAppContext::kOtherModelsFirmware, "", kVersion},
        {"firmware-measure", TesselLink::kMeasureFirmware},
        // What the smaller models can do, which sending checks.
        {"small-model-ir-voltage", Limits::kSmallModelIrVoltage, "V"},
        {"small-model-ir-resistance", Limits::kSmallModelIrResistance / 1e9, "GOhm"},
        {"kme-level-a", Limits::kKMeLevelA, "V"},
        {"kme-level-d", Limits::kKMeLevelD, "V"},
    };
}
