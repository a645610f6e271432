// The models players may spawn, as the configuration file lists them for this game. Filled at
// each map start; read by the spawn and delete commands.
#pragma once

#define MAX_MODELS 192
#define MAX_MODEL_NAME 63  // characters of a short name, the terminator aside
#define MAX_MODEL_PATH 127 // characters of a model path, the terminator aside

struct ModelEntry
{
    // Short name, to find the model by and to show in listings: at most MAX_MODEL_NAME
    // characters and the terminator.
    char name[65];
    // Model file path, as the prop factory, the download table and the precache take it: at
    // most MAX_MODEL_PATH characters and the terminator.
    char path[129];
};

// Entries in the order of the file; the record after the last usable one stays empty.
extern ModelEntry models[MAX_MODELS + 1];
// Filled entries, 0 to MAX_MODELS.
extern int modelcount;
