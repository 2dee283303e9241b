#include "ConfigureDialog.h"

#include "CLocale.h"
#include "DialogText.h"
#include "ExternalSources.h"
#include "HelpContext.h"
#include "KM4100TestProgramDocument.h"
#include "MessageService.h"
#include "PartName.h"
#include "Reach.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace configuredialog {
using K = ControlKind;
using D = CConfigureDialog;

constexpr int kFixtureLabel = 1100;
constexpr int kHeaderGroup = 1101;
constexpr int kStopOnFailureGroup = 1102;
constexpr int kFormatGroup = 1103;
constexpr int kSecondLineGroup = 1104;
constexpr int kAuditLabel = 1105;
constexpr int kSourceLabel = 1106;
constexpr int kCustomGroup = 1107;
constexpr int kCustomLinesLabel = 1108;

constexpr ControlSpec kTemplate[] = {
    {.id = kFixtureLabel, .kind = K::Label, .textId = IDS_OPTIONS_FIXTURE, .row = 0, .column = 0},
    {.id = D::kFixture, .kind = K::Edit, .row = 0, .column = 1, .columnSpan = 2},
    {.id = kHeaderGroup,
     .kind = K::Group,
     .textId = IDS_OPTIONS_HEADER_GROUP,
     .row = 1,
     .column = 0,
     .rowSpan = 2},
    {.id = D::kPosition0Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_1,
     .group = kHeaderGroup,
     .row = 0,
     .column = 0},
    {.id = D::kPosition1Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_2,
     .group = kHeaderGroup,
     .row = 1,
     .column = 0},
    {.id = D::kPosition2Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_3,
     .group = kHeaderGroup,
     .row = 2,
     .column = 0},
    {.id = D::kPosition3Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_4,
     .group = kHeaderGroup,
     .row = 3,
     .column = 0},
    {.id = D::kPosition5Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_6,
     .group = kHeaderGroup,
     .row = 4,
     .column = 0},
    {.id = D::kPosition6Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_7,
     .group = kHeaderGroup,
     .row = 5,
     .column = 0},
    {.id = D::kPosition7Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_8,
     .group = kHeaderGroup,
     .row = 6,
     .column = 0},
    {.id = D::kPosition11Check,
     .kind = K::Check,
     .textId = IDS_OPTIONS_HEADER_12,
     .group = kHeaderGroup,
     .row = 7,
     .column = 0},
    {.id = kStopOnFailureGroup,
     .kind = K::Group,
     .textId = IDS_OPTIONS_STOP_GROUP,
     .row = 1,
     .column = 1},
    {.id = D::kStopOnFailureRadio,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_STOP_OFF,
     .group = kStopOnFailureGroup,
     .row = 0,
     .column = 0,
     .runLength = 3,
     .value = '0'},
    {.id = D::kStopAtFirstFailure,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_STOP_FIRST_FAILURE,
     .group = kStopOnFailureGroup,
     .row = 1,
     .column = 0,
     .value = '1'},
    {.id = D::kStopAtEndOfTest,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_STOP_END_OF_TEST,
     .group = kStopOnFailureGroup,
     .row = 2,
     .column = 0,
     .value = '3'},
    {.id = kFormatGroup,
     .kind = K::Group,
     .textId = IDS_OPTIONS_FORMAT_GROUP,
     .row = 1,
     .column = 2},
    {.id = D::kFormatRadio,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_FORMAT_STANDARD,
     .group = kFormatGroup,
     .row = 0,
     .column = 0,
     .runLength = 3,
     .value = '0'},
    {.id = D::kFormatD,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_FORMAT_D,
     .group = kFormatGroup,
     .row = 1,
     .column = 0,
     .value = 'D'},
    {.id = D::kFormatF,
     .kind = K::Radio,
     .textId = IDS_OPTIONS_FORMAT_F,
     .group = kFormatGroup,
     .row = 2,
     .column = 0,
     .value = 'F'},
    {.id = kSecondLineGroup,
     .kind = K::Group,
     .textId = IDS_OPTIONS_SECOND_LINE_GROUP,
     .row = 2,
     .column = 1,
     .columnSpan = 2},
    {.id = D::kCountOn,
     .kind = K::Check,
     .textId = IDS_OPTIONS_COUNT,
     .group = kSecondLineGroup,
     .row = 0,
     .column = 0},
    {.id = D::kCount, .kind = K::Edit, .group = kSecondLineGroup, .row = 0, .column = 1},
    {.id = D::kNumberOn,
     .kind = K::Check,
     .textId = IDS_OPTIONS_NUMBER,
     .group = kSecondLineGroup,
     .row = 1,
     .column = 0},
    {.id = D::kNumber, .kind = K::Edit, .group = kSecondLineGroup, .row = 1, .column = 1},
    {.id = kAuditLabel, .kind = K::Label, .textId = IDS_OPTIONS_AUDIT, .row = 3, .column = 0},
    {.id = D::kAudit, .kind = K::Edit, .row = 3, .column = 1},
    {.id = kSourceLabel, .kind = K::Label, .textId = IDS_OPTIONS_SOURCE, .row = 4, .column = 0},
    {.id = D::kSource, .kind = K::Combo, .row = 4, .column = 1},
    {.id = D::kEditSources,
     .kind = K::Button,
     .textId = IDS_OPTIONS_EDIT_SOURCES,
     .row = 4,
     .column = 2},
    {.id = kCustomGroup, .kind = K::Group, .row = 5, .column = 0, .columnSpan = 3},
    {.id = D::kCustomTextOn,
     .kind = K::Check,
     .textId = IDS_OPTIONS_CUSTOM_TEXT,
     .group = kCustomGroup,
     .row = 0,
     .column = 0},
    {.id = kCustomLinesLabel,
     .kind = K::Label,
     .textId = IDS_OPTIONS_CUSTOM_LINES,
     .group = kCustomGroup,
     .row = 1,
     .column = 0},
    {.id = 1531, .kind = K::Edit, .group = kCustomGroup, .row = 2, .column = 0},
    {.id = 1532, .kind = K::Edit, .group = kCustomGroup, .row = 3, .column = 0},
    {.id = 1533, .kind = K::Edit, .group = kCustomGroup, .row = 4, .column = 0},
    {.id = 1534, .kind = K::Edit, .group = kCustomGroup, .row = 5, .column = 0},
    {.id = 1535, .kind = K::Edit, .group = kCustomGroup, .row = 6, .column = 0},
    {.id = 1536, .kind = K::Edit, .group = kCustomGroup, .row = 7, .column = 0},
    {.id = 1537, .kind = K::Edit, .group = kCustomGroup, .row = 8, .column = 0},
    {.id = D::kMoreCustomLines, .kind = K::Label, .group = kCustomGroup, .row = 9, .column = 0},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 6, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 6, .column = 2},
};

