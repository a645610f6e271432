// The eye trace (QuorvelPlugin::GetPVS) starts this far in front of the eyes, clear of the
// player's own head; what it reports counts from there.
#pragma once

const int kEyeTraceStart = 64;
