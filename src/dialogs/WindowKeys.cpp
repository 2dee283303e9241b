#include "WindowKeys.h"

#include "DialogFactory.h"
#include "DialogText.h"
#include "KeyDealing.h"
#include "LanguagePack.h"
#include "Reach.h"
#include "StringIds.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace windowkeys {

using KeyRow = CTemplateDialog::KeyRow;
using Tier = CKeyDealing::Tier;

// The commands many windows share: a key that measures in one window never
// adds or removes in the next.
constexpr int kCommands[] = {IDS_DLG_MEASURE,
                             IDS_TLB_ADD,
                             IDS_TLB_REMOVE,
                             IDS_TLB_LOW_ADD,
                             IDS_TLB_LOW_REMOVE,
                             IDS_DLG_ADD,
                             IDS_DLG_REMOVE};

// The controls that stand in several windows besides the commands: a user
// learns the key of each once, and it never does another thing in the next
// window.
constexpr int kSharedControls[] = {IDS_DLG_USER_OFFSET,
                                   IDS_DLG_SPEED_SHORT,
                                   IDS_DLG_SPEED_MEDIUM,
                                   IDS_DLG_SPEED_LONG,
                                   IDS_DLG_HIGH_TERMINAL,
                                   IDS_DLG_LOW_TERMINAL,
                                   IDS_TLB_HIGH,
                                   IDS_TLB_LOW,
                                   IDS_DLG_MODE_PERCENT,
                                   IDS_DLG_MODE_LOWER_UPPER,
                                   IDS_DLG_MODE_LOWER,
                                   IDS_DLG_MODE_UPPER,
                                   IDS_DLG_MODE_DEVIATION,
                                   IDS_DLG_POLARITY_IN_PHASE,
                                   IDS_DLG_POLARITY_INVERTED,
                                   IDS_DLG_POLARITY_NOT_CHECKED,
                                   IDS_DLG_MEASURE_TYPE_A,
                                   IDS_DLG_MEASURE_TYPE_D,
                                   IDS_DLG_MEASURE_TYPE_R,
                                   IDS_MAG_TYPE_M,
                                   IDS_LVOC_TYPE_A,
                                   IDS_LVOC_TYPE_D,
                                   IDS_DLG_DRIVE_CURRENT,
                                   IDS_DLG_DRIVE_VOLTAGE,
                                   IDS_DLG_LIMIT_TYPE_RATIO,
                                   IDS_DLG_LIMIT_TYPE_TURNS};

// The limit modes: their tick re-lays the window, which the user sees.
constexpr int kLimitModes[] = {IDS_DLG_MODE_PERCENT,
                               IDS_DLG_MODE_LOWER_UPPER,
                               IDS_DLG_MODE_LOWER,
                               IDS_DLG_MODE_UPPER,
                               IDS_DLG_MODE_DEVIATION};

constexpr int kNominalAndTolerances[] = {IDS_DLG_NOMINAL, IDS_DLG_MINUS, IDS_DLG_PLUS};

template<class Ids>
bool among(const Ids &ids, int textId)
{
    return textId && std::find(std::begin(ids), std::end(ids), textId) != std::end(ids);
}

// A text as the user reads it.
QString shown(const QString &text)
{
    return reach::PlainText(text).trimmed();
}

bool typeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Whether `control` acts on its key: it ticks a radio or a check
// box or presses a button; OK, Cancel and the limit modes aside.
bool acts(const CKeyDealing::Control &control)
{
    return !control.relays && (control.ticks || (control.tier == Tier::Control && !control.entry));
}

// `text` with its key marked on `key` (the pack's place where it marks that
// letter, else the letter's first place at the start of a word, else its
// first place), or with no key where `key` is null.
QString markedWith(const QString &text, QChar key)
{
    const QString plain = reach::PlainText(text);
    const auto escaped = [](QString part) { return part.replace('&', QLatin1String("&&")); };
    qsizetype at = -1;
    const qsizetype pack = CKeyDealing::PackKeyAt(text);
    if (!key.isNull() && pack >= 0 && pack < plain.size() && plain[pack].toLower() == key)
        at = pack;
    for (qsizetype i = 0; !key.isNull() && at < 0 && i < plain.size(); ++i) {
        if (plain[i].toLower() == key && (i == 0 || !plain[i - 1].isLetterOrNumber()))
            at = i;
    }
    if (!key.isNull() && at < 0)
        at = plain.toLower().indexOf(key);
    if (at < 0)
        return escaped(plain);
    return escaped(plain.left(at)) + '&' + escaped(plain.mid(at));
}

