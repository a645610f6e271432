// The configuration file, addons/quorvel/quorvel_config.txt under the game directory: read at
// every map start into the model list, the user table and the options.
#pragma once

// Replaces the model list and the user table with the file's, and the options it sets.
// False, with a line on the server console and everything left as it was, when the file
// cannot be read.
bool ReadConfigurationFile();
