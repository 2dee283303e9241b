#pragma once

#include "TerminalChecks.h"
#include "TesselCommonDialog.h"

#include <span>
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

    // A terminal pair as a row of the dialog's entries: the step's names
    // of its first and second terminal into pair `index` (each counts as
    // chosen when it is not empty), and back.
    template<class Step>
    static CFieldBinder::Field PairField(int index,
                                         std::string Step::*first,
                                         std::string Step::*second)
    {
        CFieldBinder::Field field;
        field.kind = CFieldBinder::Kind::Terminals;
        const auto slot = size_t(index);
        field.load = [=](CTesselCommonDialog &d, CTestObject &s) {
            auto &dialog = static_cast<CCmTrDialog &>(d);
            const Step &step = dynamic_cast<const Step &>(s);
            dialog.m_strPairFirst[slot] = step.*first;
            dialog.m_strPairSecond[slot] = step.*second;
            dialog.m_bPairFirstValid[slot] = !(step.*first).empty();
            dialog.m_bPairSecondValid[slot] = !(step.*second).empty();
        };
        field.store = [=](const CTesselCommonDialog &d, CTestObject &s) {
            const auto &dialog = static_cast<const CCmTrDialog &>(d);
            Step &step = dynamic_cast<Step &>(s);
            step.*first = dialog.m_strPairFirst[slot];
            step.*second = dialog.m_strPairSecond[slot];
        };
        return field;
    }
    // A selected terminal list as a row: the step's names into list
    // `index`, and back.
    template<class Step>
    static CFieldBinder::Field ListField(int index, CStringArray Step::*names)
    {
        CFieldBinder::Field field;
        field.kind = CFieldBinder::Kind::Terminals;
        const auto slot = size_t(index);
        field.load = [=](CTesselCommonDialog &d, CTestObject &s) {
            static_cast<CCmTrDialog &>(d).m_selectedLists[slot]
                = dynamic_cast<const Step &>(s).*names;
        };
        field.store = [=](const CTesselCommonDialog &d, CTestObject &s) {
            dynamic_cast<Step &>(s).*names
                = static_cast<const CCmTrDialog &>(d).m_selectedLists[slot];
        };
        return field;
    }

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
    // on, 0 stay in the dialog (after the message).
    using S = CTerminalChecks::S;
    using L = CTerminalChecks::L;
    int CheckTerminalPair(S a, S b) { return Present(Checks().TerminalPair(a, b)); }
    int CheckSURGTerminals(S a, S b) { return Present(Checks().SURGTerminals(a, b)); }
    int CheckTwoPairsCommon(S a, S b, S c, S d)
    {
        return Present(Checks().TwoPairsCommon(a, b, c, d));
    }
    int CheckLBALTerminals(S a, S b, S c, S d, S e)
    {
        return Present(Checks().LBALTerminals(a, b, c, d, e));
    }
    int CheckTHDNTerminals(S a, S b, S c, S d)
    {
        return Present(Checks().THDNTerminals(a, b, c, d));
    }
    int CheckGBALTerminals(S a1, S a2, S b1, S b2, S a3, S b3, S a4, S b4, S a5, S b5)
    {
        return Present(Checks().GBALTerminals(a1, a2, b1, b2, a3, b3, a4, b4, a5, b5));
    }
    int CheckLLTerminals(S a, S b, S c, S d, L list)
    {
        return Present(Checks().LLTerminals(a, b, c, d, list));
    }
    int CheckLLUTerminals(S a, S b, S c, S d, bool secondPair)
    {
        return Present(Checks().LLUTerminals(a, b, c, d, secondPair));
    }
    int CheckThreePairs(S a, S b, S c, S d, S e, S f)
    {
        return Present(Checks().ThreePairs(a, b, c, d, e, f));
    }
    int CheckVOCTerminals(S a, S b, S c, S d) { return Present(Checks().VOCTerminals(a, b, c, d)); }
    int CheckTwoPairs(S a, S b, S c, S d) { return Present(Checks().TwoPairs(a, b, c, d)); }
    int CheckTRLTerminals(S a, S b, S c, S d) { return Present(Checks().TRLTerminals(a, b, c, d)); }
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

protected:
    // The terminal combos say what they choose.
    QString controlHelp(int id, const QWidget *control) const override;
    void prepareOpen() override;
    void finishOpen() override;
    bool isInputComplete() const override;

private:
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