// The text id of each row of `table`.
std::map<int, int> textIds(DialogTemplate table)
{
    std::map<int, int> ids;
    for (const ControlSpec &row : table)
        ids[row.id] = row.textId;
    return ids;
}

// The text id of every entry's label of the parameter windows, with the
// windows it stands in (by their place in the keyword table). The same in
// every language: the packs differ only in the texts.
const std::map<int, std::set<size_t>> &entryLabels()
{
    static const std::map<int, std::set<size_t>> labels = [] {
        std::map<int, std::set<size_t>> out;
        const auto table = CDialogFactory::Table();
        for (size_t window = 0; window < table.size(); ++window) {
            const DialogTemplate rows = table[window].table();
            std::map<int, int> textOf = textIds(rows);
            for (const auto &[label, entry] : CTemplateDialog::Buddies(rows)) {
                if (textOf[label])
                    out[textOf[label]].insert(window);
            }
        }
        return out;
    }();
    return labels;
}

// What the windows of the pack in use keep of their keys.
struct Language
{
    std::set<QString> standing;      // entry labels that stand in several windows
    std::map<QString, QChar> common; // of these, each one's letter
    QString entryLetters;
    QString reserved; // the keys of OK, Cancel and the limit modes
    std::map<QString, QChar> acting;
    QString actingKeys;
};

// The rows of a window of `table` as the windows of the language deal
// them, but for the keys of the controls that act: in their order, shared
// where many windows show them, the limit modes re-laying the window, and
// each entry kept from the letters of the labels many windows show beside
// it (what Language holds of them so far).
std::vector<KeyRow> entryRows(DialogTemplate table, const Language &language)
{
    std::vector<KeyRow> rows;
    std::vector<KeyRow> rest;
    const std::map<int, int> textOf = textIds(table);
    for (const KeyRow &row : CTemplateDialog::KeyRows(table)) {
        (row.control.entry && among(kNominalAndTolerances, textOf.at(row.id)) ? rows : rest)
            .push_back(row);
    }
    rows.insert(rows.end(), rest.begin(), rest.end());
    for (KeyRow &row : rows) {
        CKeyDealing::Control &c = row.control;
        const int textId = textOf.at(row.id);
        c.relays = among(kLimitModes, textId);
        c.shared = among(kCommands, textId) || among(kSharedControls, textId)
                   || (c.entry && language.standing.count(shown(c.text)));
    }
    // No entry takes the letter of a label many windows show that stands
    // beside it; two such labels on one letter leave it to the dealing.
    for (KeyRow &row : rows) {
        CKeyDealing::Control &c = row.control;
        if (!c.entry)
            continue;
        const auto own = language.common.find(shown(c.text));
        for (const KeyRow &other : rows) {
            const auto common = language.common.find(shown(other.control.text));
            if (!other.control.entry || common == language.common.end()
                || common->first == shown(c.text)
                || !CKeyDealing::ShowTogether(c.shownIn, other.control.shownIn)
                || (own != language.common.end() && own->second == common->second))
                continue;
            if (!c.kept.contains(common->second))
                c.kept += common->second;
        }
    }
    return rows;
}

// The rows with the keys of the controls that act: each the key of its
// label in every window, or none; one whose text its window sets keeps off
// every letter the others answer.
void withActingKeys(std::vector<KeyRow> &rows, const Language &language)
{
    for (KeyRow &row : rows) {
        CKeyDealing::Control &c = row.control;
        if (c.tier == Tier::Title) {
            c.kept = language.actingKeys;
            continue;
        }
        if (!acts(c))
            continue;
        const auto key = language.acting.find(shown(c.text));
        if (!c.text.isEmpty() && key != language.acting.end()) {
            c.text = markedWith(c.text, key->second);
            c.shared = true;
        } else {
            c.kept = language.entryLetters + language.reserved + language.actingKeys;
        }
    }
}

// The letters of `text` as the user reads it, lower case, for a set.
void addLetter(QString &letters, QChar c)
{
    c = c.toLower();
    if (typeable(c) && !letters.contains(c))
        letters += c;
}

