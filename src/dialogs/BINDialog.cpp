#include "BINDialog.h"

#include "BINTestObject.h"
#include "DialogText.h"
#include "Document.h"
#include "LanguagePack.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "TemplateRows.h"
#include <charconv>

namespace bindialog {
enum : int {
    kStepsGroup = 30001,
    kBinGroup,
};

std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows(std::vector<ControlSpec>{});
    rows.logo()
        .frame(kStepsGroup, IDS_BIN_STEPS, 1, 0, 4)
        .add({.id = CBINDialog::kList, .kind = ControlKind::List, .group = kStepsGroup})
        .frame(kBinGroup, IDS_BIN_BIN_FRAME, 5);
    // The bin radios in rows of three, standing for bins 1 to 9.
    for (int i = 0; i < CBINDialog::kBinCount; ++i)
        rows.add({.id = CBINDialog::kFirstBin + i,
                  .kind = ControlKind::Radio,
                  .group = kBinGroup,
                  .row = i / 3,
                  .column = i % 3,
                  .runLength = i == 0 ? CBINDialog::kBinCount : 0,
                  .value = i});
    return rows.buttons(1, 1, false).take();
}

// Widths of the step, keyword and bin columns, in characters.
constexpr int kStepColumn = 10;
constexpr int kKeywordColumn = 7;
constexpr int kBinColumn = 10;
} // namespace bindialog

DialogTemplate CBINDialog::Template()
{
    static const std::vector<ControlSpec> table = bindialog::buildTemplate();
    return table;
}

CBINDialog::CBINDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_BIN, parent)
{
    // The list shows the bins and the tests they sort; the bin radios
    // change them.
    m_fields.Add(
        {CFieldBinder::Held<CStringArray>({m_strBins, &CBINTestObject::m_arBins}),
         CFieldBinder::Held<CStringArray>({m_strKeywords, &CBINTestObject::m_arTestNames})});
    // The bin radios in rows of three, standing for bins 1 to 9.
    for (int i = 0; i < kBinCount; ++i) {
        auto *radio = control<QAbstractButton>(kFirstBin + i);
        radio->setText(dialogtext::fromAnsi(SafeFormat(LoadString(IDS_BIN_BUTTON), {Arg(i + 1)})));
        connect(radio, &QAbstractButton::clicked, this, [this] { OnBinButton(); });
    }
    QListWidget *box = list();
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the three columns and the scroll bar.
    const QFontMetrics metrics(box->font());
    box->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * bindialog::kStepColumn
                         + metrics.horizontalAdvance(QLatin1Char('W'))
                               * (bindialog::kKeywordColumn + bindialog::kBinColumn)
                         + 48);
    connect(box, &QListWidget::currentRowChanged, this, [this] { OnListSelChange(); });
    // The list would take a digit as the start of a row's text.
    box->installEventFilter(this);
}

QListWidget *CBINDialog::list() const
{
    return control<QListWidget>(kList);
}

int CBINDialog::binOf(const std::string &text)
{
    int bin = -1;
    std::from_chars(text.data(), text.data() + text.size(), bin);
    return bin;
}

bool CBINDialog::IsOutOrTrim(int row) const
{
    if (row < 0 || row >= int(m_strKeywords.size()))
        return false;
    return m_strKeywords[size_t(row)] == "TRIM" || m_strKeywords[size_t(row)] == "OUT";
}

void CBINDialog::EnableBinButtons(bool enable)
{
    // The bin radios in rows of three, standing for bins 1 to 9.
    for (int i = 0; i < kBinCount; ++i)
        control<QAbstractButton>(kFirstBin + i)->setEnabled(enable);
}

void CBINDialog::toControls()
{
    m_nCurrent = 0;
    const CTestContainer &tests = document()->m_TestContainer;
    int n = tests.GetCount(0);
    // A BIN step at the end is the one being edited: it takes no bin.
    if (n > 0 && std::string(tests.GetTest(n - 1, 0)->GetKeyword()) == "BIN")
        --n;
    // The step's bins stand when there is one for each test it names;
    // otherwise (a new step too) every test of the program waits for one.
    if (m_strBins.empty() || m_strBins.size() != m_strKeywords.size()) {
        m_strBins.assign(size_t(n), "-1");
        m_strKeywords.clear();
        for (int i = 0; i < n; ++i)
            m_strKeywords.push_back(tests.GetTest(i, 0)->m_strKeyword);
    }
    QListWidget *box = list();
    box->clear();
    for (size_t row = 0; row < m_strBins.size(); ++row) {
        box->addItem(new QListWidgetItem);
        showRow(int(row));
    }
    // Nothing to sort by: only Cancel ends the dialog.
    if (m_strBins.empty()) {
        EnableBinButtons(false);
        return;
    }
    selectCurrent();
}

