/*
 * Edits the stored external sources in the document and chooses which one the program uses. A pick
 * or load copies a record into working members (TakeValues, loadSource); updateControls derives
 * from them which fields show and what they hold, toControls writes that into the edits, and
 * fromControls reads typed text back before a change or Apply. Apply and Delete change the
 * document at once, while OK only sets the program's selected index. Row 0 acts as no source and
 * -1 as an unsaved new entry; m_bLoading keeps the signal handlers quiet while the code itself
 * changes controls.
 */
#include "ExternalSources.h"

#include "AppContext.h"
#include "CLocale.h"
#include "DialogText.h"
#include "FileIO.h"
#include "HelpContext.h"
#include "KM4100TestProgramDocument.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace externalsources {
using K = ControlKind;
using D = CExternalSources;

// Ids 1 and 2 are the OK and Cancel buttons, and setOkEnabled reaches OK through id 1.
// kDriveBetween and kDriveVolts share one cell because updateControls shows only one of them at a
// time.
constexpr ControlSpec kTemplate[] = {
    {.id = D::kListLabel, .kind = K::Label, .textId = IDS_SOURCES_LIST, .row = 0, .column = 0},
    {.id = D::kSourceList, .kind = K::List, .row = 1, .column = 0, .rowSpan = 7},
    {.id = D::kNameLabel, .kind = K::Label, .textId = IDS_SOURCES_NAME, .row = 1, .column = 1},
    {.id = D::kName, .kind = K::Edit, .row = 1, .column = 2, .columnSpan = 4},
    {.id = D::kTypeLabel, .kind = K::Label, .textId = IDS_SOURCES_TYPE, .row = 2, .column = 1},
    {.id = D::kType, .kind = K::Combo, .row = 2, .column = 2, .columnSpan = 4},
    {.id = D::kValueLabel, .kind = K::Label, .row = 3, .column = 1},
    {.id = D::kValue, .kind = K::Edit, .row = 3, .column = 2},
    {.id = D::kUnitLabel, .kind = K::Label, .row = 3, .column = 3},
    {.id = D::kSecondValueLabel,
     .kind = K::Label,
     .textId = IDS_SOURCES_SECOND_VALUE,
     .row = 4,
     .column = 1},
    {.id = D::kSecondValue, .kind = K::Edit, .row = 4, .column = 2},
    {.id = D::kDriveComboLabel,
     .kind = K::Label,
     .textId = IDS_SOURCES_DRIVE,
     .row = 5,
     .column = 1},
    {.id = D::kDrive, .kind = K::Combo, .row = 5, .column = 2, .columnSpan = 4},
    {.id = D::kDriveLabel, .kind = K::Label, .row = 6, .column = 1},
    {.id = D::kDriveFirst, .kind = K::Edit, .row = 6, .column = 2},
    {.id = D::kDriveBetween,
     .kind = K::Label,
     .textId = IDS_SOURCES_DRIVE_TO,
     .row = 6,
     .column = 3},
    {.id = D::kDriveVolts,
     .kind = K::Label,
     .textId = IDS_SOURCES_DRIVE_VOLTS,
     .row = 6,
     .column = 3},
    {.id = D::kDriveSecond, .kind = K::Edit, .row = 6, .column = 4},
    {.id = D::kDriveAmperes,
     .kind = K::Label,
     .textId = IDS_SOURCES_DRIVE_AMPERES,
     .row = 6,
     .column = 5},
    {.id = D::kEnabled, .kind = K::Check, .textId = IDS_SOURCES_ENABLED, .row = 7, .column = 2},
    {.id = D::kNew, .kind = K::Button, .textId = IDS_SOURCES_NEW, .row = 8, .column = 0},
    {.id = D::kDelete, .kind = K::Button, .textId = IDS_SOURCES_DELETE, .row = 9, .column = 0},
    {.id = D::kApply, .kind = K::Button, .textId = IDS_SOURCES_APPLY, .row = 9, .column = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 9, .column = 3},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 9, .column = 4},
};

