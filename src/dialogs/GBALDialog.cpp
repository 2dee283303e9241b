#include "GBALDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"
#include "TestLine.h"

#include <cstddef>

namespace gbaldialog {
using namespace signaltemplaterows;

constexpr int kFirstPair
    = CKeywordTable::Row("GBAL").firstPair; // level, frequency, limits, deviations, dB setting

constexpr SignalLimitDialogType kType = [] {
    SignalLimitDialogType type
        = DecibelType("GBAL", IDS_GBAL_TITLE, kFirstPair, kFirstPair + 2, -1);
    type.extras[0] = {.editId = CGBALDialog::kValueEdit1,
                      .pair = kFirstPair + 4,
                      .message = IDS_SIGNAL_DB_SETTING_RANGE,
                      .allowNegative = true,
                      .validWhenNew = true};
    type.extraCount = 1;
    return type;
}();

// Slots: 1 group-1 list head and 1a, 2 group-2 list head and 2a, 3 1b and
// 1c, 4 2b and 2c, 5 the optional second list entries of groups 1 and 2.
enum Slot { kHead1, kHead2, kSingles1, kSingles2, kSecond };
constexpr std::array<int, 10> kCombos = {CGBALDialog::kGroup1List,
                                         CGBALDialog::kGroup1A,
                                         CGBALDialog::kGroup2List,
                                         CGBALDialog::kGroup2A,
                                         CGBALDialog::kGroup1B,
                                         CGBALDialog::kGroup1C,
                                         CGBALDialog::kGroup2B,
                                         CGBALDialog::kGroup2C,
                                         CGBALDialog::kGroup1Second,
                                         CGBALDialog::kGroup2Second};
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows = signalRows(false);
    extraRow(rows, 1, CGBALDialog::kValueEdit1, IDS_SIGNAL_DB_SETTING, IDS_SIGNAL_UNIT_DB, 3);
    limitRows(rows, kDecibelStatics, IDS_SIGNAL_UNIT_DB, true, false);
    terminalRows(rows,
                 kCombos,
                 {IDS_SIGNAL_GROUP1_FIRST,
                  IDS_SIGNAL_GROUP1_A,
                  IDS_SIGNAL_GROUP2_FIRST,
                  IDS_SIGNAL_GROUP2_A,
                  IDS_SIGNAL_GROUP1_B,
                  IDS_SIGNAL_GROUP1_C,
                  IDS_SIGNAL_GROUP2_B,
                  IDS_SIGNAL_GROUP2_C,
                  IDS_SIGNAL_GROUP1_SECOND,
                  IDS_SIGNAL_GROUP2_SECOND});
    return rows.take();
}

using G = CGBALTestObject;
using Name = CFieldBinder::TerminalName;

// A member of a group.
Name member(G::Group G::*group, std::string G::Group::*name)
{
    return Name::Reach<G>([group, name](G &step) -> std::string & { return step.*group.*name; });
}

// An entry of a group's list as the window shows it: the head (`index` 0)
// or the second entry (1). The window shows two names of a list that
// programs may hold longer; storing puts the name chosen in the place of
// the one shown and keeps the names past the second, so that an OK that
// changed nothing stores the list as it was loaded. A second entry without
// a choice ("(none)") takes the name shown there out of the list. An empty
// list leaves its combo unchosen, so OK waits for a choice.
Name listEntry(G::Group G::*group, std::size_t index)
{
    return {[group, index](CTestObject &step) {
                const CStringArray &list = (CFieldBinder::StepOf<G>(step).*group).m_arTerminals;
                return index < list.size() ? list[index] : std::string();
            },
            [group, index](CTestObject &step, const std::string &name) {
                // The rows store the heads first, then the second entries.
                CStringArray &list = (CFieldBinder::StepOf<G>(step).*group).m_arTerminals;
                if (index < list.size()) {
                    if (name.empty() && index > 0)
                        list.erase(list.begin() + std::ptrdiff_t(index));
                    else
                        list[index] = name;
                } else if (!name.empty() || index == 0) {
                    list.push_back(name);
                }
            }};
}

// The names of a group's list past the two the window shows, which the
// step keeps as they are (listEntry).
CStringArray keptPastShown(const G::Group &group)
{
    const CStringArray &list = group.m_arTerminals;
    return list.size() > 2 ? CStringArray(list.begin() + 2, list.end()) : CStringArray();
}

