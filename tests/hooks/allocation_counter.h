// Counts this program's heap allocations between Start and Stop: operator new, and malloc,
// calloc and realloc as called from the code linked into the program (the plug-in's, the
// SDK's, the simulator's), which the link routes through the counter (allocation_counter in
// tests/hooks/CMakeLists.txt).
#pragma once

void StartCountingAllocations();
int StopCountingAllocations(); // the allocations since Start
// Between Start and Stop, true leaves out what follows until false.
void PauseCountingAllocations(bool paused);
