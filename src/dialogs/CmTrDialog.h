#pragma once

#include "TerminalChecks.h"
#include "TesselCommonDialog.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

class QComboBox;
class QListWidget;

// The dialogs with terminals: up to six terminal pairs (two combo boxes
// each) and up to four terminal lists (an available and a selected list box
// with add and remove buttons and double-click). A name a pair uses is never
// offered in a list, a name in one list is not available to another, and
// lists keep the schematic's order. The validators of CTerminalChecks are
// shown from here, with their focus and list selections.
class CCmTrDialog : public CTesselCommonDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxPairs = 6;
    static constexpr int kMaxLists = 4;
    // The terminal pair most dialogs have: high and low.
    static constexpr int kHighCombo = 1023;
    static constexpr int kLowCombo = CTerminalChecks::kLowCombo;
    // The two pairs of the dialogs that measure between windings.
    static constexpr int kFirstPairHigh = CTerminalChecks::kFirstPairHigh;
    static constexpr int kFirstPairLow = CTerminalChecks::kFirstPairLow;
    static constexpr int kSecondPairHigh = CTerminalChecks::kSecondPairHigh;
    static constexpr int kSecondPairLow = CTerminalChecks::kSecondPairLow;

    // One terminal pair: the combo of its first and of its second terminal.
    // An optional pair may stay without a choice (OK does not wait for it);
    // `withNone` puts "(none)" first in both combos.
    struct PairIds
    {
        int first;
        int second;
        bool optional = false;
        bool withNone = false;
    };
    // One terminal list: its list boxes and buttons (0 for none).
    struct ListIds
    {
        int available;
        int selected;
        int addButton = 0;
        int removeButton = 0;
        bool optional = false;
    };

    CCmTrDialog(DialogTemplate table,
                int titleId,
                std::span<const PairIds> pairs,
                std::span<const ListIds> lists,
                QWidget *parent = nullptr);

    using TerminalName = CFieldBinder::TerminalName;
    // A terminal pair as a row of the dialog's entries, declared once: the
    // step's names of its first and second terminal (`first`, `second`)
    // into pair `index` of the dialog - each counts as chosen when it is
    // not empty - and on OK back into the step: the name chosen in each
    // combo, none where a combo has no choice or is switched off (LLU's
    // second pair). A name left out (LBAL's fifth terminal has no second)
    // ties its combo to nothing in the step.
    CFieldBinder::Field PairField(int index, TerminalName first, TerminalName second) const;
    // The pairs 0, 1, ... of the names of `names` in pair order (first,
    // second, first, ...), one row a pair.
    template<class Step, std::size_t N>
    std::vector<CFieldBinder::Field> PairFields(std::array<std::string, N> Step::*names) const
    {
        std::vector<CFieldBinder::Field> rows;
        for (std::size_t i = 0; i + 1 < N; i += 2)
            rows.push_back(PairField(int(i / 2), {names, i}, {names, i + 1}));
        return rows;
    }
    // A selected terminal list as a row: the step's names into list
    // `index`, and back.
    template<class Step>
    CFieldBinder::Field ListField(int index, CStringArray Step::*names) const
    {
        return listField(index, [names](CTestObject &step) -> CStringArray & {
            return CFieldBinder::StepOf<Step>(step).*names;
        });
    }
    // The name chosen in the first (or `second`) combo of pair `pair`;
    // empty when the combo has no choice or is switched off.
    std::string Chosen(int pair, bool second) const;

    // Fills the pair combos and list boxes; for an existing step selects
    // the loaded names (m_strPairFirst/Second, m_selectedLists).
    void InitTerminalControls(const std::string &keyword);
    void OnPairChange(int pair, bool second);
    void OnAddToList(int list);
    void OnRemoveFromList(int list);
    void OnAvailableDblClk(int list);
    void OnSelectedDblClk(int list);
    void RebuildAvailable();
    // -1 when p comes first in the schematic, 1 when q does, 0 when neither occurs.
    int CompareSchematicOrder(const std::string &p, const std::string &q) const;
    // The first position from `start` whose entry `name` precedes; -1 (append) when none.
    int FindInsertPosition(int start, const std::string &name, const CStringArray &array) const;
    // Selects in the list box every entry of A joined to an entry of B;
    // true when it selected any.
    bool FindJoinedTerminals(const CStringArray &a, const CStringArray &b, int listBoxId);

    // The validators (CTerminalChecks) over the document's schematic: 1 go
    // on, 0 stay in the dialog (after the message). Each takes the names
    // of the dialog's pairs in pair order - the first and second of pair 0,
    // then of pair 1, ... as many as its rule reads - and what else it is
    // given.
    using S = CTerminalChecks::S;
    using L = CTerminalChecks::L;
    int CheckTerminalPair() { return checkPairs(&CTerminalChecks::TerminalPair); }
    int CheckSURGTerminals() { return checkPairs(&CTerminalChecks::SURGTerminals); }
    int CheckTwoPairsCommon() { return checkPairs(&CTerminalChecks::TwoPairsCommon); }
    int CheckLBALTerminals() { return checkPairs(&CTerminalChecks::LBALTerminals); }
    int CheckTHDNTerminals() { return checkPairs(&CTerminalChecks::THDNTerminals); }
    int CheckLLTerminals(L list) { return checkPairs(&CTerminalChecks::LLTerminals, list); }
    int CheckLLUTerminals(bool secondPair)
    {
        return checkPairs(&CTerminalChecks::LLUTerminals, secondPair);
    }
    int CheckThreePairs() { return checkPairs(&CTerminalChecks::ThreePairs); }
    int CheckVOCTerminals() { return checkPairs(&CTerminalChecks::VOCTerminals); }
    int CheckTwoPairs() { return checkPairs(&CTerminalChecks::TwoPairs); }
    int CheckTRLTerminals() { return checkPairs(&CTerminalChecks::TRLTerminals); }
    // GBAL's groups in its own order: the names given, and the names past
    // the second of each list that the step keeps.
    int CheckGBALTerminals(
        S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5, L kept1 = {}, L kept2 = {})
    {
        return Present(
            Checks().GBALTerminals(a1, a2, b1, b2, a3, b3, a4, b4, a5, b5, kept1, kept2));
    }
    int CheckHighLowJoinedMeasure(L high, L low)
    {
        return Present(Checks().HighLowJoinedMeasure(high, low));
    }
    int CheckHighLowLists(L high, L low) { return Present(Checks().HighLowLists(high, low)); }
    // C2 (CTerminalChecks::C2Terminals): also selects the joined entries
    // in the list boxes.
    int CheckC2Terminals(L a, L b, L c, L d);
    // Shows a verdict: 1 go on, 0 stay.
    int Present(const CTerminalChecks::Verdict &verdict);
    // The validators over the document's schematic.
    CTerminalChecks Checks() const;

    // Every terminal name of the schematic, in its order.
    CStringArray m_terminalNames;
    int m_nPairFirstId[kMaxPairs];
    int m_nPairSecondId[kMaxPairs];
    bool m_bPairFirstValid[kMaxPairs] = {};
    bool m_bPairSecondValid[kMaxPairs] = {};
    CStringArray m_strPairFirst;
    CStringArray m_strPairSecond;
    int m_nAvailListId[kMaxLists];
    int m_nSelListId[kMaxLists];
    CStringArray m_strAvailable;
    std::vector<CStringArray> m_selectedLists;
    bool m_bListValid[kMaxLists] = {};

    std::vector<int> RequiredIds() const override;

    int PairCount() const { return int(m_pairs.size()); }
    int ListCount() const { return int(m_lists.size()); }
    // The pairs and lists as the dialog declares them.
    std::span<const PairIds> Pairs() const { return m_pairs; }
    std::span<const ListIds> Lists() const { return m_lists; }

