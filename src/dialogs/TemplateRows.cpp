/*
 * Builds dialog template tables row by row: each method appends ControlSpec rows to m_rows and
 * returns the builder for chaining, or returns an id or the next free row when the caller needs
 * it. The composite methods (signal, limits, limitEntries, labelledLimitEntries) are made of
 * entry, label and radios calls, and the limit-block ones finish by marking their controls with
 * the limit modes that show them. Look keeps one static map of the four limit-block looks, each
 * with its BlockControls worked out once, and Layout turns a look into the dialog's LimitLayout.
 * Labels and frames given no id draw from one counter starting at 30001, so these ids depend on
 * the order of calls on one builder. retext and shownOnlyIn change rows already written and throw
 * std::logic_error when nothing matches.
 */
#include "TemplateRows.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace templaterows {
using K = ControlKind;
using D = CCmTrLmDialog;

// Orders a block's henry radios from nano to kilo, so that radios() gives them the values 0 to 4
// in this order: the nano radio stands for 0, kilo for 4.
constexpr std::array<RadioSpec, 5> henry(const HenryRadios &r)
{
    return {{{r.nano, IDS_DLG_UNIT_NH},
             {r.micro, IDS_DLG_UNIT_UH},
             {r.milli, IDS_DLG_UNIT_MH},
             {r.henry, IDS_DLG_UNIT_H},
             {r.kilo, IDS_DLG_UNIT_KH}}};
}
// Milli, ohm, kilo and mega get the values 0 to 3; the milli radio carries IDS_DLG_UNIT_MOHM,
// which TemplateDialog reads aloud by its spoken name.
constexpr std::array<RadioSpec, 4> ohm(const OhmRadios &r)
{
    return {{{r.milli, IDS_DLG_UNIT_MOHM},
             {r.ohm, IDS_DLG_UNIT_OHM},
             {r.kilo, IDS_DLG_UNIT_KOHM},
             {r.mega, IDS_DLG_UNIT_MEGOHM}}};
}
// Index 0 is the lower limit, 1 the upper and 2 the nominal, the order in which Look hands them to
// a LimitBlock.
constexpr std::array<RadioSpec, 5> kHenry[3]
    = {henry(kLowerHenry), henry(kUpperHenry), henry(kNominalHenry)};
constexpr std::array<RadioSpec, 4> kOhm[3]
    = {ohm(kLowerOhmRadios), ohm(kUpperOhmRadios), ohm(kNominalOhmRadios)};
// The same unit texts as kOhm, on the resistance dialog's own radio ids.
constexpr std::array<RadioSpec, 4> kResistance[3]
    = {ohm(kLowerResistanceRadios), ohm(kUpperResistanceRadios), ohm(kNominalResistanceRadios)};

// A look whose lists follow from its rows.
TemplateRows::LimitLook look(const TemplateRows::LimitBlock &rows, float base, int offsetUnitText)
{
    // ControlsOf copies the ids into fixed arrays, and LayoutOf later hands out spans over this
    // controls member, so a LimitLook must stay where it is built; the static map in Look keeps
    // each one in place.
    return {rows, base, offsetUnitText, TemplateRows::ControlsOf(rows)};
}

} // namespace templaterows

const TemplateRows::LimitLook &TemplateRows::Look(SignalLimits limits)
{
    using namespace templaterows;
    // Built once on first use; map nodes never move, so the spans that Layout returns into a look
    // stay valid for the rest of the run.
    static const std::map<SignalLimits, LimitLook> looks = [] {
        std::map<SignalLimits, LimitLook> m;
        // Plain numbers: empty unit spans leave every unit run at -1 in ControlsOf, and offset
        // text 0 writes no unit label beside the offset.
        m[SignalLimits::Factor]
            = look({1258, 1270, 1268, 1264, 1296, 1266, 1295, {}, {}, {}}, 1.0f, 0);
        m[SignalLimits::Inductance]
            = look({1021, 1022, 1038, 1049, 1015, 1052, 1014, kHenry[0], kHenry[1], kHenry[2]},
                   1e-9f,
                   IDS_DLG_UNIT_NH);
        m[SignalLimits::Impedance]
            = look({1301, 1302, 1304, 1305, 1306, 1308, 1309, kOhm[0], kOhm[1], kOhm[2]},
                   1e-3f,
                   IDS_DLG_UNIT_MOHM);
        // Fields in LimitBlock order: the lower, upper and nominal labels, then minus, minus
        // percent, plus and plus percent.
        m[SignalLimits::Resistance] = look({1258,
                                            1270,
                                            1268,
                                            1264,
                                            1266,
                                            1265,
                                            1267,
                                            kResistance[0],
                                            kResistance[1],
                                            kResistance[2]},
                                           1e-3f,
                                           IDS_DLG_UNIT_MOHM);
        return m;
    }();
    // std::map::at throws std::out_of_range for a key not in the map; the map holds all four
    // SignalLimits values.
    return looks.at(limits);
}

