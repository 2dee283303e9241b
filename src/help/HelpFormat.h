#pragma once

#include <string>
#include <string_view>

struct WindowQuantity;

// Texts of the help pages: numbers and quantities as the windows show them
// and HTML escaping. Units and texts are UTF-8.
namespace helpformat {

// `value` rounded to five significant digits, as HTML: plain from 0.0001
// to below ten million ("137.25", "0.02", "5000000"), beyond that as a
// power of ten ("10<sup>15</sup>", "-2.5·10<sup>-9</sup>").
std::string Number(double value);
// A number with its unit after a blank ("100 V"), or alone.
std::string Quantity(const WindowQuantity &quantity);
// Two bounds: "1 mV … 5 V".
std::string Range(const WindowQuantity &low, const WindowQuantity &high);
// `text` with &, <, > and " written as entities.
std::string Escape(std::string_view text);
// The access key a pack text marks ('&' before it), in upper case; 0 for a
// text without one or with one that no key types (a letter outside ASCII).
char AccessKey(std::string_view text);
// A label of a window as a sentence names it: without its access-key
// ampersand and without a trailing colon.
std::string LabelText(std::string_view label);
// Italian: a number (HTML; the first number of its text counts) after
// `preposition` ("di", "a", "da", "in", "su", merged with the article;
// another one stands before it; "" for the article alone) and the
// definite article the number takes as it is read aloud: "del 5 %",
// "dell'8 %", "dell'1.5 %", "dello 0 %", "tra il 99.99 %". Empty when the
// text holds no number.
std::string ItalianArticled(std::string_view preposition, std::string_view number);

} // namespace helpformat
