#include "KeyDealing.h"

#include "Reach.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace keydealing {

using Tier = CKeyDealing::Tier;

// What a dealing weighs, worst first: an entry's label without its first
// letter (an earlier one weighs more); a shared button or label without its
// key; a shared radio that changes a mode without its key; an entry's label
// without a key at all, so that one off its first letter takes the letter
// of a shared choice (a speed, a polarity) before it goes without; a shared
// choice without its key; a button, check box or other label without a
// key; a radio without one; any other control off its pack's key; a unit
// without a key; and last, how far down its letters a key lies. Forbidden:
// a shared control off its pack's key, the first letter of an entry shown
// beside it for any control but an entry that begins alike, a letter the
// windows of its kind keep from it (Control::kept) and the key of an entry
// dealt before (see Deal) shown with it.
constexpr long long kForbidden = 100'000'000'000'000'000LL;
constexpr long long kEntryMoved = 10'000'000'000'000LL;
constexpr long long kEntryOrder = 10'000'000'000LL;
constexpr long long kSharedControlWithoutKey = 3'000'000'000;
constexpr long long kSharedModeWithoutKey = 2'500'000'000;
constexpr long long kEntryWithoutKey = 2'200'000'000;
constexpr long long kSharedChoiceWithoutKey = 2'000'000'000;
constexpr long long kWithoutKey = 1'000'000'000;
constexpr long long kChoiceWithoutKey = 100'000'000;
constexpr long long kMoved = 10'000;
constexpr long long kUnitWithoutKey = 1'000;
// How much less a control that some states hide weighs in the first
// dealing of one of the two starts (see Deal).
constexpr long long kSometimes = 20;
// The dealings of the states again, at most, until no key moves.
constexpr int kRounds = 4;
// A control dealt in this dealing, not held at a key dealt before.
constexpr qsizetype kDealt = -2;

bool typeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The letters that may be keys.
QString keyLetters()
{
    QString letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters += QLatin1Char(c);
    for (char c = '0'; c <= '9'; ++c)
        letters += QLatin1Char(c);
    return letters;
}

