#pragma once

#include "CmTrLmDialog.h"
#include "DialogTemplate.h"
#include "StringIds.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// The units of a limit block.
enum class SignalLimits {
    Factor,     // plain numbers, no unit radios (D, QL)
    Inductance, // nH, uH, mH, H, kH (the bias inductance steps)
    Impedance,  // mOhm, Ohm, kOhm, MOhm (Z, RLP, RLS, ZB, ZBX)
    Resistance, // the same units on the resistance dialog's own radios (R)
};

// One radio of a unit, speed or mode run: its control id and its text.
struct RadioSpec
{
    int id;
    int textId;
};

// One limit-mode radio of a block that offers some of the modes: the mode
// it stands for (CLimitModes::Mode) and its text.
struct ModeSpec
{
    int mode;
    int textId;
};

// Builds a template table from the rows the parameter dialogs share (level,
// frequency, speed, terminal pairs, the limit block, the buttons), so that
// dialogs of one family differ only in the rows they pick. Labels that no
// code addresses get ids from 30001 up.
class TemplateRows
{
public:
    // Where a limit block keeps its controls: the label ids that the mode
    // switch shows and hides with their entries, and the unit radios
    // (none: a plain number).
    struct LimitBlock
    {
        int lowerLabel;
        int upperLabel;
        int nominalLabel;
        int minusLabel;
        int minusPercent;
        int plusLabel;
        int plusPercent;
        std::span<const RadioSpec> lowerUnits;
        std::span<const RadioSpec> upperUnits;
        std::span<const RadioSpec> nominalUnits;
        // Labels of the lower and upper entries (0: the limit labels).
        int lowerText = 0;
        int upperText = 0;
        // Whether minus and plus follow the limits.
        bool tolerances = true;
    };

    // The limit block of the usual statics - labels 1258 (lower), 1270
    // (upper), 1268 (nominal), 1264 (minus), 1266 (plus) and the percent
    // labels 1349 and 1350 - with unit radios beside lower, upper and, when
    // given, nominal; without nominal units it has neither nominal nor
    // tolerances.
    static constexpr LimitBlock UnitLimits(std::span<const RadioSpec> lower,
                                           std::span<const RadioSpec> upper,
                                           std::span<const RadioSpec> nominal = {})
    {
        const bool percent = !nominal.empty();
        return {.lowerLabel = 1258,
                .upperLabel = 1270,
                .nominalLabel = percent ? 1268 : 0,
                .minusLabel = percent ? 1264 : 0,
                .minusPercent = percent ? 1349 : 0,
                .plusLabel = percent ? 1266 : 0,
                .plusPercent = percent ? 1350 : 0,
                .lowerUnits = lower,
                .upperUnits = upper,
                .nominalUnits = nominal,
                .tolerances = percent};
    }

    // The logo above everything.
    TemplateRows();
    // Goes on with rows written so far (no logo is added).
    explicit TemplateRows(std::vector<ControlSpec> rows)
        : m_rows(std::move(rows))
    {}

