#include "WindowKeys.h"

#include "DialogFactory.h"
#include "DialogText.h"
#include "KeyDealing.h"
#include "Reach.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TestDialog.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace windowkeys {

// The commands many windows share: a key that measures in one window never
// adds or removes in the next.
constexpr int kCommands[] = {IDS_DLG_MEASURE,
                             IDS_TLB_ADD,
                             IDS_TLB_REMOVE,
                             IDS_TLB_LOW_ADD,
                             IDS_TLB_LOW_REMOVE,
                             IDS_DLG_ADD,
                             IDS_DLG_REMOVE};

constexpr int kNominalAndTolerances[] = {IDS_DLG_NOMINAL, IDS_DLG_MINUS, IDS_DLG_PLUS};

// The text of every entry's label of the parameter windows, with the
// windows it stands in (by their place in the keyword table). The same in
// every language: the packs differ only in the texts.
const std::map<int, std::set<size_t>> &entryLabels()
{
    static const std::map<int, std::set<size_t>> labels = [] {
        std::map<int, std::set<size_t>> out;
        const auto table = CDialogFactory::Table();
        for (size_t window = 0; window < table.size(); ++window) {
            const DialogTemplate rows = table[window].table();
            std::map<int, int> textOf;
            for (const ControlSpec &row : rows)
                textOf[row.id] = row.textId;
            for (const auto &[label, entry] : CTemplateDialog::Buddies(rows)) {
                if (textOf[label])
                    out[textOf[label]].insert(window);
            }
        }
        return out;
    }();
    return labels;
}

QString shown(int textId)
{
    return reach::PlainText(dialogtext::packText(textId)).trimmed();
}

bool typeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The ids of the controls of `table` that many windows share, with the
// labels that stand in several windows `standing` (SharedRows).
std::vector<int> sharedRows(DialogTemplate table, const std::set<QString> &standing)
{
    const std::span<const int> texts = CTestDialog::SharedKeyTexts();
    std::vector<int> ids;
    for (const ControlSpec &row : table) {
        if (std::find(texts.begin(), texts.end(), row.textId) != texts.end())
            ids.push_back(row.id);
    }
    for (const auto &[label, entry] : CTemplateDialog::Buddies(table)) {
        const auto row = std::find_if(
            table.begin(), table.end(), [label = label](auto &r) { return r.id == label; });
        if (standing.count(shown(row->textId))
            && std::find(ids.begin(), ids.end(), label) == ids.end())
            ids.push_back(label);
    }
    return ids;
}

// The controls of `table` that take an access key, as its window deals
// them (Reach.h, AssignAccessKeys; CTestDialog): in the order it deals
// them, each what the window makes it; `labels` gets the place of each
// entry's label among them.
std::vector<CKeyDealing::Control> keyedControls(DialogTemplate table,
                                                std::vector<size_t> &labels,
                                                const std::set<QString> &standing)
{
    using Tier = CKeyDealing::Tier;
    std::vector<int> order = CWindowKeys::FirstRows(table);
    for (const int id : CTemplateDialog::KeyOrder(table)) {
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    }
    std::vector<int> buddied;
    for (const auto &[label, entry] : CTemplateDialog::Buddies(table))
        buddied.push_back(label);
    const std::vector<int> shared = sharedRows(table, standing);
    std::vector<CKeyDealing::Control> controls;
    for (const int id : order) {
        const auto row = std::find_if(
            table.begin(), table.end(), [id](const ControlSpec &r) { return r.id == id; });
        const QString text = dialogtext::packText(row->textId);
        if (text.isEmpty())
            continue;
        CKeyDealing::Control control{.text = text};
        control.shared = std::find(shared.begin(), shared.end(), id) != shared.end();
        if (row->shownChoice)
            control.shownIn[QString::fromLatin1(row->shownChoice)] = row->shownIn;
        switch (row->kind) {
        case ControlKind::Button:
            control.tier = id == CTestDialog::kOk || id == CTestDialog::kCancel ? Tier::Fixed
                                                                                : Tier::Control;
            break;
        case ControlKind::Radio:
        case ControlKind::Check:
            control.tier = row->kind == ControlKind::Check           ? Tier::Control
                           : CTemplateDialog::IsUnitRow(table, *row) ? Tier::Unit
                                                                     : Tier::Choice;
            control.ticks = true;
            control.mode = row->kind == ControlKind::Radio && row->changesMode;
            control.silent = !row->showsOnTick;
            break;
        case ControlKind::Label:
            if (std::find(buddied.begin(), buddied.end(), id) == buddied.end())
                continue;
            control.tier = Tier::Entry;
            control.entry = true;
            labels.push_back(controls.size());
            break;
        case ControlKind::Group:
            control.tier = Tier::Title;
            break;
        default:
            continue;
        }
        controls.push_back(control);
    }
    return controls;
}

} // namespace windowkeys