// Shown only while a stored source (or a new entry) is selected.
constexpr int kDetailControls[] = {D::kType,
                                   D::kValueLabel,
                                   D::kValue,
                                   D::kUnitLabel,
                                   D::kSecondValue,
                                   D::kSecondValueLabel,
                                   D::kDrive,
                                   D::kDriveLabel,
                                   D::kDriveFirst,
                                   D::kDriveSecond,
                                   D::kDriveBetween,
                                   D::kDriveAmperes,
                                   D::kDriveVolts,
                                   D::kEnabled,
                                   D::kTypeLabel,
                                   D::kDriveComboLabel};

// Formats with %g through clocale, so a whole value such as 20 shows without trailing decimals.
QString numberText(float value)
{
    return QString::fromStdString(clocale::format("%g", double(value)));
}

// Surrounding spaces are dropped before clocale::atof, the counterpart of numberText's
// clocale::format, reads the number.
float numberOf(const QLineEdit *edit)
{
    return float(clocale::atof(edit->text().trimmed().toStdString()));
}

// Compared as QStrings with Qt::CaseInsensitive, so "Src" and "SRC" count as the same name.
bool sameNameIgnoringCase(const std::string &a, const std::string &b)
{
    return QString::compare(dialogtext::fromAnsi(a), dialogtext::fromAnsi(b), Qt::CaseInsensitive)
           == 0;
}

// True as soon as any test in any of the container's lists has a keyword whose table row is
// flagged currentDriveOnly; keywords the table does not know are passed over.
bool holdsCurrentDriveTests(const CKM4100TestProgramDocument &doc)
{
    const CTestContainer &tests = doc.m_TestContainer;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int t = 0; t < tests.GetCount(list); ++t) {
            const KeywordRow *row = CKeywordTable::Find(tests.GetTest(t, list)->GetKeyword());
            if (row && row->currentDriveOnly)
                return true;
        }
    }
    return false;
}
} // namespace externalsources

CExternalSources::CExternalSources(CKM4100TestProgramDocument &doc, QWidget *parent)
    : CTemplateDialog(externalsources::kTemplate, IDS_TITLE_EXTERNAL_SOURCES, parent)
    , m_doc(doc)
{
    CHelpContext::Set(this, kTemplateId);
    // The combo orders fix the meanings used throughout: type 0 percent, 1 factor, 2 ratio; drive
    // 0 current, 1 voltage.
    auto *type = control<QComboBox>(kType);
    type->addItems({text(IDS_SOURCES_TYPE_PERCENT),
                    text(IDS_SOURCES_TYPE_FACTOR),
                    text(IDS_SOURCES_TYPE_RATIO)});
    auto *drive = control<QComboBox>(kDrive);
    drive->addItems({text(IDS_SOURCES_DRIVE_CURRENT), text(IDS_SOURCES_DRIVE_VOLTAGE)});

    control<QLabel>(kListLabel)->setBuddy(control<QListWidget>(kSourceList));
    connect(control<QListWidget>(kSourceList), &QListWidget::currentRowChanged, this, [this] {
        onSelectionChanged();
    });
    connect(type, &QComboBox::activated, this, [this] { onTypeChanged(); });
    connect(drive, &QComboBox::activated, this, [this] { onDriveChanged(); });
    // Every change in these edits runs onTextEdited, which disables OK until Apply; toControls
    // raises m_bLoading so its own writes do not.
    for (int id : {kValue, kSecondValue, kName, kDriveFirst, kDriveSecond})
        connect(control<QLineEdit>(id), &QLineEdit::textChanged, this, [this] { onTextEdited(); });
    connect(control<QPushButton>(kNew), &QPushButton::clicked, this, [this] { onNew(); });
    connect(control<QPushButton>(kApply), &QPushButton::clicked, this, [this] { onApply(); });
    connect(control<QPushButton>(kDelete), &QPushButton::clicked, this, [this] { onDelete(); });

    // Start-up: the document's selected source, or a new entry for -1.
    fillList();
    const int index = m_doc.m_nSelectedSource;
    if (index >= 0 && index < int(m_doc.m_arExternalSources.size())) {
        select(index);
        loadSource(index);
        updateControls();
    } else {
        // No record is loaded, so the combos show m_nType and m_nDrive as they stand and OK stays
        // off until the new entry is applied.
        select(-1);
        control<QComboBox>(kType)->setCurrentIndex(m_nType);
        control<QComboBox>(kDrive)->setCurrentIndex(m_nDrive);
        updateControls();
        setOkEnabled(false);
    }
}

