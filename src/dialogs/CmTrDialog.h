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
    static constexpr int kLowCombo = 1024;
    // The two pairs of the dialogs that measure between windings.
    static constexpr int kFirstPairHigh = 1206;
    static constexpr int kFirstPairLow = 1207;
    static constexpr int kSecondPairHigh = 1070;
    static constexpr int kSecondPairLow = 1074;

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

    // The validators: 1 go on, 0 stay in the dialog (after the message).
    int CheckTerminalPair(const std::string &a, const std::string &b);
    int CheckSURGTerminals(const std::string &a, const std::string &b);
    int CheckTwoPairsCommon(const std::string &a,
                            const std::string &b,
                            const std::string &c,
                            const std::string &d);
    int CheckLBALTerminals(const std::string &a,
                           const std::string &b,
                           const std::string &c,
                           const std::string &d,
                           const std::string &e);
    int CheckTHDNTerminals(const std::string &a,
                           const std::string &b,
                           const std::string &c,
                           const std::string &d);
    int CheckGBALTerminals(const std::string &a1,
                           const std::string &a2,
                           const std::string &b1,
                           const std::string &b2,
                           const std::string &a3,
                           const std::string &b3,
                           const std::string &a4,
                           const std::string &b4,
                           const std::string &a5,
                           const std::string &b5);
    int CheckLLTerminals(const std::string &a,
                         const std::string &b,
                         const std::string &c,
                         const std::string &d,
                         const CStringArray &list);
    int CheckLLUTerminals(const std::string &a,
                          const std::string &b,
                          const std::string &c,
                          const std::string &d,
                          bool secondPair);
    int CheckThreePairs(const std::string &a,
                        const std::string &b,
                        const std::string &c,
                        const std::string &d,
                        const std::string &e,
                        const std::string &f);
    int CheckVOCTerminals(const std::string &a,
                          const std::string &b,
                          const std::string &c,
                          const std::string &d);
    int CheckTwoPairs(const std::string &a,
                      const std::string &b,
                      const std::string &c,
                      const std::string &d);
    int CheckTRLTerminals(const std::string &a,
                          const std::string &b,
                          const std::string &c,
                          const std::string &d);
    int CheckHighLowJoinedMeasure(const CStringArray &high, const CStringArray &low);
    int CheckHighLowLists(const CStringArray &high, const CStringArray &low);
    int CheckC2Terminals(const CStringArray &a,
                         const CStringArray &b,
                         const CStringArray &c,
                         const CStringArray &d);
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