    TemplateRows &add(const ControlSpec &row);
    // A new frame at (row, column) of the dialog; returns its id.
    int group(int textId, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A label (id 0: one of our own) and the control right of it.
    TemplateRows &entry(int group,
                        int row,
                        int labelId,
                        int textId,
                        int controlId,
                        ControlKind kind = ControlKind::Edit);
    // A run of radios from `column`, standing for 0, 1, 2, ...
    TemplateRows &radios(
        int group, int row, int column, std::span<const RadioSpec> run, int columnSpan = 1);
    // The same for radios whose tick changes what the window shows or what
    // its entries mean (a drive, a measuring type, a limit type): each row
    // marked `changesMode`, so that no access key of theirs takes the letter
    // an entry begins with.
    TemplateRows &modeRadios(
        int group, int row, int column, std::span<const RadioSpec> run, int columnSpan = 1);
    // A plain label at (row, column).
    TemplateRows &label(int group, int row, int column, int textId, int id = 0);
    // The level with its unit radios, the frequency on Hz, kHz, MHz, in
    // rows `row` and `row` + 1; the speed radios 1031 in a row of their own.
    // Labels take the ids given (0: one of our own). A level on volts alone
    // is labelled the test voltage, as the listings name it; one that may
    // also be a current stays the level.
    TemplateRows &signal(int group,
                         std::span<const RadioSpec> levelUnits,
                         int row = 0,
                         int levelLabel = 0,
                         int frequencyLabel = 0);
    TemplateRows &speed(int group, int row, int labelId = 0, int column = 2);
    // A high and a low terminal combo under the two labels.
    TemplateRows &pair(int group, int row, int first, int second, int firstText, int secondText);
    // Mode radios P, V, G and L when `withModes`, then the limit entries
    // (limitEntries) and the user offset with its unit in the last row.
    TemplateRows &limits(int group, const LimitBlock &block, bool withModes, int offsetUnitText);
    // OK, Cancel and, when `measure`, Measure in column `column` from `row`.
    TemplateRows &buttons(int row, int column, bool measure = true);

    // The user offset: its check box (whose tick greys or frees the edit)
    // and edit in `row`, with a unit label (`unitText`, id `unitId`; 0: one
    // of our own) when there is one.
    TemplateRows &offset(int group, int row, int unitText = 0, int unitId = 0);
    // A label in column 0 and a terminal pair's two combos right of it.
    TemplateRows &pairRow(int group, int row, int textId, int first, int second);
    // Nominal, minus % and plus % from `row`: the
    // limits of the steps judged by a nominal value alone.
    TemplateRows &tolerances(int group, int row);

    // Where a window names a shared row as its own listing does: every
    // label written so far that says `from` says `to`. Throws
    // std::logic_error when no label says `from`.
    TemplateRows &retext(int from, int to);

    // The rows written so far of the controls `ids` show only in `states`
    // of the window's choice `choice` (DialogTemplate.h, `shownChoice`).
    // Throws std::logic_error for an id no row has.
    TemplateRows &shownOnlyIn(std::span<const int> ids, const char *choice, unsigned states);

    std::vector<ControlSpec> take() { return std::move(m_rows); }
    // Whether a row written so far shows the text `textId`.
    bool holdsText(int textId) const;

    // The logo over `columnSpan` columns, for tables begun without one.
    TemplateRows &logo(int columnSpan = 1);
    // A run of mode radios whose first spans `firstSpan` columns from
    // `column`, the others one column each right of it.
    TemplateRows &modeRadiosWideFirst(
        int group, int row, int column, std::span<const RadioSpec> run, int firstSpan);
    // The limit-mode radios of `run` in row `row` from column 0, each
    // `columnSpan` wide, standing for their modes; marked `changesMode`.
    TemplateRows &modes(int group, int row, std::span<const ModeSpec> run, int columnSpan = 2);
    // The entries of a limit block from `row` on, without mode radios and
    // offset: lower and upper with their unit radios, nominal when it has
    // a label, minus and plus with their percent
    // labels when the block has tolerances; each shown in the limit modes
    // that show it. Returns the row after the last.
    int limitEntries(int group, int row, const LimitBlock &block);
    // A label over `columnSpan` columns (a note across a frame); id 0: one
    // of our own.
    TemplateRows &wideLabel(int group, int row, int column, int columnSpan, int textId, int id = 0);

    // A label at `column` and the entry right of it.
    TemplateRows &entryAt(int group, int row, int column, int labelId, int textId, int controlId);
    // OK and Cancel side by side in `row`, columns 0 and 1.
    TemplateRows &okCancelRow(int row);
    // A frame with an id that other rows or code name.
    TemplateRows &frame(
        int id, int textId, int row, int column = 0, int rowSpan = 1, int columnSpan = 1);
    // A label, the entry right of it and a unit label right of that (the
    // unit's text may be 0 for none).
    TemplateRows &entryWithUnit(
        int group, int row, int labelId, int textId, int controlId, int unitText, int unitId = 0);
    // A labelled combo for each of `combos`, one a row from `row`; label i
    // takes id `firstLabel` + i (0: ids of our own).
    TemplateRows &terminals(int group,
                            std::span<const int> combos,
                            std::span<const int> texts,
                            int firstLabel = 0,
                            int row = 0);

    // The ids of a limit block whose unit is a label beside each entry
    // (angles, dB): the labels left of lower, upper, nominal, minus and plus
    // and the unit labels right of them.
    struct LabelledLimits
    {
        int lowerLabel, upperLabel, nominalLabel, minusLabel, plusLabel;
        int lowerUnit, upperUnit, minusUnit, plusUnit, nominalUnit;
    };
    // Lower, upper, nominal, minus and plus from `row`, each with
    // `unitText` beside it and shown in the limit modes that show it.
    // Returns the row after the last.
    int labelledLimitEntries(int group, int row, const LabelledLimits &ids, int unitText);

    // The controls a limit block shows and hides with each of its entries,
    // as the block's declaration gives them - the lower limit's label, edit
    // and unit radios; the upper limit's; the nominal's with the minus and
    // plus rows - and the first radio of each unit run (-1: none). A label
    // the builder numbers itself (id 0) is not among them.
    struct BlockControls
    {
        static constexpr std::size_t kMax = 16;
        std::array<int, kMax> lower{}, upper{}, nominal{};
        std::size_t lowerCount = 0, upperCount = 0, nominalCount = 0;
        int lowerUnits = -1, upperUnits = -1, nominalUnits = -1;

        constexpr std::span<const int> Lower() const { return std::span(lower).first(lowerCount); }
        constexpr std::span<const int> Upper() const { return std::span(upper).first(upperCount); }
        constexpr std::span<const int> Nominal() const
        {
            return std::span(nominal).first(nominalCount);
        }
    };
    static constexpr BlockControls ControlsOf(const LimitBlock &block)
    {
        using D = CCmTrLmDialog;
        BlockControls c;
        auto entry = [](auto &ids, std::size_t &count, int label, int edit, auto units) {
            for (int id : {label, edit}) {
                if (id)
                    ids[count++] = id;
            }
            for (const RadioSpec &radio : units)
                ids[count++] = radio.id;
            return units.empty() ? -1 : units.front().id;
        };
        c.lowerUnits
            = entry(c.lower, c.lowerCount, block.lowerLabel, D::kLowerEdit, block.lowerUnits);
        c.upperUnits
            = entry(c.upper, c.upperCount, block.upperLabel, D::kUpperEdit, block.upperUnits);
        if (block.nominalLabel)
            c.nominalUnits = entry(
                c.nominal, c.nominalCount, block.nominalLabel, D::kNominalEdit, block.nominalUnits);
        if (block.tolerances) {
            for (int id : {block.minusLabel,
                           int(D::kMinusEdit),
                           block.minusPercent,
                           block.plusLabel,
                           int(D::kPlusEdit),
                           block.plusPercent}) {
                if (id)
                    c.nominal[c.nominalCount++] = id;
            }
        }
        return c;
    }
    static constexpr BlockControls ControlsOf(const LabelledLimits &ids)
    {
        using D = CCmTrLmDialog;
        BlockControls c;
        c.lower = {ids.lowerLabel, D::kLowerEdit, ids.lowerUnit};
        c.lowerCount = 3;
        c.upper = {ids.upperLabel, D::kUpperEdit, ids.upperUnit};
        c.upperCount = 3;
        c.nominal = {ids.nominalLabel,
                     D::kNominalEdit,
                     ids.nominalUnit,
                     ids.minusLabel,
                     D::kMinusEdit,
                     ids.minusUnit,
                     ids.plusLabel,
                     D::kPlusEdit,
                     ids.plusUnit};
        c.nominalCount = 9;
        return c;
    }
    // The layout of a block with those controls, its first unit radios
    // counting in `base`; `controls` must outlive it.
    static constexpr CCmTrLmDialog::LimitLayout LayoutOf(const BlockControls &controls,
                                                         float base,
                                                         bool allowNegative = false)
    {
        return {.base = base,
                .lowerUnits = controls.lowerUnits,
                .upperUnits = controls.upperUnits,
                .nominalUnits = controls.nominalUnits,
                .allowNegative = allowNegative,
                .lowerControls = controls.Lower(),
                .upperControls = controls.Upper(),
                .nominalControls = controls.Nominal(),
                .range = {}};
    }

    // One look of the limit block: its rows, the unit of its first radios
    // and the offset unit label.
    struct LimitLook
    {
        LimitBlock rows;
        float base;
        int offsetUnitText;
        BlockControls controls;
    };
    static const LimitLook &Look(SignalLimits limits);
    // The limit block's layout of that look.
    static CCmTrLmDialog::LimitLayout Layout(SignalLimits limits);

    // Fixed tables one after the other, for the variants of a dialog that
    // write their rows out and share some of them. No logo is added: the
    // parts carry their own.
    static std::vector<ControlSpec> Join(std::initializer_list<DialogTemplate> parts);

private:
    int nextId() { return m_nextId++; }
    // Marks the controls of a limit block with the limit modes each shows in.
    void shownInModes(const BlockControls &controls);
    // Marks the rows from `first` on as radios that change a mode.
    void markModes(size_t first);
    std::vector<ControlSpec> m_rows;
    int m_nextId = 30001;
};

// Runs the dialogs share.
inline constexpr RadioSpec kVoltageLevelUnits[]
    = {{CTesselCommonDialog::kVoltageUnits, IDS_DLG_UNIT_MV},
       {CTesselCommonDialog::kLevelVolts, IDS_DLG_UNIT_V},
       {CTesselCommonDialog::kLevelCurrentCheck, IDS_DLG_UNIT_MA}};
inline constexpr RadioSpec kCurrentLevelUnits[]
    = {{CTesselCommonDialog::kCurrentUnits, IDS_DLG_UNIT_UA},
       {CTesselCommonDialog::kCurrentMilliamps, IDS_DLG_UNIT_MA},
       {CTesselCommonDialog::kLevelVoltageCheck, IDS_DLG_UNIT_MV}};
inline constexpr RadioSpec kFrequencyUnits[]
    = {{CTesselCommonDialog::kFrequencyUnits, IDS_DLG_UNIT_HZ},
       {CTesselCommonDialog::kFrequencyKilohertz, IDS_DLG_UNIT_KHZ},
       {CTesselCommonDialog::kFrequencyMegahertz, IDS_DLG_UNIT_MHZ}};
inline constexpr RadioSpec kLimitModes[]
    = {{CCmTrLmDialog::kModePercent, IDS_DLG_MODE_PERCENT},
       {CCmTrLmDialog::kModeLowerUpper, IDS_DLG_MODE_LOWER_UPPER},
       {CCmTrLmDialog::kModeLowerOnly, IDS_DLG_MODE_LOWER},
       {CCmTrLmDialog::kModeUpperOnly, IDS_DLG_MODE_UPPER}};
inline constexpr RadioSpec kKilovoltUnits[]
    = {{CTesselCommonDialog::kTestVoltageUnits, IDS_DLG_UNIT_V},
       {CTesselCommonDialog::kKilovolts, IDS_UNIT_KV}};
inline constexpr RadioSpec kSpeeds[] = {{CTestDialog::kSpeedShort, IDS_DLG_SPEED_SHORT},
                                        {CTestDialog::kSpeedMedium, IDS_DLG_SPEED_MEDIUM},
                                        {CTestDialog::kSpeedLong, IDS_DLG_SPEED_LONG}};

// The henry radios of the inductance limit block (lower, upper, nominal),
// named for the dialogs and their tests.
struct HenryRadios
{
    int nano, micro, milli, henry, kilo;
};
inline constexpr HenryRadios kLowerHenry{1027, 1028, 1029, 1060, 1063};
inline constexpr HenryRadios kUpperHenry{1030, 1033, 1034, 1066, 1079};
inline constexpr HenryRadios kNominalHenry{1042, 1045, 1047, 1086, 1088};
// The ohm radios of the impedance limit block and of the DC resistance
// block's own (lower, upper, nominal).
struct OhmRadios
{
    int milli, ohm, kilo, mega;
};
inline constexpr OhmRadios kLowerOhmRadios{1264, 1265, 1266, 1267};
inline constexpr OhmRadios kUpperOhmRadios{1268, 1269, 1270, 1271};
inline constexpr OhmRadios kNominalOhmRadios{1272, 1273, 1274, 1275};
inline constexpr OhmRadios kLowerResistanceRadios{1046, 1048, 1051, 1078};
inline constexpr OhmRadios kUpperResistanceRadios{1039, 1041, 1044, 1081};
inline constexpr OhmRadios kNominalResistanceRadios{1047, 1049, 1052, 1079};
// The limit modes P, V, G and L.
inline constexpr ModeSpec kPercentModes[] = {{CLimitModes::Percent, IDS_DLG_MODE_PERCENT},
                                             {CLimitModes::LowerUpper, IDS_DLG_MODE_LOWER_UPPER},
                                             {CLimitModes::LowerOnly, IDS_DLG_MODE_LOWER},
                                             {CLimitModes::UpperOnly, IDS_DLG_MODE_UPPER}};