// The cheapest assignment of rows to columns of `cost` (`rows` rows of
// `columns` cells one after the other, rows <= columns, every row with a
// column it may take at less than kForbidden): the column of each row. Kuhn
// and Munkres' method with potentials.
std::vector<size_t> cheapestAssignment(const std::vector<long long> &cost,
                                       size_t rows,
                                       size_t columns)
{
    // 1-based, column 0 the row being placed.
    std::vector<long long> u(rows + 1), v(columns + 1);
    std::vector<size_t> rowOf(columns + 1), way(columns + 1);
    std::vector<long long> least(columns + 1);
    std::vector<char> used(columns + 1);
    for (size_t row = 1; row <= rows; ++row) {
        rowOf[0] = row;
        size_t column = 0;
        std::fill(least.begin(), least.end(), std::numeric_limits<long long>::max());
        std::fill(used.begin(), used.end(), 0);
        do {
            used[column] = 1;
            const size_t r = rowOf[column];
            long long delta = std::numeric_limits<long long>::max();
            size_t next = 0;
            for (size_t c = 1; c <= columns; ++c) {
                if (used[c])
                    continue;
                const long long reduced = cost[(r - 1) * columns + c - 1] - u[r] - v[c];
                if (reduced < least[c]) {
                    least[c] = reduced;
                    way[c] = column;
                }
                if (least[c] < delta) {
                    delta = least[c];
                    next = c;
                }
            }
            for (size_t c = 0; c <= columns; ++c) {
                if (used[c]) {
                    u[rowOf[c]] += delta;
                    v[c] -= delta;
                } else {
                    least[c] -= delta;
                }
            }
            column = next;
        } while (rowOf[column] != 0);
        do {
            const size_t previous = way[column];
            rowOf[column] = rowOf[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<size_t> columnOf(rows);
    for (size_t c = 1; c <= columns; ++c) {
        if (rowOf[c] != 0)
            columnOf[rowOf[c] - 1] = c - 1;
    }
    return columnOf;
}

// The letters a text may take, best first: the pack's, the starts of its
// words, then any other; each with its place in the text.
std::vector<std::pair<QChar, qsizetype>> keyChoices(const QString &text, const QString &plain)
{
    std::vector<std::pair<QChar, qsizetype>> choices;
    const auto add = [&choices, &plain](qsizetype at) {
        if (at < 0 || at >= plain.size())
            return;
        const QChar c = plain[at].toLower();
        if (!typeable(c))
            return;
        for (const auto &choice : choices) {
            if (choice.first == c)
                return;
        }
        choices.emplace_back(c, at);
    };
    add(CKeyDealing::PackKeyAt(text));
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == 0 || !plain[i - 1].isLetterOrNumber())
            add(i);
    }
    for (qsizetype i = 0; i < plain.size(); ++i)
        add(i);
    return choices;
}

// The controls each state of the window shows, a state being one state of
// each choice the controls name; states that show the same controls are
// one. One state, every control, where they name no choice; the controls
// no state shows make one of their own.
std::vector<std::vector<size_t>> statesOf(const std::vector<CKeyDealing::Control> &controls)
{
    std::map<QString, unsigned> choices;
    for (const CKeyDealing::Control &control : controls) {
        for (const auto &[choice, bits] : control.shownIn)
            choices[choice] |= bits;
    }
    std::vector<CKeyDealing::States> states(1);
    for (const auto &[choice, bits] : choices) {
        std::vector<CKeyDealing::States> more;
        for (const CKeyDealing::States &state : states) {
            for (unsigned bit = 0; bit < 32; ++bit) {
                if (bits & (1u << bit)) {
                    CKeyDealing::States next = state;
                    next[choice] = 1u << bit;
                    more.push_back(next);
                }
            }
        }
        states = std::move(more);
    }
    std::vector<std::vector<size_t>> shown;
    std::vector<bool> seen(controls.size(), false);
    for (const CKeyDealing::States &state : states) {
        std::vector<size_t> visible;
        for (size_t i = 0; i < controls.size(); ++i) {
            if (CKeyDealing::ShowTogether(state, controls[i].shownIn)) {
                visible.push_back(i);
                seen[i] = true;
            }
        }
        shown.push_back(std::move(visible));
    }
    std::vector<size_t> never;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!seen[i])
            never.push_back(i);
    }
    if (!never.empty())
        shown.push_back(std::move(never));
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
}

