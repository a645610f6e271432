// A small interface to hook. Its implementations live in sample.cpp, out of the tests' sight,
// so that every call the tests make really goes through the virtual table.
#pragma once

#include <string>
#include <vector>

// What ran, in order: "Add(1,2)" for a method, "<spy>(1,2)" for a handler.
using Trace = std::vector<std::string>;

class ISample
{
public:
    virtual void Tick(bool simulating) = 0;
    virtual int Add(int a, int b) = 0;                    // a + b
    virtual bool Accept(const char *name, int level) = 0; // level > 0
    virtual const char *Describe(int id) = 0;             // "sample"
    virtual ~ISample() {}
};

// The same methods under pointers of another type: hooks placed through it use other entry
// code, as a second plug-in module's hooks would.
class ISampleEx : public ISample
{
public:
    int Add(int a, int b) override = 0;
};

// With a null trace the objects record nothing (and allocate nothing).
ISample *NewSample(Trace *trace);
ISampleEx *NewSampleEx(Trace *trace);
// An object whose ISample part is a secondary base: the table entries are this-adjusting thunks.
ISample *NewSecondaryBaseSample(Trace *trace);
