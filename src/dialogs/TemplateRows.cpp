#include "TemplateRows.h"

namespace {
using K = ControlKind;
} // namespace

TemplateRows::TemplateRows()
{
    add({.id = 3, .kind = K::Logo, .textId = IDS_DLG_LOGO, .row = 0, .column = 0, .columnSpan = 2});
}

TemplateRows &TemplateRows::add(const ControlSpec &spec)
{
    m_rows.push_back(spec);
    return *this;
}

int TemplateRows::group(int textId, int row, int column, int rowSpan, int columnSpan)
{
    const int id = nextId();
    add({.id = id,
         .kind = K::Group,
         .textId = textId,
         .row = row,
         .column = column,
         .rowSpan = rowSpan,
         .columnSpan = columnSpan});
    return id;
}

TemplateRows &TemplateRows::label(int group, int row, int column, int textId, int id)
{
    return add({.id = id ? id : nextId(),
                .kind = K::Label,
                .textId = textId,
                .group = group,
                .row = row,
                .column = column});
}

TemplateRows &TemplateRows::entry(
    int group, int row, int labelId, int textId, int controlId, ControlKind kind)
{
    label(group, row, 0, textId, labelId);
    return add({.id = controlId, .kind = kind, .group = group, .row = row, .column = 1});
}

TemplateRows &TemplateRows::radios(
    int group, int row, int column, std::span<const RadioSpec> run, int columnSpan)
{
    for (size_t i = 0; i < run.size(); ++i) {
        add({.id = run[i].id,
             .kind = K::Radio,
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

TemplateRows &TemplateRows::signal(int group, std::span<const RadioSpec> levelUnits)
{
    entry(group, 0, 0, IDS_DLG_LEVEL, 1054).radios(group, 0, 2, levelUnits);
    return entry(group, 1, 0, IDS_DLG_FREQUENCY, 1082).radios(group, 1, 2, kFrequencyUnits);
}

TemplateRows &TemplateRows::speed(int group, int row)
{
    return label(group, row, 0, IDS_DLG_SPEED).radios(group, row, 2, kSpeeds);
}

TemplateRows &TemplateRows::pair(
    int group, int row, int first, int second, int firstText, int secondText)
{
    entry(group, row, 0, firstText, first, K::Combo);
    return entry(group, row + 1, 0, secondText, second, K::Combo);
}

TemplateRows &TemplateRows::limits(int group,
                                   const LimitBlock &block,
                                   bool modes,
                                   int offsetUnitText)
{
    int row = 0;
    if (modes) {
        static constexpr RadioSpec kModes[] = {{1263, IDS_DLG_MODE_PERCENT},
                                               {1260, IDS_DLG_MODE_LOWER_UPPER},
                                               {1261, IDS_DLG_MODE_LOWER},
                                               {1262, IDS_DLG_MODE_UPPER}};
        radios(group, row++, 0, kModes, 2);
    }
    auto limit = [&](int labelId, int textId, int editId, std::span<const RadioSpec> units) {
        entry(group, row, labelId, textId, editId).radios(group, row, 2, units);
        ++row;
    };
    limit(block.lowerLabel,
          block.lowerText ? block.lowerText : IDS_DLG_LOWER_LIMIT,
          1300,
          block.lowerUnits);
    limit(block.upperLabel,
          block.upperText ? block.upperText : IDS_DLG_UPPER_LIMIT,
          1210,
          block.upperUnits);
    if (block.nominalLabel)
        limit(block.nominalLabel, IDS_DLG_NOMINAL, 1303, block.nominalUnits);
    entry(group, row, block.minusLabel, IDS_DLG_MINUS, 1211)
        .label(group, row, 2, IDS_DLG_PERCENT, block.minusPercent);
    ++row;
    entry(group, row, block.plusLabel, IDS_DLG_PLUS, 1212)
        .label(group, row, 2, IDS_DLG_PERCENT, block.plusPercent);
    ++row;
    add({.id = 1416, .kind = K::Check, .textId = IDS_DLG_USER_OFFSET, .group = group, .row = row});
    add({.id = 1529, .kind = K::Edit, .group = group, .row = row, .column = 1});
    if (offsetUnitText)
        label(group, row, 2, offsetUnitText);
    return *this;
}

TemplateRows &TemplateRows::buttons(int row, int column, bool measure)
{
    add({.id = 1, .kind = K::Button, .textId = IDS_DLG_OK, .row = row, .column = column});
    add({.id = 2, .kind = K::Button, .textId = IDS_DLG_CANCEL, .row = row + 1, .column = column});
    if (measure)
        add({.id = 1006,
             .kind = K::Button,
             .textId = IDS_DLG_MEASURE,
             .row = row + 2,
             .column = column});
    return *this;
}