void CBINDialog::showRow(int row)
{
    QListWidgetItem *item = list()->item(row);
    if (!item)
        return;
    const int bin = binOf(m_strBins[size_t(row)]);
    const std::string step = SafeFormat(LoadString(IDS_BIN_ROW_TEST), {Arg(row + 1)});
    const std::string binText
        = bin >= 0 ? SafeFormat(LoadString(IDS_BIN_ROW_BIN), {Arg(bin + 1)}) : std::string();
    const QString columns[] = {dialogtext::fromAnsi(step),
                               dialogtext::fromAnsi(m_strKeywords[size_t(row)]),
                               dialogtext::fromAnsi(binText)};
    item->setData(Qt::AccessibleTextRole,
                  QStringList(std::begin(columns), std::end(columns)).join(QLatin1Char('|')));
    // Three columns side by side rather than tab stops; a rewritten row
    // keeps its cells.
    if (QWidget *cells = list()->itemWidget(item)) {
        const QList<QLabel *> labels = cells->findChildren<QLabel *>();
        for (int c = 0; c < 3 && c < labels.size(); ++c)
            labels[c]->setText(columns[c]);
        return;
    }
    auto *cells = new QWidget;
    auto *layout = new QHBoxLayout(cells);
    layout->setContentsMargins(4, 0, 4, 0);
    const QFontMetrics metrics(list()->font());
    const int widths[] = {metrics.horizontalAdvance(QLatin1Char('0')) * bindialog::kStepColumn,
                          metrics.horizontalAdvance(QLatin1Char('W')) * bindialog::kKeywordColumn,
                          metrics.horizontalAdvance(QLatin1Char('W')) * bindialog::kBinColumn};
    for (int c = 0; c < 3; ++c) {
        auto *label = new QLabel(columns[c]);
        label->setFixedWidth(widths[c]);
        layout->addWidget(label);
    }
    layout->addStretch();
    item->setSizeHint(cells->sizeHint());
    list()->setItemWidget(item, cells);
}

void CBINDialog::selectCurrent()
{
    QListWidget *box = list();
    box->setCurrentRow(m_nCurrent);
    OnListSelChange();
}

void CBINDialog::OnListSelChange()
{
    const int row = list()->currentRow();
    if (row < 0 || row >= int(m_strBins.size()))
        return;
    m_nCurrent = row;
    if (IsOutOrTrim(row)) {
        EnableBinButtons(false);
        return;
    }
    EnableBinButtons(true);
    setRadioValue(kFirstBin, binOf(m_strBins[size_t(row)]));
}

void CBINDialog::AdvanceToNextBinnable()
{
    const int rows = int(m_strBins.size());
    int next = m_nCurrent + 1;
    while (next < rows && IsOutOrTrim(next))
        ++next;
    m_nCurrent = next < rows ? next : rows - 1;
}

void CBINDialog::OnBinButton()
{
    const int row = list()->currentRow();
    if (row < 0 || row >= int(m_strBins.size()))
        return;
    m_nCurrent = row;
    m_strBins[size_t(row)] = std::to_string(radioValue(kFirstBin));
    showRow(row);
    AdvanceToNextBinnable();
    selectCurrent();
    UpdateControls();
}

bool CBINDialog::ChooseBin(int bin)
{
    if (bin < 1 || bin > kBinCount)
        return false;
    auto *radio = control<QAbstractButton>(kFirstBin + bin - 1);
    if (!radio->isEnabled())
        return false;
    radio->click();
    return true;
}

int CBINDialog::typedBin(const QKeyEvent &key)
{
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return 0;
    // The bins are the digits from 1 on, as many as there are bins.
    static_assert(kBinCount <= 9);
    const int bin = key.key() - Qt::Key_0;
    return bin >= 1 && bin <= kBinCount ? bin : 0;
}

bool CBINDialog::arrowsTick(const QButtonGroup &run) const
{
    return &run != radioGroup(kFirstBin);
}

bool CBINDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list() && event->type() == QEvent::KeyPress) {
        if (const int bin = typedBin(*static_cast<QKeyEvent *>(event))) {
            ChooseBin(bin);
            return true;
        }
    }
    return CStepDialog::eventFilter(watched, event);
}

void CBINDialog::keyPressEvent(QKeyEvent *event)
{
    // A digit that no control took: the buttons, the bins, the frames.
    if (const int bin = typedBin(*event)) {
        ChooseBin(bin);
        event->accept();
        return;
    }
    CStepDialog::keyPressEvent(event);
}

bool CBINDialog::isInputComplete() const
{
    if (m_strBins.empty())
        return false;
    for (size_t row = 0; row < m_strBins.size(); ++row) {
        if (!IsOutOrTrim(int(row)) && binOf(m_strBins[row]) < 0)
            return false;
    }
    return CTesselCommonDialog::isInputComplete();
}

void CBINDialog::storeToStep()
{
    step().m_strKeyword = "BIN";
}
