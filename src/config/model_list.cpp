/*
 * Storage for the model list; both start zeroed, so it begins empty.
 */
#include "config/model_list.h"

ModelEntry models[MAX_MODELS + 1];
int modelcount;
