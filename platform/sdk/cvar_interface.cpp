// The engine's console as this module's console variables tell it of their changes.
#include "engine/icvar.h"

namespace
{
ICvar *g_console = nullptr;
}

void SetCVarIF(ICvar *pCVarIF)
{
    g_console = pCVarIF;
}

ICvar *GetCVarIF(void)
{
    return g_console;
}
