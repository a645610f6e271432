// Small text helpers of the simulated server.
#pragma once

#include <string>

namespace sim
{
// ASCII letters compared without regard to case.
bool EqualsNoCase(const char *a, const char *b);
// A decimal integer or number making up the whole text; false otherwise (also for NaN and
// infinities).
bool ParseInt(const char *text, int &value);
bool ParseFloat(const char *text, float &value);
// printf into a std::string.
std::string Format(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
} // namespace sim