// One dealing under way: what each control may take and what it costs.
class Dealing
{
public:
    // `held`: for each control, where its key lies in its shown text (-1
    // for none) where an earlier dealing gave it one to keep, kDealt where
    // this one deals it; empty: every control is dealt.
    Dealing(const std::vector<CKeyDealing::Control> &controls,
            const QString &taken,
            const std::vector<qsizetype> &held = {})
        : m_controls(controls)
        , m_letters(keyLetters())
        , m_blocked(taken)
    {
        const size_t n = controls.size();
        m_plains.resize(n);
        m_choices.resize(n);
        m_pack.resize(n);
        m_initial.resize(n);
        m_tier.resize(n);
        m_fixed.assign(n, -1);
        for (size_t i = 0; i < n; ++i) {
            const CKeyDealing::Control &control = controls[i];
            m_plains[i] = reach::PlainText(control.text);
            m_choices[i] = keyChoices(control.text, m_plains[i]);
            const qsizetype packAt = CKeyDealing::PackKeyAt(control.text);
            m_pack[i] = packAt >= 0 && packAt < m_plains[i].size() ? m_plains[i][packAt].toLower()
                                                                   : QChar();
            const QString label = m_plains[i].trimmed();
            m_initial[i] = label.isEmpty() ? QChar() : label.front().toLower();
            if (control.entry && typeable(m_initial[i]))
                m_initials += m_initial[i];
            m_tier[i] = control.tier;
            if (m_tier[i] == Tier::Title && typeable(m_pack[i]))
                m_tier[i] = Tier::Control;
        }
        // The first letters of the entries each control shows with.
        m_initialsBeside.resize(n);
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = 0; j < n; ++j) {
                if (j != i && controls[j].entry && typeable(m_initial[j])
                    && CKeyDealing::ShowTogether(controls[i].shownIn, controls[j].shownIn))
                    m_initialsBeside[i] += m_initial[j];
            }
        }
        // OK and Cancel first: their keys are theirs in every window, so no
        // other control may take them. One without a key in its pack text
        // takes a letter as a button does.
        for (size_t i = 0; i < n; ++i) {
            if (m_tier[i] != Tier::Fixed)
                continue;
            if (typeable(m_pack[i]) && !m_blocked.contains(m_pack[i])) {
                m_blocked += m_pack[i];
                m_fixed[i] = CKeyDealing::PackKeyAt(controls[i].text);
            } else {
                m_tier[i] = Tier::Control;
            }
        }
        // The keys held from an earlier dealing: each control's own, and
        // the letters each other control shown with them may not take.
        m_heldBeside.resize(n);
        for (size_t i = 0; i < n && !held.empty(); ++i) {
            if (held[i] == kDealt || m_fixed[i] >= 0)
                continue;
            m_fixed[i] = held[i];
            if (held[i] < 0 || held[i] >= m_plains[i].size())
                continue;
            for (size_t j = 0; j < n; ++j) {
                if (j != i && CKeyDealing::ShowTogether(controls[i].shownIn, controls[j].shownIn))
                    m_heldBeside[j] += m_plains[i][held[i]].toLower();
            }
        }
        for (size_t i = 0; i < n; ++i) {
            if (m_fixed[i] < 0 && (held.empty() || held[i] == kDealt) && !m_plains[i].isEmpty())
                m_dealt.push_back(i);
        }
        // What each control weighs on each of its letters and without a
        // key, the same in every round of the dealing.
        m_weights.resize(n);
        m_withoutKey.resize(n);
        for (const size_t i : m_dealt) {
            for (size_t rank = 0; rank < m_choices[i].size(); ++rank)
                m_weights[i].push_back(weight(i, rank));
            m_withoutKey[i] = withoutKey(i);
        }
    }

    // Two starts, each dealt again state by state, the cheaper kept: every
    // control at once as if all showed together; and the same with the
    // controls that some states hide weighing less, so that those every
    // state shows are served first.
    std::vector<qsizetype> Deal() const
    {
        std::vector<qsizetype> best;
        long long bestCost = std::numeric_limits<long long>::max();
        const std::vector<std::vector<size_t>> states = statesOf(m_controls);
        for (const long long sometimes : {1LL, kSometimes}) {
            std::vector<qsizetype> at = m_fixed;
            deal(
                at, m_dealt, [](size_t) { return QString(); }, sometimes);
            refine(at, states);
            const long long cost = total(at);
            if (cost < bestCost) {
                bestCost = cost;
                best = at;
            }
            if (states.size() < 2)
                break;
        }
        return best;
    }

