// Console handlers that put entities into the running map from the configured model list.
#pragma once

void Cmd_GrabSpawn();
void Cmd_GrabSpawnList();
void Cmd_GrabTestSpawn();