std::span<const int> CWindowKeys::Commands()
{
    return windowkeys::kCommands;
}

std::set<QString> CWindowKeys::SharedEntryLabels()
{
    // Two texts that show alike are one label to the user.
    std::map<QString, std::set<size_t>> windows;
    for (const auto &[textId, in] : windowkeys::entryLabels())
        windows[windowkeys::shown(textId)].insert(in.begin(), in.end());
    std::set<QString> shared;
    for (const auto &[label, in] : windows) {
        if (in.size() > 1 && !label.isEmpty())
            shared.insert(label);
    }
    return shared;
}

std::vector<int> CWindowKeys::SharedRows(DialogTemplate table)
{
    return windowkeys::sharedRows(table, SharedEntryLabels());
}

std::vector<int> CWindowKeys::FirstRows(DialogTemplate table)
{
    std::vector<int> ids;
    for (const ControlSpec &row : table) {
        if (row.kind == ControlKind::Label
            && std::find(std::begin(windowkeys::kNominalAndTolerances),
                         std::end(windowkeys::kNominalAndTolerances),
                         row.textId)
                   != std::end(windowkeys::kNominalAndTolerances))
            ids.push_back(row.id);
    }
    return ids;
}

QString CWindowKeys::EntryLetters()
{
    using namespace windowkeys;
    // The texts every window is built from, which the keys are dealt from:
    // another pack, or one loaded again with other texts, is worked out
    // anew.
    std::string texts;
    for (const CDialogFactory::Entry &entry : CDialogFactory::Table()) {
        for (const ControlSpec &row : entry.table())
            texts += LoadString(row.textId) + '\x1f';
    }
    static std::map<std::string, QString> dealt;
    if (const auto it = dealt.find(texts); it != dealt.end())
        return it->second;
    const std::set<QString> standing = SharedEntryLabels();
    const QString commands = CommandKeys();
    QString letters;
    const auto add = [&letters](QChar c) {
        c = c.toLower();
        if (typeable(c) && !letters.contains(c))
            letters += c;
    };
    for (const CDialogFactory::Entry &entry : CDialogFactory::Table()) {
        std::vector<size_t> labels;
        const std::vector<CKeyDealing::Control> controls
            = keyedControls(entry.table(), labels, standing);
        const std::vector<qsizetype> at = CKeyDealing::DealEntries(controls, {}, commands);
        for (const size_t i : labels) {
            const QString plain = reach::PlainText(controls[i].text);
            if (plain.trimmed().isEmpty())
                continue;
            add(plain.trimmed().front());
            if (at[i] >= 0)
                add(plain[at[i]]);
        }
    }
    // A few packs at most in one run (a test going through the languages).
    if (dealt.size() > 8)
        dealt.clear();
    dealt.emplace(std::move(texts), letters);
    return letters;
}

QString CWindowKeys::CommandKeys()
{
    QString keys;
    for (const int id : windowkeys::kCommands) {
        const QChar key = reach::AccessKey(dialogtext::packText(id));
        if (!key.isNull() && !keys.contains(key))
            keys += key;
    }
    return keys;
}