private:
    // Whether control i is an entry's label that wants its first letter (a
    // shared one where its pack's key is that letter).
    bool wantsInitial(size_t i) const
    {
        return m_controls[i].entry && typeable(m_initial[i])
               && (!m_controls[i].shared || m_pack[i] == m_initial[i]);
    }

    // What an entry's label off its first letter weighs; an earlier one more.
    long long entryMoved(size_t i) const
    {
        return kEntryMoved + kEntryOrder * (long long)(m_controls.size() - i);
    }

    // What control i weighs on letter c; kForbidden where it may not take it.
    long long weight(size_t i, size_t rank) const
    {
        const CKeyDealing::Control &control = m_controls[i];
        const QChar c = m_choices[i][rank].first;
        const QChar pack = m_pack[i];
        // A letter an entry shown with it begins with is that entry's, or
        // an earlier one's that begins alike: a user who reads the entry
        // presses it.
        const bool entrysLetter
            = m_initialsBeside[i].contains(c) && !(wantsInitial(i) && c == m_initial[i]);
        if (m_blocked.contains(c) || m_heldBeside[i].contains(c) || m_tier[i] == Tier::Title
            || (control.shared && c != pack) || (control.mode && m_initials.contains(c))
            || entrysLetter || control.kept.contains(c))
            return kForbidden;
        long long weight = (long long)rank;
        if (wantsInitial(i)) {
            if (c != m_initial[i])
                weight += entryMoved(i);
        } else if (!pack.isNull() && c != pack) {
            weight += kMoved;
        }
        return weight;
    }

    // What control i weighs without a key; an earlier one more.
    long long withoutKey(size_t i) const
    {
        const long long order = (long long)(m_controls.size() - i);
        if (wantsInitial(i))
            return entryMoved(i) + kEntryWithoutKey;
        switch (m_tier[i]) {
        case Tier::Title:
            return 0;
        case Tier::Unit:
            return kUnitWithoutKey + order;
        case Tier::Choice:
            if (!m_controls[i].shared)
                return kChoiceWithoutKey + order;
            return (m_controls[i].mode ? kSharedModeWithoutKey : kSharedChoiceWithoutKey) + order;
        default:
            return (m_controls[i].shared ? kSharedControlWithoutKey : kWithoutKey) + order;
        }
    }

    // What a dealing costs in all (of the controls it deals).
    long long total(const std::vector<qsizetype> &at) const
    {
        long long sum = 0;
        for (const size_t i : m_dealt) {
            if (at[i] < 0) {
                sum += m_withoutKey[i];
                continue;
            }
            const QChar c = m_plains[i][at[i]].toLower();
            for (size_t rank = 0; rank < m_choices[i].size(); ++rank) {
                if (m_choices[i][rank].first == c)
                    sum += m_weights[i][rank];
            }
        }
        return sum;
    }

    // Deals the controls of `rows` at once, each clear of the keys of
    // `othersOf` it; one that some states hide weighs `sometimes` less
    // without a key.
    template<class Others>
    void deal(std::vector<qsizetype> &at,
              const std::vector<size_t> &rows,
              const Others &othersOf,
              long long sometimes) const
    {
        const size_t letters = size_t(m_letters.size());
        const size_t columns = letters + rows.size();
        std::vector<long long> cost(rows.size() * columns, kForbidden);
        for (size_t row = 0; row < rows.size(); ++row) {
            const size_t i = rows[row];
            const QString others = othersOf(i);
            for (size_t rank = 0; rank < m_choices[i].size(); ++rank) {
                const QChar c = m_choices[i][rank].first;
                if (!others.contains(c))
                    cost[row * columns + size_t(m_letters.indexOf(c))] = m_weights[i][rank];
            }
            cost[row * columns + letters + row]
                = m_controls[i].shownIn.empty() ? m_withoutKey[i] : m_withoutKey[i] / sometimes;
        }
        const std::vector<size_t> columnOf = cheapestAssignment(cost, rows.size(), columns);
        for (size_t row = 0; row < rows.size(); ++row) {
            const size_t i = rows[row];
            at[i] = -1;
            if (columnOf[row] >= letters)
                continue;
            const QChar c = m_letters[qsizetype(columnOf[row])];
            for (const auto &[letter, where] : m_choices[i]) {
                if (letter == c)
                    at[i] = where;
            }
        }
    }

    // For each state of the window in turn, the controls it shows dealt
    // again, the others keeping their keys, until no key moves: controls
    // that never show together may so answer one key. No step costs more
    // than the one before.
    void refine(std::vector<qsizetype> &at, const std::vector<std::vector<size_t>> &states) const
    {
        for (int round = 0; round < kRounds && states.size() > 1; ++round) {
            bool moved = false;
            for (const std::vector<size_t> &shown : states) {
                std::vector<size_t> rows;
                for (const size_t i : m_dealt) {
                    if (std::binary_search(shown.begin(), shown.end(), i))
                        rows.push_back(i);
                }
                const auto keysBeside = [&](size_t i) {
                    QString keys;
                    for (const size_t j : m_dealt) {
                        if (at[j] >= 0 && !std::binary_search(shown.begin(), shown.end(), j)
                            && CKeyDealing::ShowTogether(m_controls[i].shownIn,
                                                         m_controls[j].shownIn))
                            keys += m_plains[j][at[j]].toLower();
                    }
                    return keys;
                };
                const std::vector<qsizetype> before = at;
                deal(at, rows, keysBeside, 1);
                moved = moved || at != before;
            }
            if (!moved)
                break;
        }
    }

    const std::vector<CKeyDealing::Control> &m_controls;
    const QString m_letters;
    QString m_blocked;
    QString m_initials; // the first letters of the entries' labels
    std::vector<QString> m_initialsBeside;
    std::vector<QString> m_heldBeside; // the held keys shown with each control
    std::vector<QString> m_plains;
    std::vector<std::vector<std::pair<QChar, qsizetype>>> m_choices;
    std::vector<QChar> m_pack, m_initial;
    std::vector<Tier> m_tier;
    std::vector<qsizetype> m_fixed;                // OK's, Cancel's and the held keys
    std::vector<size_t> m_dealt;                   // the controls dealt a key of their own
    std::vector<std::vector<long long>> m_weights; // by control and rank (weight)
    std::vector<long long> m_withoutKey;
};

