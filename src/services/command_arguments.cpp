/*
 * Asks the engine anew at each call and keeps no copy, so the answers follow whichever command the
 * engine holds.
 */
#include "services/command_arguments.h"

#include "engine/eiface.h"

int CommandArguments::Count() const
{
    return engine_->Cmd_Argc();
}

const char *CommandArguments::Arg(int n) const
{
    return engine_->Cmd_Argv(n);
}
