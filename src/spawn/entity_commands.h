// Console handlers that act on entities already in the map: deleting props, teleporting.
#pragma once

void Cmd_GrabDelete();
void Cmd_GrabDeleteAll();
void Cmd_GrabTeleport();
