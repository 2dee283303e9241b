#include "GBALDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"

namespace gbaldialog {
using namespace signalrows;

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
    : CSignalStepDialog(
        gbaldialog::kType, Template(), gbaldialog::kPairIds, signalrows::kDecibelShowIds, parent)
{}

void CGBALDialog::loadTerminals()
{
    using namespace gbaldialog;
    const CGBALTestObject &s = step();
    // An empty list leaves its combo unchosen, so OK waits for a choice;
    // entries past the second are not offered.
    auto entry = [](const CStringArray &list, size_t i) {
        return i < list.size() ? list[i] : std::string();
    };
    m_strPairFirst[kHead1] = entry(s.m_Group1.m_arTerminals, 0);
    m_strPairFirst[kSecond] = entry(s.m_Group1.m_arTerminals, 1);
    m_strPairFirst[kHead2] = entry(s.m_Group2.m_arTerminals, 0);
    m_strPairSecond[kSecond] = entry(s.m_Group2.m_arTerminals, 1);
    m_strPairSecond[kHead1] = s.m_Group1.m_strA;
    m_strPairFirst[kSingles1] = s.m_Group1.m_strB;
    m_strPairSecond[kSingles1] = s.m_Group1.m_strC;
    m_strPairSecond[kHead2] = s.m_Group2.m_strA;
    m_strPairFirst[kSingles2] = s.m_Group2.m_strB;
    m_strPairSecond[kSingles2] = s.m_Group2.m_strC;
    m_extra[0] = s.m_fDbSetting;
}

std::string CGBALDialog::chosen(int slot, bool second) const
{
    const bool valid = second ? m_bPairSecondValid[slot] : m_bPairFirstValid[slot];
    if (!valid)
        return {};
    return second ? m_strPairSecond[size_t(slot)] : m_strPairFirst[size_t(slot)];
}

void CGBALDialog::storeTerminals()
{
    using namespace gbaldialog;
    CGBALTestObject &s = step();
    s.m_Group1.m_arTerminals = {chosen(kHead1, false)};
    if (const std::string second = chosen(kSecond, false); !second.empty())
        s.m_Group1.m_arTerminals.push_back(second);
    s.m_Group2.m_arTerminals = {chosen(kHead2, false)};
    if (const std::string second = chosen(kSecond, true); !second.empty())
        s.m_Group2.m_arTerminals.push_back(second);
    s.m_Group1.m_strA = chosen(kHead1, true);
    s.m_Group1.m_strB = chosen(kSingles1, false);
    s.m_Group1.m_strC = chosen(kSingles1, true);
    s.m_Group2.m_strA = chosen(kHead2, true);
    s.m_Group2.m_strB = chosen(kSingles2, false);
    s.m_Group2.m_strC = chosen(kSingles2, true);
    s.m_fDbSetting = m_extra[0];
}

bool CGBALDialog::checkTerminals(bool)
{
    using namespace gbaldialog;
    return CheckGBALTerminals(chosen(kHead1, false),
                              chosen(kHead2, false),
                              chosen(kHead1, true),
                              chosen(kHead2, true),
                              chosen(kSingles1, false),
                              chosen(kSingles1, true),
                              chosen(kSingles2, false),
                              chosen(kSingles2, true),
                              chosen(kSecond, false),
                              chosen(kSecond, true))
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

std::string CGBALDialog::trialLine(const TrialTexts &trial)
{
    // A group's text: its list head's pin, and the second entry's after a blank.
    auto group = [this](int head, bool second) {
        std::string text = std::to_string(head);
        if (chosen(gbaldialog::kSecond, second).empty())
            return text;
        const int pin
            = GetTerminalNumber(second ? CGBALDialog::kGroup2Second : CGBALDialog::kGroup1Second);
        return pin == 0 ? std::string() : text + " " + std::to_string(pin);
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
