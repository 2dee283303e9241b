/*
 * Maps speed letters to radio indexes and back, taking medium for unknown input.
 */
#include "SpeedRadios.h"

int CSpeedRadios::Index(char letter)
{
    return letter == 'S' ? 0 : letter == 'L' ? 2 : 1;
}

char CSpeedRadios::Letter(int index)
{
    static constexpr char kLetters[] = {'S', 'M', 'L'};
    return index >= 0 && index <= 2 ? kLetters[index] : 'M';
}