// Position `i` of an option string, '0' (off) where the string is too short.
char optionAt(const std::string &options, size_t i)
{
    return i < options.size() ? options[i] : '0';
}

// The controls whose own position or line OK writes only when the user
// changed them (the texts of the program are kept as they opened too).
constexpr int kKeptUnlessChanged[] = {D::kPosition0Check,
                                      D::kPosition1Check,
                                      D::kPosition2Check,
                                      D::kPosition3Check,
                                      D::kStopOnFailureRadio,
                                      D::kPosition5Check,
                                      D::kPosition6Check,
                                      D::kPosition7Check,
                                      D::kCountOn,
                                      D::kCount,
                                      D::kNumberOn,
                                      D::kNumber,
                                      D::kPosition11Check,
                                      D::kFormatRadio,
                                      D::kCustomTextOn};

// A whole decimal integer, or nothing.
bool parseInt(const QString &text, long &value)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    value = std::strtol(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool parseNumber(const QString &text, double &value)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return false;
    const char *end = nullptr;
    value = clocale::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// The marks the lines take besides letters, digits and blanks, named as a
// message lists them ("round brackets ( ), slashes (/), hyphens (-) and
// full stops (.)"), from the part-name rule: a mark the list has no word
// for stands in brackets alone.
std::string marksNamed()
{
    static constexpr std::pair<char, int> kNames[] = {
        {'(', IDS_MARK_BRACKETS},
        {')', IDS_MARK_BRACKETS},
        {'/', IDS_MARK_SLASHES},
        {'-', IDS_MARK_HYPHENS},
        {'.', IDS_MARK_FULL_STOPS},
    };
    std::vector<std::string> names;
    for (const char mark : CPartName::Marks()) {
        const auto named = std::find_if(std::begin(kNames),
                                        std::end(kNames),
                                        [mark](const auto &name) { return name.first == mark; });
        const std::string name = named == std::end(kNames) ? "(" + std::string(1, mark) + ")"
                                                           : LoadString(named->second);
        // The brackets are one name for the pair.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            list = names[i];
        else
            list = SafeFormat(
                LoadString(i + 1 == names.size() ? IDS_LIST_LAST_JOINT : IDS_LIST_JOINT),
                {Arg(list), Arg(names[i])});
    }
    return list;
}

// What of `now` was typed or changed since the window showed `opened`: the
// stretch between the longest start and the longest end the two share.
QString changedPart(const QString &opened, const QString &now)
{
    qsizetype start = 0;
    while (start < opened.size() && start < now.size() && opened[start] == now[start])
        ++start;
    qsizetype end = 0;
    while (end < opened.size() - start && end < now.size() - start
           && opened[opened.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    return now.mid(start, now.size() - start - end);
}

// "0 ... 30000", "0.001 ... 50": the bounds of a range message.
std::string rangeText(double lower, double upper)
{
    return clocale::format("%g", lower) + " ... " + clocale::format("%g", upper);
}
} // namespace configuredialog

CConfigureDialog::CConfigureDialog(CKM4100TestProgramDocument &doc, QWidget *parent)
    : CTemplateDialog(configuredialog::kTemplate, IDS_TITLE_PROGRAM_OPTIONS, parent)
    , m_doc(doc)
{
    CHelpContext::Set(this, kTemplateId);
    control<QLineEdit>(kFixture)->setMaxLength(kFixtureLength);
    control<QLineEdit>(kCount)->setMaxLength(20);
    control<QLineEdit>(kNumber)->setMaxLength(20);
    control<QLineEdit>(kAudit)->setMaxLength(3);
    for (int i = 0; i < kCustomLines; ++i) {
        auto *line = control<QLineEdit>(kFirstCustomLine + i);
        line->setMaxLength(kCustomLineLength);
        // The lines stand under the check box without labels of their own.
        reach::SetSpokenName(
            line,
            dialogtext::fromAnsi(SafeFormat(LoadString(IDS_REACH_CUSTOM_LINE), {Arg(i + 1)})));
    }
    // The lines stand under the heading that names them: its key reaches
    // the first.
    control<QLabel>(configuredialog::kCustomLinesLabel)
        ->setBuddy(control<QLineEdit>(kFirstCustomLine));
    refreshReach();
    connect(
        control<QCheckBox>(kCountOn), &QCheckBox::clicked, this, [this] { enableNumberEdits(); });
    connect(
        control<QCheckBox>(kNumberOn), &QCheckBox::clicked, this, [this] { enableNumberEdits(); });
    connect(control<QComboBox>(kSource), &QComboBox::currentIndexChanged, this, [this](int index) {
        control<QPushButton>(kEditSources)->setEnabled(index != 0);
    });
    connect(control<QPushButton>(kEditSources), &QPushButton::clicked, this, [this] {
        onEditSources();
    });
}

int CConfigureDialog::EditDocument()
{
    LoadFromDocument();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CConfigureDialog::LoadFromDocument()
{
    // Header options: a string from an older file may be shorter than the
    // positions read; what it lacks counts as off.
    const std::string &options = m_doc.m_strHeaderOptions;
    for (size_t i = 0; i < kPositionChecks.size(); ++i) {
        if (kPositionChecks[i])
            control<QCheckBox>(kPositionChecks[i])
                ->setChecked(configuredialog::optionAt(options, i) != '0');
    }
    const char stop = configuredialog::optionAt(options, 4);
    setRadioValue(kStopOnFailureRadio, stop == '0' || stop == '1' ? stop : '3');
    control<QCheckBox>(kPosition11Check)->setChecked(configuredialog::optionAt(options, 11) != '0');
    const char format = configuredialog::optionAt(options, 13);
    setRadioValue(kFormatRadio, format == 'F' || format == 'D' ? format : '0');

    m_opened.clear();
    const auto show = [this](int id, int length, const std::string &text) {
        auto *edit = control<QLineEdit>(id);
        const QString shown = dialogtext::fromAnsi(text);
        // A longer text, which a program made elsewhere may hold, shows
        // whole and stays whole when it is left as it opened: what is typed
        // never makes it longer than it came.
        edit->setMaxLength(std::max(length, int(shown.size())));
        edit->setText(shown);
        m_opened[id] = {text, edit->text()};
    };
    show(kFixture, kFixtureLength, m_doc.m_strFixture);
    control<QCheckBox>(kCustomTextOn)->setChecked(m_doc.m_bCustomText);
    for (int i = 0; i < kCustomLines; ++i) {
        const size_t n = size_t(i);
        show(kFirstCustomLine + i,
             kCustomLineLength,
             n < m_doc.m_arCustomText.size() ? m_doc.m_arCustomText[n] : std::string());
    }
    showMoreCustomLines();

    fillSources();

    int countOn = 0, count = 0, numberOn = 0;
    float number = 0.0f;
    // Fields that do not read stay off.
    std::sscanf(m_doc.m_strHeader2.c_str(), "%d,%d,%d,%f", &countOn, &count, &numberOn, &number);
    control<QCheckBox>(kNumberOn)->setChecked(numberOn != 0);
    control<QLineEdit>(kNumber)->setText(
        numberOn ? QString::fromStdString(clocale::format("%g", double(number))) : QString());
    control<QCheckBox>(kCountOn)->setChecked(countOn != 0);
    control<QLineEdit>(kCount)->setText(countOn ? QString::number(count) : QString());
    show(kAudit, 3, m_doc.m_strAudit);
    enableNumberEdits();
    for (const int id : configuredialog::kKeptUnlessChanged)
        m_opened[id] = {{}, state(id)};
}

void CConfigureDialog::showMoreCustomLines()
{
    const size_t lines = m_doc.m_arCustomText.size();
    const size_t more = lines > size_t(kCustomLines) ? lines - size_t(kCustomLines) : 0;
    auto *note = control<QLabel>(kMoreCustomLines);
    const QString said
        = more == 0   ? QString()
          : more == 1 ? text(IDS_OPTIONS_ONE_MORE_CUSTOM_LINE)
                      : dialogtext::fromAnsi(
                          SafeFormat(LoadString(IDS_OPTIONS_MORE_CUSTOM_LINES), {Arg(int(more))}));
    note->setTextFormat(Qt::PlainText);
    note->setText(said);
    note->setVisible(more > 0);
    // A screen reader reads it with each line, where the user stands when
    // the lines are edited.
    for (int i = 0; i < kCustomLines; ++i)
        control<QLineEdit>(kFirstCustomLine + i)->setAccessibleDescription(said);
}

void CConfigureDialog::fillSources()
{
    auto *combo = control<QComboBox>(kSource);
    combo->clear();
    for (size_t i = 0; i < m_doc.m_arExternalSources.size(); ++i)
        combo->addItem(dialogtext::fromAnsi(m_doc.SourceDisplayName(i)));
    combo->setCurrentIndex(m_doc.m_nSelectedSource);
    control<QPushButton>(kEditSources)->setEnabled(m_doc.m_nSelectedSource != 0);
}

void CConfigureDialog::enableNumberEdits()
{
    control<QLineEdit>(kCount)->setEnabled(control<QCheckBox>(kCountOn)->isChecked());
    control<QLineEdit>(kNumber)->setEnabled(control<QCheckBox>(kNumberOn)->isChecked());
}

void CConfigureDialog::onEditSources()
{
    const int saved = m_doc.m_nSelectedSource;
    m_doc.m_nSelectedSource = control<QComboBox>(kSource)->currentIndex();
    CExternalSources sources(m_doc, this);
    if (sources.exec() == QDialog::Accepted)
        m_doc.SetModifiedIfNotEmpty();
    fillSources();
    // The program's own choice is made by this dialog's OK; until then the
    // document keeps the source it had, wherever deletions moved it.
    m_doc.m_nSelectedSource = sources.IndexAfterDeletions(saved);
}

QString CConfigureDialog::state(int id) const
{
    if (findRadioGroup(id))
        return QString::number(radioValue(id));
    QWidget *widget = controlWidget(id);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *box = qobject_cast<const QCheckBox *>(widget))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return QString::number(combo->currentIndex());
    return {};
}

bool CConfigureDialog::changed(int id) const
{
    // Before the window was loaded everything counts as the user's.
    const auto opened = m_opened.find(id);
    return opened == m_opened.end() || state(id) != opened->second.shown;
}

CConfigureDialog::Edited CConfigureDialog::edited(int id) const
{
    const QString now = control<QLineEdit>(id)->text();
    const auto opened = m_opened.find(id);
    if (opened == m_opened.end())
        return {dialogtext::toAnsi(now),
                CKM4100TestProgramDocument::FirstRefusedChar(dialogtext::toAnsi(now))};
    // A text kept as it opened stays as the program holds it, byte for byte.
    if (now == opened->second.shown)
        return {opened->second.text, 0};
    return {dialogtext::toAnsi(now),
            CKM4100TestProgramDocument::FirstRefusedChar(
                dialogtext::toAnsi(configuredialog::changedPart(opened->second.shown, now)))};
}

void CConfigureDialog::OnOK()
{
    // Only what the user typed or changed here is refused: a program made
    // elsewhere may hold letters that opening, sending and fetching take,
    // and that OK must not make the user delete.
    const Edited fixture = edited(kFixture);
    if (fixture.refused) {
        ShowMessage(IDS_FIXTURE_CHAR_NOT_ALLOWED,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    std::string(1, fixture.refused));
        control<QLineEdit>(kFixture)->setFocus();
        return;
    }
    // The window shows the first seven lines: those past them, and the
    // lines a program shorter than seven lacks, stay as the program holds
    // them, unless the user typed into a line it lacks.
    CStringArray custom = m_doc.m_arCustomText;
    for (int i = 0; i < kCustomLines; ++i) {
        const Edited line = edited(kFirstCustomLine + i);
        // Which line, and what the lines take: the window shows seven alike.
        if (line.refused) {
            ShowMessage(IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED,
                        MsgIcon::Warning,
                        MsgButtons::Ok,
                        MessageArgs({std::string(1, line.refused),
                                     std::to_string(i + 1),
                                     configuredialog::marksNamed()}));
            control<QLineEdit>(kFirstCustomLine + i)->setFocus();
            return;
        }
        const size_t n = size_t(i);
        if (n < custom.size()) {
            custom[n] = line.text;
        } else if (changed(kFirstCustomLine + i)) {
            custom.resize(n + 1);
            custom[n] = line.text;
        }
    }
    // The second header line is written anew only when one of its controls
    // was changed; a value is checked when the user ticked or typed it.
    const bool countOn = control<QCheckBox>(kCountOn)->isChecked();
    const bool numberOn = control<QCheckBox>(kNumberOn)->isChecked();
    const bool countChanged = changed(kCountOn) || changed(kCount);
    const bool numberChanged = changed(kNumberOn) || changed(kNumber);
    long count = 0;
    const bool countRead = configuredialog::parseInt(control<QLineEdit>(kCount)->text(), count);
    using Doc = CKM4100TestProgramDocument;
    if (countOn && countChanged
        && (!countRead || count < Doc::kCountLow || count > Doc::kCountHigh)) {
        ShowMessage(IDS_HEADER_COUNT_RANGE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    configuredialog::rangeText(Doc::kCountLow, Doc::kCountHigh));
        control<QLineEdit>(kCount)->setFocus();
        return;
    }
    double number = 0.0;
    const bool numberRead
        = configuredialog::parseNumber(control<QLineEdit>(kNumber)->text(), number);
    if (numberOn && numberChanged
        && (!numberRead || number < Doc::kNumberLow || number > Doc::kNumberHigh)) {
        ShowMessage(IDS_HEADER_NUMBER_RANGE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    configuredialog::rangeText(Doc::kNumberLow, Doc::kNumberHigh));
        control<QLineEdit>(kNumber)->setFocus();
        return;
    }
    const bool auditChanged = changed(kAudit);
    long audit = 0;
    if (auditChanged
        && (!configuredialog::parseInt(control<QLineEdit>(kAudit)->text(), audit)
            || audit < Doc::kAuditLow || audit > Doc::kAuditHigh)) {
        ShowMessage(IDS_AUDIT_RANGE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    configuredialog::rangeText(Doc::kAuditLow, Doc::kAuditHigh));
        control<QLineEdit>(kAudit)->setFocus();
        return;
    }

    m_doc.m_strFixture = fixture.text;
    m_doc.m_arCustomText = custom;
    // Each control writes its own position, and only when the user changed
    // it: the positions the window has no control for, and a character
    // that none of a control's values stands for, stay as the program
    // holds them.
    std::string options = m_doc.m_strHeaderOptions;
    const auto put = [&options](size_t i, char c) {
        // A string from a file may end before the position: what it lacks
        // up to there is a new program's.
        const std::string_view fresh = Doc::kDefaultHeaderOptions;
        while (options.size() <= i)
            options += options.size() < fresh.size() ? fresh[options.size()] : '0';
        options[i] = c;
    };
    for (size_t i = 0; i < kPositionChecks.size(); ++i) {
        if (kPositionChecks[i] && changed(kPositionChecks[i]))
            put(i, control<QCheckBox>(kPositionChecks[i])->isChecked() ? '1' : '0');
    }
    if (changed(kStopOnFailureRadio)) {
        const int stop = radioValue(kStopOnFailureRadio);
        put(4, stop > 0 ? char(stop) : '0');
    }
    if (changed(kCustomTextOn))
        m_doc.m_bCustomText = control<QCheckBox>(kCustomTextOn)->isChecked();
    if (auditChanged)
        m_doc.m_strAudit = std::to_string(audit);
    if (countChanged || numberChanged) {
        if (!countOn && !numberOn) {
            m_doc.m_strHeader2 = Doc::kDefaultHeader2;
            put(8, '0');
        } else {
            m_doc.m_strHeader2 = clocale::format("%c,%d,%c,%f",
                                                 countOn ? '1' : '0',
                                                 countRead ? int(count) : 0,
                                                 numberOn ? '1' : '0',
                                                 numberRead ? number : 0.0);
            put(8, '1');
        }
    }
    if (changed(kPosition11Check))
        put(11, control<QCheckBox>(kPosition11Check)->isChecked() ? '1' : '0');
    if (changed(kFormatRadio)) {
        const int format = radioValue(kFormatRadio);
        put(13, format > 0 ? char(format) : '0');
    }
    m_doc.m_strHeaderOptions = options;
    m_doc.m_nSelectedSource = std::max(0, control<QComboBox>(kSource)->currentIndex());
    accept();
}