// Turns the window into an unsaved new entry holding another record's values. m_bEnabled stays
// false from TakeValues, and OK stays off until Apply stores the entry.
void CExternalSources::PrefillNewEntry(const ExternalSource &source)
{
    TakeValues(source);
    select(-1);
    m_bLoading = true;
    control<QComboBox>(kType)->setCurrentIndex(m_nType);
    control<QComboBox>(kDrive)->setCurrentIndex(m_nDrive);
    m_bLoading = false;
    updateControls();
    setOkEnabled(false);
}

// Copies a record into the working members without touching any control. The type is clamped to
// 0..2, so a stored 5 becomes ratio; any drive letter but 'V' reads as current. The three per-type
// values go into m_typeCache so a type switch shows each type's own value. m_bEnabled is reset to
// false here, and loadSource sets it from the record afterwards.
void CExternalSources::TakeValues(const ExternalSource &source)
{
    m_strName = source.m_strName;
    m_nType = std::clamp(source.m_nType, 0, 2);
    m_nDrive = source.m_cDrive == 'V' ? 1 : 0;
    m_cDrive = m_nDrive == 1 ? 'V' : 'C';
    m_typeCache = {source.m_fValue4, source.m_fValue1, source.m_fValue2};
    m_fSecondValue = source.m_fValue3;
    m_fCurrentFirst = source.m_fDivisor;
    m_fCurrentSecond = source.m_fValueC;
    m_fVoltage = source.m_fValue;
    m_fValue = m_typeCache[size_t(m_nType)];
    m_fDriveFirst = m_cDrive == 'C' ? m_fCurrentFirst : m_fVoltage;
    m_fDriveSecond = m_cDrive == 'C' ? m_fCurrentSecond : 0.0f;
    m_bEnabled = false;
}

// Builds a record from the working members, with `type` taken from the caller rather than m_nType,
// and fills only the fields of the active drive letter. If the store fails, it warns with the
// settings path and returns false.
bool CExternalSources::Store(int type, int index)
{
    ExternalSource record;
    record.m_strName = m_strName;
    record.m_nType = type;
    record.m_fValue4 = m_typeCache[0];
    record.m_fValue1 = m_typeCache[1];
    record.m_fValue2 = m_typeCache[2];
    record.m_fValue3 = m_fSecondValue;
    record.m_cDrive = m_cDrive;
    if (m_cDrive == 'C') {
        record.m_fDivisor = m_fCurrentFirst;
        record.m_fValueC = m_fCurrentSecond;
    } else {
        record.m_fValue = m_fVoltage;
    }
    record.m_bEnabled = m_bEnabled;
    if (m_doc.StoreExternalSource(index, record))
        return true;
    ShowMessage(IDS_SOURCE_NOT_STORED,
                MsgIcon::Warning,
                MsgButtons::Ok,
                fileio::PathText(m_doc.SettingsPath()));
    return false;
}

