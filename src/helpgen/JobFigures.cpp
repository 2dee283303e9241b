#include "JobFigures.h"

#include "AppContext.h"
#include "BINDialog.h"
#include "ExternalSource.h"
#include "FirmwareFiles.h"
#include "Fixture.h"
#include "KM4100TestProgramDocument.h"
#include "LimitModes.h"
#include "ModelLimits.h"
#include "PartName.h"
#include "RESPDialog.h"
#include "RatioLimits.h"
#include "TerminalName.h"
#include "TesselLink.h"
#include "TestContainer.h"
#include "TestDialog.h"
#include "TesterModels.h"
#include "TrialRunner.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace jobfigures {
// The file each model takes, as the firmware command offers and checks it:
// the filter of its file window, the name of a numbered file and the boot
// loader image beside it.
void firmwareFiles(std::vector<HelpFigure> &figures)
{
    for (const std::string_view model : CTesterModels::kAll) {
        const CFirmwareFiles::Kind kind = CFirmwareFiles::Of(model);
        const std::string suffix(model);
        figures.push_back(HelpFigure::PackText("firmware-filter-" + suffix, kind.filterId));
        if (!kind.stem.empty()) {
            const std::string name = CFirmwareFiles::NumberedName(model);
            figures.push_back(HelpFigure::Word("firmware-name-" + suffix, name));
            // A name the command takes: the pattern's digits written out.
            std::string example = name;
            const std::string_view digits = "0312567894";
            for (size_t k = 0; k < CFirmwareFiles::kNumberDigits; ++k)
                example[kind.stem.size() + k] = digits[k % digits.size()];
            figures.push_back(HelpFigure::Word("firmware-example-" + suffix, example));
            figures.push_back(
                HelpFigure::Word("firmware-boot-" + suffix, std::string(kind.bootImage)));
        }
    }
}

// What changing the limit mode makes of the values entered, worked out by
// the conversion the windows run: two limits to a nominal with tolerances
// and back, a nominal with tolerances to two limits, and new limits back to
// a nominal the window remembers.
void limitModeExamples(std::vector<HelpFigure> &figures)
{
    using M = CLimitModes;
    const M::Values limits{.lower = 90.0f, .upper = 110.0f};
    M modes;
    const M::Values percent = modes.Switch(M::LowerUpper, M::Percent, limits);
    const M::Values back = modes.Switch(M::Percent, M::LowerUpper, percent);
    const M::Values nominal{.nominal = 100.0f, .minus = 5.0f, .plus = 10.0f};
    const M::Values fromNominal = M().Switch(M::Percent, M::LowerUpper, nominal);
    figures.insert(figures.end(),
                   {{"mode-example-lower", limits.lower},
                    {"mode-example-upper", limits.upper},
                    {"mode-example-nominal", percent.nominal},
                    {"mode-example-minus", percent.minus, "%"},
                    {"mode-example-plus", percent.plus, "%"},
                    {"mode-example-lower-back", back.lower},
                    {"mode-example-upper-back", back.upper},
                    {"mode-example-2-nominal", nominal.nominal},
                    {"mode-example-2-minus", nominal.minus, "%"},
                    {"mode-example-2-plus", nominal.plus, "%"},
                    {"mode-example-2-lower", fromNominal.lower},
                    {"mode-example-2-upper", fromNominal.upper}});

    // Back to a nominal value the window remembers, after limits that do
    // not lie around it: an LS step of 10 mH +-5 % given 90 and 110 mH.
    // The conversion is linear, so it runs on the millihenries as shown.
    const M::Values step{.nominal = 10.0f, .minus = 5.0f, .plus = 5.0f};
    const M::Values typed{.lower = 90.0f, .upper = 110.0f};
    M remembering;
    remembering.Switch(M::Percent, M::LowerUpper, step);
    const M::Values shown = remembering.Switch(M::LowerUpper, M::Percent, typed);
    const M::Values again = remembering.Switch(M::Percent, M::LowerUpper, shown);
    figures.insert(figures.end(),
                   {{"mode-back-nominal", step.nominal, "mH"},
                    {"mode-back-minus", step.minus, "%"},
                    {"mode-back-plus", step.plus, "%"},
                    {"mode-back-lower", typed.lower, "mH"},
                    {"mode-back-upper", typed.upper, "mH"},
                    {"mode-back-nominal-shown", shown.nominal, "mH"},
                    {"mode-back-minus-shown", shown.minus, "%"},
                    {"mode-back-plus-shown", shown.plus, "%"},
                    {"mode-back-lower-again", again.lower, "mH"},
                    {"mode-back-upper-again", again.upper, "mH"}});
}

// What choosing the other limit type of TR and TRL makes of the values
// entered, worked out by the conversion the windows run: a ratio with its
// tolerances to two turns counts, and those back to a ratio.
void ratioTypeExamples(std::vector<HelpFigure> &figures)
{
    namespace R = ratiolimits;
    const R::Values ratio{.n1 = 1.75f, .n2 = 1.0f, .minus = 1.5f, .plus = 4.5f};
    R::Values turns = ratio;
    R::Switch(turns, R::kRatio, R::kTurns);
    R::Values back = turns;
    R::Switch(back, R::kTurns, R::kRatio);
    figures.insert(figures.end(),
                   {{"ratio-example-n1", ratio.n1},
                    {"ratio-example-n2", ratio.n2},
                    {"ratio-example-minus", ratio.minus, "%"},
                    {"ratio-example-plus", ratio.plus, "%"},
                    {"ratio-example-turns1", turns.turns1},
                    {"ratio-example-turns2", turns.turns2},
                    {"ratio-example-tolerance1", turns.tolerance1},
                    {"ratio-example-tolerance2", turns.tolerance2},
                    {"ratio-example-back-n1", back.n1},
                    {"ratio-example-back-n2", back.n2},
                    {"ratio-example-back-minus", back.minus, "%"},
                    {"ratio-example-back-plus", back.plus, "%"}});
}
} // namespace jobfigures

std::vector<HelpFigure> CJobFigures::All()
{
    using Doc = CKM4100TestProgramDocument;
    using Source = ExternalSource;
    using Limits = CModelLimits;
    constexpr int kVersion = 1; // a firmware version keeps its decimal: "1.0"
    std::vector<HelpFigure> figures = {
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
        // Its marks, which the fixture name and the instrument's password
        // take too; a terminal name's length and marks.
        HelpFigure::Characters("part-name-marks", CPartName::Marks()),
        {"terminal-name-length", double(CTerminalName::kMaxLength)},
        HelpFigure::Characters("terminal-name-marks", CTerminalName::Marks()),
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
        // The last bin a BIN step gives, from 1, each typed as its digit.
        {"bin-last", CBINDialog::kBinCount},
        // The RESP window's list of further frequencies.
        {"resp-frequencies", CRESPDialog::kMaxEntries},
        // The highest error number a trial measurement tells the user.
        {"trial-error-last", double(CTrialRunner::kLastToldError)},
        // The key that presses Measure in every parameter window.
        HelpFigure::Word(
            "measure-key",
            CTestDialog::MeasureKey().toString(QKeySequence::NativeText).toStdString()),
    };
    jobfigures::firmwareFiles(figures);
    jobfigures::limitModeExamples(figures);
    jobfigures::ratioTypeExamples(figures);
    return figures;
}
