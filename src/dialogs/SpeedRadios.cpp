#include "SpeedRadios.h"

#include "TemplateRows.h"

void CSpeedRadios::AppendRows(std::vector<ControlSpec> &table, int group, int row)
{
    table = TemplateRows(std::move(table)).speed(group, row, kLabel).take();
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