protected:
    // OK's last check where the step's line carries terminal lists
    // (carriesLists): the line of what OK would store, tried on a scratch
    // copy of the step, must come back from a program file as written. The
    // reader takes a list up to a fixed length and a line up to a fixed
    // length, so a list the line cannot carry is refused (message, focus on
    // the longest list) rather than stored into a program that then cannot
    // be saved.
    bool checkStoredLine() override;
    // Whether the step's line carries terminal lists: the dialog's lists.
    virtual bool carriesLists() const { return !m_lists.empty(); }
    // What OK would store, into `scratch`, a copy of the step.
    virtual void storeCandidate(CTestObject &scratch) { StoreInto(scratch); }
    // The control the refusal of `candidate` focuses: the selected box of
    // the longest list; -1 for none.
    virtual int longestListControl(const CTestObject &candidate) const;

    // The terminal combos say what they choose.
    QString controlHelp(int id, const QWidget *control) const override;
    void prepareOpen() override;
    void finishOpen() override;
    bool isInputComplete() const override;

private:
    // The `i`-th name of the pairs in pair order.
    const std::string &pairName(std::size_t i) const
    {
        return (i % 2 ? m_strPairSecond : m_strPairFirst).at(i / 2);
    }
    // `rule` over the first names of the pairs in pair order, as many as
    // it takes before `more`; its verdict shown.
    template<class... Args, class... More>
    int checkPairs(CTerminalChecks::Verdict (CTerminalChecks::*rule)(Args...) const,
                   const More &...more)
    {
        return checkNames(
            rule, std::make_index_sequence<sizeof...(Args) - sizeof...(More)>(), more...);
    }
    template<class Rule, std::size_t... I, class... More>
    int checkNames(Rule rule, std::index_sequence<I...>, const More &...more)
    {
        const CTerminalChecks checks = Checks();
        return Present((checks.*rule)(pairName(I)..., more...));
    }
    CFieldBinder::Field listField(int index,
                                  std::function<CStringArray &(CTestObject &)> names) const;
    void fillPairCombos();
    void selectSavedPairs();
    void refillLists();
    void fill(QListWidget *box, const CStringArray &names);
    // Moves the selected items (or the caret item) of one box to another,
    // keeping the destination in schematic order.
    void moveSelectedItems(QListWidget *from,
                           QListWidget *to,
                           CStringArray &fromArray,
                           CStringArray &toArray);
    // `name` into the box and its array at `position` (-1: appended).
    void insertName(QListWidget *to, CStringArray &toArray, int position, const std::string &name);
    void moveCaretItem(QListWidget *from,
                       QListWidget *to,
                       CStringArray &fromArray,
                       CStringArray &toArray);
    // Moves names of list `list` to its selected box or back to the
    // available box: the selected items, or the caret item (double-click).
    void moveNames(int list, bool toSelected, bool caretOnly);
    void afterListMove(int list);
    void selectAlone(int listBoxId, int item);
    QString noneText() const;

    std::vector<PairIds> m_pairs;
    std::vector<ListIds> m_lists;
    bool m_bFilling = false;
};