CCmTrLmDialog::LimitLayout TemplateRows::Layout(SignalLimits limits)
{
    const LimitLook &look = Look(limits);
    // The base is what the first unit radio counts in: for Inductance, 1e-9, so the nH radio's
    // value is taken in nanohenry.
    return LayoutOf(look.controls, look.base);
}

TemplateRows::TemplateRows()
{
    // The logo goes into the dialog's own grid (group 0) at row 0, column 0, spanning two columns.
    logo(2);
}

std::vector<ControlSpec> TemplateRows::Join(std::initializer_list<DialogTemplate> parts)
{
    std::vector<ControlSpec> table;
    // Parts are appended in the order given, with no check for ids that appear in more than one
    // part.
    for (DialogTemplate part : parts)
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

TemplateRows &TemplateRows::add(const ControlSpec &row)
{
    m_rows.push_back(row);
    return *this;
}

int TemplateRows::group(int textId, int row, int column, int rowSpan, int columnSpan)
{
    // Frames draw from the same counter as labels the builder numbers itself.
    const int id = nextId();
    frame(id, textId, row, column, rowSpan, columnSpan);
    return id;
}

TemplateRows &TemplateRows::label(int group, int row, int column, int textId, int id)
{
    return wideLabel(group, row, column, 1, textId, id);
}

TemplateRows &TemplateRows::entry(
    int group, int row, int labelId, int textId, int controlId, ControlKind kind)
{
    // The label goes to column 0 and the control to column 1; a labelId of 0 lets label() number
    // it.
    label(group, row, 0, textId, labelId);
    return add({.id = controlId, .kind = kind, .group = group, .row = row, .column = 1});
}

TemplateRows &TemplateRows::radios(
    int group, int row, int column, std::span<const RadioSpec> run, int columnSpan)
{
    // The first radio carries the run's length, which makes TemplateDialog open a new QButtonGroup
    // there, and value i becomes its button id, so radioValue returns the index; kFrequencyUnits
    // at column 2 fills columns 2, 3 and 4 with values 0, 1 and 2. An empty run adds nothing.
    for (size_t i = 0; i < run.size(); ++i) {
        add({.id = run[i].id,
             .kind = templaterows::K::Radio,
             .textId = run[i].textId,
             .group = group,
             .row = row,
             .column = column + int(i) * columnSpan,
             .runLength = i == 0 ? int(run.size()) : 0,
             .value = int(i),
             .columnSpan = columnSpan});
    }
    return *this;
}

TemplateRows &TemplateRows::modeRadios(
    int group, int row, int column, std::span<const RadioSpec> run, int columnSpan)
{
    // The size before the call marks where the new radios begin, so that markModes touches only
    // them.
    const size_t first = m_rows.size();
    radios(group, row, column, run, columnSpan);
    markModes(first);
    return *this;
}

bool TemplateRows::holdsText(int textId) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [textId](const ControlSpec &row) {
        return row.textId == textId;
    });
}

void TemplateRows::markModes(size_t first)
{
    for (size_t i = first; i < m_rows.size(); ++i)
        m_rows[i].changesMode = true;
}

