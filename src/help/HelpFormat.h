#pragma once

#include <string>
#include <string_view>

struct TesterRange;

// Texts of the help pages: quantities as an engineer reads them ("1 mV",
// "3 MHz") and HTML escaping. Units and texts are UTF-8.
namespace helpformat {

// `value` in `unit` with an SI prefix ("20 µA", "10 kOhm"); plain for a
// unit that takes no prefix (dB, degrees, %) and for no unit at all.
std::string Quantity(double value, std::string_view unit);
// The bounds of a tester-range pair: "1 mV … 5 V".
std::string Range(const TesterRange &range, std::string_view unit);
// `text` with &, <, > and " written as entities.
std::string Escape(std::string_view text);
// A label of a window as a sentence names it: without its access-key
// ampersand and without a trailing colon.
std::string LabelText(std::string_view label);

} // namespace helpformat
