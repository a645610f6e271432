// The server options of the configuration file. Read at every map start; false or 0 until the
// first successful read.
#pragma once

// Grabbing a prop another player owns also needs that owner to be in the grabber's team.
extern bool optSameTeamAccessOnly;
// Rewrite the map's entity string at the next map start.
extern bool optReplacePhysics;
// Entity count up to which spawning is allowed: the configured number plus the entities the
// engine counted when the file was read.
extern int optMaxEntityCount;
