#pragma once

// The integration letter of the measuring steps: 'S' short, 'M' medium,
// 'L' long.
namespace integration {

// True for the letters a reader accepts.
bool IsValid(char letter);
// The listing string of the letter; any letter but 'S' and 'L' lists as medium.
int TextId(char letter);

} // namespace integration
