#include "SpeedRadios.h"

#include "StringIds.h"

void CSpeedRadios::AppendRows(std::vector<ControlSpec> &table, int group, int row)
{
    using K = ControlKind;
    table.push_back({kLabel, K::Label, IDS_DLG_SPEED, group, row, 0});
    table.push_back({1031, K::Radio, IDS_DLG_SPEED_SHORT, group, row, 2, 3, 0});
    table.push_back({1032, K::Radio, IDS_DLG_SPEED_MEDIUM, group, row, 3, 0, 1});
    table.push_back({1035, K::Radio, IDS_DLG_SPEED_LONG, group, row, 4, 0, 2});
}

int CSpeedRadios::Index(char letter)
{
    return letter == 'S' ? 0 : letter == 'L' ? 2 : 1;
}

char CSpeedRadios::Letter(int index)
{
    static constexpr char kLetters[] = {'S', 'M', 'L'};
    return index >= 0 && index <= 2 ? kLetters[index] : 'M';
}
