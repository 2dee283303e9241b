/*
 * Checks part names against kCharacters and kMaxLength: valid names hold 1 to kMaxLength
 * characters, each found in kCharacters as it stands, or once upper-cased for typed names.
 */
#include "PartName.h"

#include <algorithm>
#include <cctype>

bool CPartName::IsCharacter(char c)
{
    return kCharacters.find(c) != std::string_view::npos;
}

bool CPartName::IsTypedCharacter(char c)
{
    return IsCharacter(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

bool CPartName::IsValid(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxLength
           && std::all_of(name.begin(), name.end(), IsCharacter);
}

bool CPartName::IsValidTyped(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxLength
           && std::all_of(name.begin(), name.end(), IsTypedCharacter);
}