// Maps an index from before this dialog's deletions to one after them. It replays m_deleted in
// order because each entry was a row of the list as it then stood. With deletions {2, 2}, index 4
// becomes 3 and then 2. Index 3 becomes 2, then meets the second deletion and returns 0, the
// no-source row.
int CExternalSources::IndexAfterDeletions(int index) const
{
    for (const int deleted : m_deleted) {
        if (index == deleted)
            return 0;
        if (index > deleted)
            --index;
    }
    return index;
}

// Returns the string id of the first rule broken, or 0. The rules are checked in order: empty,
// longer than kMaxName, then, only for a new entry, a case-insensitive match with a stored name.
int CExternalSources::CheckName(const std::string &name,
                                bool newEntry,
                                const std::vector<std::string> &listNames)
{
    if (name.empty())
        return IDS_SOURCE_NAME_EMPTY;
    if (name.size() > kMaxName)
        return IDS_SOURCE_NAME_TOO_LONG;
    if (newEntry) {
        for (const std::string &line : listNames) {
            if (externalsources::sameNameIgnoringCase(line, name))
                return IDS_SOURCE_NAME_TAKEN;
        }
    }
    return 0;
}

// Percent and factor bounds are inclusive. Any type but 0 and 1 is checked as a ratio, where both
// sides must be above zero. Returns 0 or the message id.
int CExternalSources::CheckTypeValues(int type, float value, float secondValue)
{
    switch (type) {
    case 0:
        return value >= ExternalSource::kPercentLow && value <= ExternalSource::kPercentHigh
                   ? 0
                   : IDS_SOURCE_PERCENT_RANGE;
    case 1:
        return value >= ExternalSource::kFactorLow && value <= ExternalSource::kFactorHigh
                   ? 0
                   : IDS_SOURCE_FACTOR_RANGE;
    default:
        return value > 0.0f && secondValue > 0.0f ? 0 : IDS_SOURCE_RATIO_VALUES;
    }
}

// A current drive needs both ends at least kCurrentDriveLow. Any other letter is checked as
// voltage, where only the first value counts and must be above zero.
int CExternalSources::CheckDriveValues(char drive, float first, float second)
{
    if (drive == 'C')
        return first >= ExternalSource::kCurrentDriveLow
                       && second >= ExternalSource::kCurrentDriveLow
                   ? 0
                   : IDS_SOURCE_CURRENT_DRIVE_VALUES;
    return first > 0.0f ? 0 : IDS_SOURCE_VOLTAGE_DRIVE_VALUE;
}

// Clearing and refilling the list would emit currentRowChanged; m_bLoading makes
// onSelectionChanged ignore it.
void CExternalSources::fillList()
{
    auto *list = control<QListWidget>(kSourceList);
    m_bLoading = true;
    list->clear();
    for (size_t i = 0; i < m_doc.m_arExternalSources.size(); ++i)
        list->addItem(dialogtext::fromAnsi(m_doc.SourceDisplayName(i)));
    m_bLoading = false;
}

