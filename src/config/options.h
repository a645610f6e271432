// The server options of the configuration file. Read at every map start and at quorvel_reload;
// false or 0 until the first successful read.
#pragma once

// Grabbing a prop another player owns also needs that owner to be in the grabber's team.
extern bool optSameTeamAccessOnly;
// Rewrite the map's entity string at the next map start.
extern bool optReplacePhysics;
// Entity count up to which spawning is allowed: the configured number plus the entities the
// engine counted when the file was read.
extern int optMaxEntityCount;
// How many entities of his own spawning a player may have in the map at once; 0 or less: no
// limit of his own, only the server's.
extern int optMaxSpawnsPerPlayer;
// A player who leaves takes the entities he spawned with him.
extern bool optRemoveSpawnsOnLeave;
