// Counts this program's heap allocations (operator new) between Start and Stop.
#pragma once

void StartCountingAllocations();
int StopCountingAllocations(); // the allocations since Start