TemplateRows &TemplateRows::signal(
    int group, std::span<const RadioSpec> levelUnits, int row, int levelLabel, int frequencyLabel)
{
    // std::all_of is true for an empty span, so a level with no unit radios gets the test-voltage
    // label; kVoltageLevelUnits holds a mA radio and so keeps IDS_DLG_LEVEL.
    const bool voltage = std::all_of(levelUnits.begin(), levelUnits.end(), [](const RadioSpec &r) {
        return r.textId == IDS_DLG_UNIT_MV || r.textId == IDS_DLG_UNIT_V;
    });
    entry(group,
          row,
          levelLabel,
          voltage ? IDS_WS_TEST_VOLTAGE : IDS_DLG_LEVEL,
          templaterows::D::kLevelEdit)
        .radios(group, row, 2, levelUnits);
    return entry(group, row + 1, frequencyLabel, IDS_DLG_FREQUENCY, templaterows::D::kFrequencyEdit)
        .radios(group, row + 1, 2, kFrequencyUnits);
}

TemplateRows &TemplateRows::retext(int from, int to)
{
    // Every label with the text is changed, not just the first; radios and other kinds keep
    // theirs.
    bool found = false;
    for (ControlSpec &row : m_rows) {
        if (row.kind == templaterows::K::Label && row.textId == from) {
            row.textId = to;
            found = true;
        }
    }
    if (!found)
        throw std::logic_error("no label of the template says text " + std::to_string(from));
    return *this;
}

TemplateRows &TemplateRows::speed(int group, int row, int labelId, int column)
{
    return label(group, row, 0, IDS_DLG_SPEED, labelId).radios(group, row, column, kSpeeds);
}

TemplateRows &TemplateRows::pair(
    int group, int row, int first, int second, int firstText, int secondText)
{
    entry(group, row, 0, firstText, first, templaterows::K::Combo);
    return entry(group, row + 1, 0, secondText, second, templaterows::K::Combo);
}

TemplateRows &TemplateRows::limits(int group,
                                   const LimitBlock &block,
                                   bool withModes,
                                   int offsetUnitText)
{
    // With modes, the mode radios take row 0 and the limit entries start in row 1.
    int row = 0;
    if (withModes)
        modes(group, row++, kPercentModes);
    row = limitEntries(group, row, block);
    return offset(group, row, offsetUnitText);
}

TemplateRows &TemplateRows::buttons(int row, int column, bool measure)
{
    using namespace templaterows;
    add({.id = D::kOk, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = row, .column = column});
    add({.id = D::kCancel,
         .kind = K::Button,
         .textId = IDS_BUTTON_CANCEL,
         .row = row + 1,
         .column = column});
    if (measure)
        add({.id = D::kMeasure,
             .kind = K::Button,
             .textId = IDS_DLG_MEASURE,
             .row = row + 2,
             .column = column});
    return *this;
}

TemplateRows &TemplateRows::logo(int columnSpan)
{
    return add({.id = templaterows::D::kLogo,
                .kind = templaterows::K::Logo,
                .textId = IDS_DLG_LOGO,
                .row = 0,
                .column = 0,
                .columnSpan = columnSpan});
}

TemplateRows &TemplateRows::modeRadiosWideFirst(
    int group, int row, int column, std::span<const RadioSpec> run, int firstSpan)
{
    const size_t first = m_rows.size();
    // The run is placed from the last column of the wide span, then the first radio is moved back:
    // column 0 with firstSpan 3 puts the radios at 2, 3, 4, and the first then covers columns 0 to
    // 2. The size check skips the move for an empty run.
    modeRadios(group, row, column + firstSpan - 1, run);
    if (first < m_rows.size()) {
        m_rows[first].column = column;
        m_rows[first].columnSpan = firstSpan;
    }
    return *this;
}

TemplateRows &TemplateRows::modes(int group, int row, std::span<const ModeSpec> run, int columnSpan)
{
    using namespace templaterows;
    // Indexed by run[i].mode, so a mode must lie from 0 to 4; the radio's value is the mode
    // itself, not its place in the run, so radioValue returns the mode.
    static constexpr int kModeIds[] = {D::kModePercent,
                                       D::kModeLowerUpper,
                                       D::kModeLowerOnly,
                                       D::kModeUpperOnly,
                                       D::kModeDeviation};
    for (size_t i = 0; i < run.size(); ++i) {
        add({.id = kModeIds[run[i].mode],
             .kind = K::Radio,
             .textId = run[i].textId,
             .group = group,
             .row = row,
             .column = int(i) * columnSpan,
             .runLength = i == 0 ? int(run.size()) : 0,
             .value = run[i].mode,
             .columnSpan = columnSpan,
             .changesMode = true});
    }
    return *this;
}

