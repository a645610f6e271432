// The engine's support library vstdlib: the engine's console as the SDK code of every module
// reaches it when a console variable changes. The engine sets it before it loads the game.
#include "engine/icvar.h"

namespace
{
ICvar *g_console = nullptr;
}

VSTDLIB_EXPORT void SetCVarIF(ICvar *pCVarIF)
{
    g_console = pCVarIF;
}

VSTDLIB_EXPORT ICvar *GetCVarIF(void)
{
    return g_console;
}