// Whether `control` is dealt its key with the entries in a window of a
// kind (KeyDealing.h): an entry, OK, Cancel or a limit mode.
bool dealtWithEntries(const CKeyDealing::Control &control)
{
    return control.entry || control.tier == Tier::Fixed || control.relays;
}

} // namespace keydealing

std::vector<qsizetype> CKeyDealing::DealEntries(const std::vector<Control> &controls,
                                                const QString &taken)
{
    using namespace keydealing;
    // Among the controls dealt with them, with nothing kept from the others:
    // what those are never moves an entry's key.
    std::vector<Control> first;
    std::vector<size_t> from;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (dealtWithEntries(controls[i])) {
            first.push_back(controls[i]);
            from.push_back(i);
        }
    }
    const std::vector<qsizetype> firstAt = Dealing(first, taken).Deal();
    std::vector<qsizetype> at(controls.size(), -1);
    for (size_t k = 0; k < first.size(); ++k) {
        if (first[k].entry)
            at[from[k]] = firstAt[k];
    }
    return at;
}

std::vector<qsizetype> CKeyDealing::Deal(const std::vector<Control> &controls,
                                         const QString &taken,
                                         bool entriesFirst)
{
    using namespace keydealing;
    if (!entriesFirst)
        return Dealing(controls, taken).Deal();
    // The entries first, then the others around the keys they hold.
    std::vector<qsizetype> held = DealEntries(controls, taken);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].entry)
            held[i] = kDealt;
    }
    return Dealing(controls, taken, held).Deal();
}

bool CKeyDealing::ShowTogether(const States &a, const States &b)
{
    for (const auto &[choice, bits] : a) {
        const auto other = b.find(choice);
        if (other != b.end() && !(bits & other->second))
            return false;
    }
    return true;
}

qsizetype CKeyDealing::PackKeyAt(const QString &text)
{
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] != QLatin1Char('&'))
                return shown;
            ++i;
        }
        ++shown;
    }
    return -1;
}
