// The arguments of the console command being run, as the engine holds them until the
// command's handler returns. Argument 0 is the command's own name.
#pragma once

class IVEngineServer;

class CommandArguments
{
public:
    explicit CommandArguments(IVEngineServer *engine) : engine_(engine) {}

    // The number of arguments, the command's name included.
    int Count() const;
    // Argument `n`; the empty text past the last one.
    const char *Arg(int n) const;

private:
    IVEngineServer *engine_;
};