constexpr CCmTrDialog::PairIds kPairIds[] = {
    {CGBALDialog::kGroup1List, CGBALDialog::kGroup1A},
    {CGBALDialog::kGroup2List, CGBALDialog::kGroup2A},
    {CGBALDialog::kGroup1B, CGBALDialog::kGroup1C},
    {CGBALDialog::kGroup2B, CGBALDialog::kGroup2C},
    {.first = CGBALDialog::kGroup1Second,
     .second = CGBALDialog::kGroup2Second,
     .optional = true,
     .withNone = true},
};
} // namespace gbaldialog

DialogTemplate CGBALDialog::Template()
{
    static const std::vector<ControlSpec> table = gbaldialog::buildTemplate();
    return table;
}

CGBALDialog::CGBALDialog(QWidget *parent)
    : CSignalStepDialog(gbaldialog::kType,
                        Template(),
                        gbaldialog::kPairIds,
                        signaltemplaterows::kDecibelControls,
                        {&CGBALTestObject::m_fDbSetting},
                        parent)
{
    using namespace gbaldialog;
    m_fields.Add(
        {PairField(kHead1, listEntry(&G::m_Group1, 0), member(&G::m_Group1, &G::Group::m_strA)),
         PairField(kHead2, listEntry(&G::m_Group2, 0), member(&G::m_Group2, &G::Group::m_strA)),
         PairField(kSingles1,
                   member(&G::m_Group1, &G::Group::m_strB),
                   member(&G::m_Group1, &G::Group::m_strC)),
         PairField(kSingles2,
                   member(&G::m_Group2, &G::Group::m_strB),
                   member(&G::m_Group2, &G::Group::m_strC)),
         PairField(kSecond, listEntry(&G::m_Group1, 1), listEntry(&G::m_Group2, 1))});
}

bool CGBALDialog::checkTerminals(bool)
{
    using namespace gbaldialog;
    // A name chosen in the window is held against the names the step keeps
    // past the second of each list too.
    return CheckGBALTerminals(Chosen(kHead1, false),
                              Chosen(kHead2, false),
                              Chosen(kHead1, true),
                              Chosen(kHead2, true),
                              Chosen(kSingles1, false),
                              Chosen(kSingles1, true),
                              Chosen(kSingles2, false),
                              Chosen(kSingles2, true),
                              Chosen(kSecond, false),
                              Chosen(kSecond, true),
                              keptPastShown(step().m_Group1),
                              keptPastShown(step().m_Group2))
           != 0;
}

std::vector<int> CGBALDialog::trialCombos() const
{
    return {CGBALDialog::kGroup1List,
            CGBALDialog::kGroup1A,
            CGBALDialog::kGroup1B,
            CGBALDialog::kGroup1C,
            CGBALDialog::kGroup2List,
            CGBALDialog::kGroup2A,
            CGBALDialog::kGroup2B,
            CGBALDialog::kGroup2C};
}

bool CGBALDialog::carriesLists() const
{
    return true;
}

int CGBALDialog::longestListControl(const CTestObject &candidate) const
{
    const auto &gbal = static_cast<const CGBALTestObject &>(candidate);
    return TerminalField(gbal.m_Group1.m_arTerminals).size()
                   >= TerminalField(gbal.m_Group2.m_arTerminals).size()
               ? kGroup1List
               : kGroup2List;
}

std::string CGBALDialog::trialLine(const TrialTexts &trial)
{
    // A group's text: its list head's pin, the second entry's after a blank,
    // then those of the names past the second that the step keeps.
    auto group = [this](int head, bool second) {
        std::string text = std::to_string(head);
        if (!Chosen(gbaldialog::kSecond, second).empty()) {
            const int pin = GetTerminalNumber(second ? CGBALDialog::kGroup2Second
                                                     : CGBALDialog::kGroup1Second);
            if (pin == 0)
                return std::string();
            text += " " + std::to_string(pin);
        }
        const CStringArray kept
            = gbaldialog::keptPastShown(second ? step().m_Group2 : step().m_Group1);
        if (!kept.empty()) {
            const std::string pins = GetArrayTerminalNumbers(kept);
            if (pins.empty())
                return std::string();
            text += " " + pins;
        }
        return text;
    };
    const std::string group1 = group(trial.pins[0], false);
    if (group1.empty())
        return {};
    const std::string group2 = group(trial.pins[4], true);
    if (group2.empty())
        return {};
    return clocale::format("GBAL,%s,%s,%c,%s,%d,%d,%d,%s,%d,%d,%d,%s",
                           trial.level.c_str(),
                           trial.frequency.c_str(),
                           GetSpeedChar(),
                           group1.c_str(),
                           trial.pins[1],
                           trial.pins[2],
                           trial.pins[3],
                           group2.c_str(),
                           trial.pins[5],
                           trial.pins[6],
                           trial.pins[7],
                           trial.extras[0].c_str());
}