TemplateRows &TemplateRows::shownOnlyIn(std::span<const int> ids,
                                        const char *choice,
                                        unsigned states)
{
    for (const int id : ids) {
        // Id 0 stands for no control (an unused unit label in LabelledLimits) and is passed over;
        // for other ids only the first row with that id is changed.
        if (id == 0)
            continue;
        const auto it = std::find_if(
            m_rows.begin(), m_rows.end(), [id](const ControlSpec &row) { return row.id == id; });
        if (it == m_rows.end())
            throw std::logic_error("no row of the template has the id " + std::to_string(id));
        it->shownChoice = choice;
        it->shownIn = states;
    }
    return *this;
}

void TemplateRows::shownInModes(const BlockControls &controls)
{
    unsigned lower = 0, upper = 0, nominal = 0;
    // Bit `mode` is set in a mask when that mode shows the part: if mode 0 shows the lower limit,
    // `lower` gets bit 1.
    for (int mode = 0; mode < CLimitModes::kModeCount; ++mode) {
        lower |= CLimitModes::ShowsLower(mode) ? 1u << mode : 0;
        upper |= CLimitModes::ShowsUpper(mode) ? 1u << mode : 0;
        nominal |= CLimitModes::ShowsNominal(mode) ? 1u << mode : 0;
    }
    shownOnlyIn(controls.Lower(), CCmTrLmDialog::kLimitModeChoice, lower);
    shownOnlyIn(controls.Upper(), CCmTrLmDialog::kLimitModeChoice, upper);
    shownOnlyIn(controls.Nominal(), CCmTrLmDialog::kLimitModeChoice, nominal);
}

int TemplateRows::limitEntries(int group, int row, const LimitBlock &block)
{
    using namespace templaterows;
    // `row` is captured by reference, so each call writes the next row and advances it.
    auto limit = [&](int labelId, int textId, int editId, std::span<const RadioSpec> units) {
        entry(group, row, labelId, textId, editId).radios(group, row, 2, units);
        ++row;
    };
    limit(block.lowerLabel,
          block.lowerText ? block.lowerText : IDS_DLG_LOWER_LIMIT,
          D::kLowerEdit,
          block.lowerUnits);
    limit(block.upperLabel,
          block.upperText ? block.upperText : IDS_DLG_UPPER_LIMIT,
          D::kUpperEdit,
          block.upperUnits);
    // Nominal needs a label of its own; the minus and plus rows depend only on `tolerances`.
    if (block.nominalLabel)
        limit(block.nominalLabel, IDS_DLG_NOMINAL, D::kNominalEdit, block.nominalUnits);
    if (block.tolerances) {
        entry(group, row, block.minusLabel, IDS_DLG_MINUS, D::kMinusEdit)
            .label(group, row, 2, IDS_DLG_PERCENT, block.minusPercent);
        entry(group, row + 1, block.plusLabel, IDS_DLG_PLUS, D::kPlusEdit)
            .label(group, row + 1, 2, IDS_DLG_PERCENT, block.plusPercent);
        row += 2;
    }
    // Only ids named in the block are marked; labels the builder numbered itself are not among
    // them.
    shownInModes(ControlsOf(block));
    return row;
}

TemplateRows &TemplateRows::offset(int group, int row, int unitText, int unitId)
{
    using namespace templaterows;
    // Check box in column 0, edit in column 1 and the unit label in column 2 of the same row.
    add({.id = D::kOffsetCheck,
         .kind = K::Check,
         .textId = IDS_DLG_USER_OFFSET,
         .group = group,
         .row = row});
    add({.id = D::kOffsetEdit, .kind = K::Edit, .group = group, .row = row, .column = 1});
    if (unitText)
        label(group, row, 2, unitText, unitId);
    return *this;
}