// A current item that is not selected counts as nothing, as after select(-1) for a new entry, and
// gives -1.
int CExternalSources::selection() const
{
    const auto *list = control<QListWidget>(kSourceList);
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

// Restores the caller's m_bLoading instead of clearing it, so a call from inside another guarded
// section leaves that guard up.
void CExternalSources::select(int row)
{
    auto *list = control<QListWidget>(kSourceList);
    const bool loading = m_bLoading;
    m_bLoading = true;
    if (row < 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    m_bLoading = loading;
}

// Out-of-range indexes, such as -1 for a new entry, leave the members unchanged. Unlike TakeValues
// alone, this takes the record's enabled flag.
void CExternalSources::loadSource(int index)
{
    if (index < 0 || index >= int(m_doc.m_arExternalSources.size()))
        return;
    TakeValues(*m_doc.m_arExternalSources[size_t(index)]);
    m_bEnabled = m_doc.m_arExternalSources[size_t(index)]->m_bEnabled;
    m_bLoading = true;
    control<QComboBox>(kType)->setCurrentIndex(m_nType);
    control<QComboBox>(kDrive)->setCurrentIndex(m_nDrive);
    m_bLoading = false;
}

void CExternalSources::showControl(int id, bool visible)
{
    if (QWidget *widget = controlWidget(id))
        widget->setVisible(visible);
}

void CExternalSources::setDetailsVisible(bool visible)
{
    for (const int id : externalsources::kDetailControls)
        showControl(id, visible);
}

// Reads the combos into the members; max turns an empty combo's -1 into 0. Details show for
// anything but row 0, so a new entry (-1) is editable, while Delete needs a stored row above 0.
void CExternalSources::updateControls()
{
    m_nType = std::max(0, control<QComboBox>(kType)->currentIndex());
    m_nDrive = std::max(0, control<QComboBox>(kDrive)->currentIndex());
    const int selected = selection();
    const bool details = selected != 0;
    setDetailsVisible(details);
    control<QLineEdit>(kName)->setEnabled(details);
    control<QComboBox>(kType)->setEnabled(details);
    control<QPushButton>(kApply)->setEnabled(details);
    control<QPushButton>(kDelete)->setEnabled(selected > 0);

    if (details) {
        auto *valueLabel = control<QLabel>(kValueLabel);
        auto *unitLabel = control<QLabel>(kUnitLabel);
        // Percent hides the second value and the enabled box, factor shows the box, and ratio
        // shows the second value with ':' as its unit.
        switch (m_nType) {
        case 0:
            valueLabel->setText(text(IDS_SOURCE_PERCENT_LABEL));
            showControl(kSecondValueLabel, false);
            showControl(kSecondValue, false);
            showControl(kEnabled, false);
            unitLabel->setText(QStringLiteral("%"));
            break;
        case 1:
            valueLabel->setText(text(IDS_SOURCE_FACTOR_LABEL));
            showControl(kSecondValueLabel, false);
            showControl(kSecondValue, false);
            showControl(kEnabled, true);
            unitLabel->setText(text(IDS_SOURCE_FACTOR_UNIT));
            break;
        default:
            valueLabel->setText(text(IDS_SOURCE_RATIO_LABEL));
            showControl(kSecondValueLabel, true);
            showControl(kSecondValue, true);
            showControl(kEnabled, false);
            unitLabel->setText(QStringLiteral(":"));
            break;
        }
        // Taking the shown type's value from the cache is what lets a type switch bring back the
        // value last filed for that type.
        m_fValue = m_typeCache[size_t(m_nType)];

        const bool current = m_nDrive == 0;
        control<QLabel>(kDriveLabel)
            ->setText(text(current ? IDS_SOURCE_CURRENT_DRIVE : IDS_SOURCE_VOLTAGE_DRIVE));
        showControl(kDriveFirst, true);
        showControl(kDriveSecond, current);
        showControl(kDriveBetween, current);
        showControl(kDriveAmperes, current);
        showControl(kDriveVolts, !current);
        // The drive edits load from the chosen drive's members, and m_cDrive follows. For voltage,
        // m_fDriveSecond keeps its old value behind the hidden edit.
        if (current) {
            m_fDriveFirst = m_fCurrentFirst;
            m_fDriveSecond = m_fCurrentSecond;
            m_cDrive = 'C';
        } else {
            m_fDriveFirst = m_fVoltage;
            m_cDrive = 'V';
        }
    }
    // Runs even when details are hidden, so the edits always mirror the members.
    toControls();
}

// Runs under m_bLoading so these writes do not reach onTextEdited and disable OK.
void CExternalSources::toControls()
{
    m_bLoading = true;
    control<QLineEdit>(kName)->setText(dialogtext::fromAnsi(m_strName));
    control<QLineEdit>(kValue)->setText(externalsources::numberText(m_fValue));
    control<QLineEdit>(kSecondValue)->setText(externalsources::numberText(m_fSecondValue));
    control<QLineEdit>(kDriveFirst)->setText(externalsources::numberText(m_fDriveFirst));
    control<QLineEdit>(kDriveSecond)->setText(externalsources::numberText(m_fDriveSecond));
    control<QCheckBox>(kEnabled)->setChecked(m_bEnabled);
    m_bLoading = false;
}

// Reads every edit back, hidden ones included; callers then file the values under the type or
// drive that was active before the change.
void CExternalSources::fromControls()
{
    m_strName = dialogtext::toAnsi(control<QLineEdit>(kName)->text());
    m_fValue = externalsources::numberOf(control<QLineEdit>(kValue));
    m_fSecondValue = externalsources::numberOf(control<QLineEdit>(kSecondValue));
    m_fDriveFirst = externalsources::numberOf(control<QLineEdit>(kDriveFirst));
    m_fDriveSecond = externalsources::numberOf(control<QLineEdit>(kDriveSecond));
    m_bEnabled = control<QCheckBox>(kEnabled)->isChecked();
}

void CExternalSources::setOkEnabled(bool enabled)
{
    control<QPushButton>(1)->setEnabled(enabled);
}

// A new row drops unapplied edits by reloading from the document, so OK is allowed again.
void CExternalSources::onSelectionChanged()
{
    if (m_bLoading)
        return;
    loadSource(selection());
    updateControls();
    setOkEnabled(true);
}

void CExternalSources::onTypeChanged()
{
    if (m_bLoading)
        return;
    // fromControls runs before updateControls, so m_nType still names the old type; the typed
    // value is cached under it before the combo's new index is read.
    fromControls();
    // The value typed so far stays with the type it was typed for.
    m_typeCache[size_t(m_nType)] = m_fValue;
    updateControls();
    setOkEnabled(false);
}

void CExternalSources::onDriveChanged()
{
    if (m_bLoading)
        return;
    fromControls();
    // As with the type, m_cDrive is still the previous drive here, so the edits are saved to its
    // members before updateControls switches to the new one.
    if (m_cDrive == 'C') {
        m_fCurrentFirst = m_fDriveFirst;
        m_fCurrentSecond = m_fDriveSecond;
    } else {
        m_fVoltage = m_fDriveFirst;
    }
    updateControls();
    setOkEnabled(false);
}

void CExternalSources::onTextEdited()
{
    if (!m_bLoading)
        setOkEnabled(false);
}

// Starts an unsaved entry with fixed defaults: percent 10, a current drive of 1 to 20 and a
// voltage of 1. The cache holds 10 only for percent.
void CExternalSources::onNew()
{
    select(-1);
    m_strName.clear();
    m_fValue = 10.0f;
    m_typeCache = {10.0f, 0.0f, 0.0f};
    m_fSecondValue = 0.0f;
    m_fCurrentFirst = 1.0f;
    m_fCurrentSecond = 20.0f;
    m_fVoltage = 1.0f;
    m_fDriveFirst = m_fCurrentFirst;
    m_fDriveSecond = m_fCurrentSecond;
    m_cDrive = 'C';
    m_bEnabled = false;
    m_bLoading = true;
    control<QComboBox>(kType)->setCurrentIndex(0);
    control<QComboBox>(kDrive)->setCurrentIndex(0);
    m_bLoading = false;
    updateControls();
    setOkEnabled(false);
    control<QLineEdit>(kName)->setFocus();
}

void CExternalSources::onApply()
{
    const int selected = selection();
    if (selected == 0)
        return; // "None" is not a source to change
    fromControls();

    std::vector<std::string> names;
    for (const auto &source : m_doc.m_arExternalSources)
        names.push_back(source->m_strName);
    // selected < 0 marks a new entry, the only case checked for a duplicate name against the
    // document's stored names.
    if (const int refused = CheckName(m_strName, selected < 0, names)) {
        ShowMessage(refused, MsgIcon::Warning);
        control<QLineEdit>(kName)->setFocus();
        return;
    }
    // A comma would split the settings entry and the program line.
    std::replace(m_strName.begin(), m_strName.end(), ',', ' ');
    m_bLoading = true;
    // Writes the comma-free name back to the edit without disabling OK.
    control<QLineEdit>(kName)->setText(dialogtext::fromAnsi(m_strName));
    m_bLoading = false;

    // A valid type value is cached at once. A drive refusal then replaces any type refusal, so
    // only one message shows, the drive's when both fail.
    int pending = CheckTypeValues(m_nType, m_fValue, m_fSecondValue);
    if (pending == 0)
        m_typeCache[size_t(m_nType)] = m_fValue;
    // A valid drive zeroes the other drive's members, so the stored record carries only the chosen
    // drive's values.
    if (const int driveRefused = CheckDriveValues(m_cDrive, m_fDriveFirst, m_fDriveSecond)) {
        pending = driveRefused;
    } else if (m_cDrive == 'C') {
        m_fVoltage = 0.0f;
        m_fCurrentFirst = m_fDriveFirst;
        m_fCurrentSecond = m_fDriveSecond;
    } else {
        m_fVoltage = m_fDriveFirst;
        m_fCurrentFirst = 0.0f;
        m_fCurrentSecond = 0.0f;
    }
    if (pending) {
        ShowMessage(pending, MsgIcon::Warning);
        control<QLineEdit>(kValue)->setFocus();
        return;
    }

    auto *list = control<QListWidget>(kSourceList);
    int index = selected;
    // A new entry gets the index one past the last stored source and a matching list row. The row
    // is added under m_bLoading so no selection handler reloads.
    if (index < 0) {
        index = int(m_doc.m_arExternalSources.size());
        m_bLoading = true;
        list->addItem(dialogtext::fromAnsi(m_strName));
        m_bLoading = false;
    } else {
        list->item(index)->setText(dialogtext::fromAnsi(m_strName));
    }
    // The type comes from the combo; select and updateControls then show the stored entry as the
    // current row.
    Store(control<QComboBox>(kType)->currentIndex(), index);
    select(index);
    updateControls();
    setOkEnabled(true);
}

void CExternalSources::onDelete()
{
    const int selected = selection();
    // Row 0 and a new entry cannot be deleted.
    if (selected <= 0)
        return;
    // The settings file is written at once: Enter keeps the source.
    if (AskMessage(IDS_SOURCE_ASK_DELETE, MsgIcon::Question, MsgButtons::YesNo, IDNO) != IDYES)
        return;

    // The settings keys behind the removed one close up with it.
    m_doc.RemoveExternalSource(selected);
    auto *list = control<QListWidget>(kSourceList);
    m_bLoading = true;
    delete list->takeItem(selected);
    m_bLoading = false;
    // Recorded so IndexAfterDeletions can renumber indexes held from before this dialog.
    m_deleted.push_back(selected);
    // The program's source keeps pointing at the same record, or at none.
    int &programSource = m_doc.m_nSelectedSource;
    // If the program is on source 4, deleting 2 moves it to 3, and deleting 4 itself leaves it on
    // 0.
    if (programSource == selected)
        programSource = 0;
    else if (programSource > selected)
        --programSource;

    // selected is at least 1, so the row above always exists, and it becomes the shown entry.
    select(selected - 1);
    loadSource(selected - 1);
    updateControls();
    setOkEnabled(true);
}

void CExternalSources::OnOK()
{
    const int selected = selection();
    // The message only informs and OK goes on either way. It shows when a chosen source has a
    // voltage drive while the program holds tests that need a current drive.
    if (selected != 0 && m_cDrive == 'V' && externalsources::holdsCurrentDriveTests(m_doc))
        ShowMessage(IDS_SOURCE_TESTS_NEED_CURRENT, MsgIcon::None);
    // No line selected means no source, never an index that names none.
    m_doc.m_nSelectedSource = std::max(0, selected);
    accept();
}
