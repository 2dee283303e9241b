#pragma once

#include <string>

// Numbers in program files, listings, settings and on the serial line are
// always written and read in the C locale. Qt sets the user's locale at
// start-up, and a German desktop would otherwise write "1,5000k".
namespace clocale {

// printf into a std::string, with the C locale's decimal point.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// The text of printf's "%.<decimals>f", without a locale switch (listings
// print thousands of these).
std::string fixed(double value, int decimals);

// strtod / atof with the C locale's decimal point. `end` may be null.
double strtod(const char *text, const char **end = nullptr);
double atof(const char *text);
inline double atof(const std::string &text)
{
    return atof(text.c_str());
}
// strtof: the float nearest the decimal, rounded once (a double first, then
// a float, may land a float step away).
float strtof(const char *text, const char **end = nullptr);

// Runs the calling thread in the C locale until the scope ends.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    void *m_previous;
};

} // namespace clocale