TemplateRows &TemplateRows::pairRow(int group, int row, int textId, int first, int second)
{
    label(group, row, 0, textId);
    add({.id = first, .kind = templaterows::K::Combo, .group = group, .row = row, .column = 1});
    return add(
        {.id = second, .kind = templaterows::K::Combo, .group = group, .row = row, .column = 2});
}

TemplateRows &TemplateRows::tolerances(int group, int row)
{
    entry(group, row, 0, IDS_DLG_NOMINAL, templaterows::D::kNominalEdit);
    entry(group, row + 1, 0, IDS_DLG_MINUS, templaterows::D::kMinusEdit)
        .label(group, row + 1, 2, IDS_DLG_PERCENT);
    return entry(group, row + 2, 0, IDS_DLG_PLUS, templaterows::D::kPlusEdit)
        .label(group, row + 2, 2, IDS_DLG_PERCENT);
}

TemplateRows &TemplateRows::wideLabel(
    int group, int row, int column, int columnSpan, int textId, int id)
{
    // An id of 0 takes the next number from the builder's counter.
    return add({.id = id ? id : nextId(),
                .kind = templaterows::K::Label,
                .textId = textId,
                .group = group,
                .row = row,
                .column = column,
                .columnSpan = columnSpan});
}

TemplateRows &TemplateRows::frame(
    int id, int textId, int row, int column, int rowSpan, int columnSpan)
{
    return add({.id = id,
                .kind = templaterows::K::Group,
                .textId = textId,
                .row = row,
                .column = column,
                .rowSpan = rowSpan,
                .columnSpan = columnSpan});
}

TemplateRows &TemplateRows::entryWithUnit(
    int group, int row, int labelId, int textId, int controlId, int unitText, int unitId)
{
    return entry(group, row, labelId, textId, controlId).label(group, row, 2, unitText, unitId);
}

TemplateRows &TemplateRows::terminals(
    int group, std::span<const int> combos, std::span<const int> texts, int firstLabel, int row)
{
    // `texts` is read at each index of `combos`, so it must hold at least as many ids.
    for (size_t i = 0; i < combos.size(); ++i)
        entry(group,
              row + int(i),
              firstLabel ? firstLabel + int(i) : 0,
              texts[i],
              combos[i],
              templaterows::K::Combo);
    return *this;
}

int TemplateRows::labelledLimitEntries(int group, int row, const LabelledLimits &ids, int unitText)
{
    using namespace templaterows;
    // All five entries are always written, one row each; unit ids of 0 still go into ControlsOf,
    // and shownOnlyIn passes over them.
    const struct
    {
        int label, text, edit, unit;
    } entries[] = {{ids.lowerLabel, IDS_DLG_LOWER_LIMIT, D::kLowerEdit, ids.lowerUnit},
                   {ids.upperLabel, IDS_DLG_UPPER_LIMIT, D::kUpperEdit, ids.upperUnit},
                   {ids.nominalLabel, IDS_DLG_NOMINAL, D::kNominalEdit, ids.nominalUnit},
                   {ids.minusLabel, IDS_DLG_MINUS, D::kMinusEdit, ids.minusUnit},
                   {ids.plusLabel, IDS_DLG_PLUS, D::kPlusEdit, ids.plusUnit}};
    for (const auto &e : entries)
        entryWithUnit(group, row++, e.label, e.text, e.edit, unitText, e.unit);
    shownInModes(ControlsOf(ids));
    return row;
}

TemplateRows &TemplateRows::entryAt(
    int group, int row, int column, int labelId, int textId, int controlId)
{
    label(group, row, column, textId, labelId);
    return add({.id = controlId,
                .kind = templaterows::K::Edit,
                .group = group,
                .row = row,
                .column = column + 1});
}

TemplateRows &TemplateRows::okCancelRow(int row)
{
    using namespace templaterows;
    // Unlike buttons(), OK and Cancel share one row, in columns 0 and 1 of the dialog's own grid.
    add({.id = D::kOk, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = row, .column = 0});
    return add({.id = D::kCancel,
                .kind = K::Button,
                .textId = IDS_BUTTON_CANCEL,
                .row = row,
                .column = 1});
}