Language workOut()
{
    Language language;
    // The entries' labels that stand in several windows, and their letters.
    std::map<QString, std::set<size_t>> windows;
    for (const auto &[textId, in] : entryLabels())
        windows[shown(dialogtext::packText(textId))].insert(in.begin(), in.end());
    for (const auto &[label, in] : windows) {
        if (in.size() > 1 && !label.isEmpty())
            language.standing.insert(label);
    }
    for (const auto &[textId, in] : entryLabels()) {
        const QString text = dialogtext::packText(textId);
        const QChar key = reach::AccessKey(text);
        if (language.standing.count(shown(text)) && typeable(key))
            language.common.emplace(shown(text), key);
    }
    // The letters the entries answer, dealt as their windows deal them.
    struct Acting
    {
        QString text;
        std::set<size_t> windows;
        size_t first = 0;
    };
    std::map<QString, Acting> acting;
    const auto table = CDialogFactory::Table();
    for (size_t window = 0; window < table.size(); ++window) {
        std::vector<CKeyDealing::Control> controls;
        for (const KeyRow &row : entryRows(table[window].table(), language)) {
            if (row.control.text.isEmpty())
                continue;
            controls.push_back(row.control);
            if (row.control.tier == Tier::Fixed || row.control.relays)
                addLetter(language.reserved, reach::AccessKey(row.control.text));
            if (acts(row.control)) {
                Acting &a = acting[shown(row.control.text)];
                if (a.windows.empty()) {
                    a.text = row.control.text;
                    a.first = acting.size();
                }
                a.windows.insert(window);
            }
        }
        const std::vector<qsizetype> at = CKeyDealing::DealEntries(controls, {});
        for (size_t i = 0; i < controls.size(); ++i) {
            const QString plain = reach::PlainText(controls[i].text);
            if (!controls[i].entry || plain.trimmed().isEmpty())
                continue;
            addLetter(language.entryLetters, plain.trimmed().front());
            if (at[i] >= 0)
                addLetter(language.entryLetters, plain[at[i]]);
        }
    }
    // One key for each label that acts, the same in every window and no
    // other's, off the entries' letters and the keys of OK, Cancel and the
    // limit modes: the labels that stand in more windows first, where they
    // want one letter.
    std::vector<const std::pair<const QString, Acting> *> order;
    for (const auto &label : acting)
        order.push_back(&label);
    std::stable_sort(order.begin(), order.end(), [](auto *a, auto *b) {
        if (a->second.windows.size() != b->second.windows.size())
            return a->second.windows.size() > b->second.windows.size();
        return a->second.first < b->second.first;
    });
    std::vector<CKeyDealing::Control> labels;
    for (const auto *label : order)
        labels.push_back({.text = label->second.text, .tier = Tier::Choice, .ticks = true});
    const std::vector<qsizetype> at
        = CKeyDealing::Deal(labels, language.entryLetters + language.reserved);
    for (size_t i = 0; i < labels.size(); ++i) {
        const QChar key = at[i] < 0 ? QChar() : reach::PlainText(labels[i].text)[at[i]].toLower();
        language.acting[order[i]->first] = key;
        if (!key.isNull())
            language.actingKeys += key;
    }
    return language;
}

// The rules for the pack in use, worked out once for each pack.
const Language &language()
{
    // The texts every window is built from, which the keys are dealt from:
    // another pack, or one loaded again with other texts, is worked out
    // anew.
    std::string texts;
    for (const CDialogFactory::Entry &entry : CDialogFactory::Table()) {
        for (const ControlSpec &row : entry.table())
            texts += LoadString(row.textId) + '\x1f';
    }
    static std::map<std::string, Language> worked;
    if (const auto it = worked.find(texts); it != worked.end())
        return it->second;
    // A few packs at most in one run (a test going through the languages).
    if (worked.size() > 8)
        worked.clear();
    return worked.emplace(std::move(texts), workOut()).first->second;
}

} // namespace windowkeys

std::span<const int> CWindowKeys::Commands()
{
    return windowkeys::kCommands;
}

std::span<const int> CWindowKeys::SharedTexts()
{
    static const std::vector<int> texts = [] {
        std::vector<int> ids(std::begin(windowkeys::kCommands), std::end(windowkeys::kCommands));
        ids.insert(ids.end(),
                   std::begin(windowkeys::kSharedControls),
                   std::end(windowkeys::kSharedControls));
        return ids;
    }();
    return texts;
}

std::span<const int> CWindowKeys::LimitModes()
{
    return windowkeys::kLimitModes;
}

std::vector<CTemplateDialog::KeyRow> CWindowKeys::KeyRows(DialogTemplate table)
{
    const windowkeys::Language &language = windowkeys::language();
    std::vector<CTemplateDialog::KeyRow> rows = windowkeys::entryRows(table, language);
    windowkeys::withActingKeys(rows, language);
    return rows;
}

QString CWindowKeys::EntryLetters()
{
    return windowkeys::language().entryLetters;
}

std::map<QString, QChar> CWindowKeys::ActingKeys()
{
    return windowkeys::language().acting;
}
