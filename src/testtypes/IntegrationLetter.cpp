/*
 * Maps an integration letter to its validity and its listing string, treating any unknown letter
 * as medium.
 */
#include "IntegrationLetter.h"

namespace integration {

bool IsValid(char letter)
{
    return letter == 'S' || letter == 'M' || letter == 'L';
}

int TextId(char letter)
{
    switch (letter) {
    case 'S':
        return 61249;
    case 'L':
        return 61251;
    default:
        return 61250;
    }
}

} // namespace integration
