// The simulated server implements every table of the real platform in the real order, but
// only the methods something in the project calls do anything. The others stop the server
// here, by name, so that a call nobody expected is never answered with a silent default.
#pragma once

namespace sim
{
// Prints "the simulated server does not offer METHOD" on standard error and ends the process
// with status 3.
[[noreturn]] void NotOffered(const char *method);
} // namespace sim

// In the body of a method the simulated server does not offer: names the method as the
// compiler spells it (class, name and parameters).
#define SIM_NOT_OFFERED() ::sim::NotOffered(__PRETTY_FUNCTION__)
