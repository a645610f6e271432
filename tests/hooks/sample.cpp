/*
 * Implements the objects that the tests hook. Each Sample method logs its name and arguments and
 * then answers from fixed rules, while SecondaryBaseSample forwards to an inner Sample and so logs
 * and answers alike. The factories return new objects that the caller must delete.
 */
#include "sample.h"

namespace
{
class Sample : public ISampleEx
{
public:
    explicit Sample(Trace *trace) : trace_(trace) {}
    void Tick(bool simulating) override { Note("Tick(" + std::to_string(simulating) + ")"); }
    int Add(int a, int b) override
    {
        Note("Add(" + std::to_string(a) + "," + std::to_string(b) + ")");
        return a + b;
    }
    bool Accept(const char *name, int level) override
    {
        Note(std::string("Accept(") + name + "," + std::to_string(level) + ")");
        return level > 0;
    }
    const char *Describe(int id) override
    {
        Note("Describe(" + std::to_string(id) + ")");
        return "sample";
    }

private:
    void Note(const std::string &line)
    {
        if (trace_)
            trace_->push_back(line);
    }
    // Not owned: a trace that is given must outlive the object.
    Trace *trace_;
};

// Being polymorphic and listed as the first base, it takes the start of the object, which pushes
// the ISample part to a nonzero offset.
class Unrelated
{
public:
    virtual ~Unrelated() {}
    virtual int Weight() { return 7; }
};

// Overrides every method, so its ISample table holds thunks that move `this` back to the
// whole object before the body runs.
class SecondaryBaseSample : public Unrelated, public ISample
{
public:
    explicit SecondaryBaseSample(Trace *trace) : inner_(trace) {}
    void Tick(bool simulating) override { inner_.Tick(simulating); }
    int Add(int a, int b) override { return inner_.Add(a, b); }
    bool Accept(const char *name, int level) override { return inner_.Accept(name, level); }
    const char *Describe(int id) override { return inner_.Describe(id); }

private:
    Sample inner_;
};
} // namespace

ISample *NewSample(Trace *trace) { return new Sample(trace); }
ISampleEx *NewSampleEx(Trace *trace) { return new Sample(trace); }
ISample *NewSecondaryBaseSample(Trace *trace) { return new SecondaryBaseSample(trace); }
