// Choosing an entry of the model list from a command argument, as the spawn and delete-all
// commands do.
#pragma once

// The selected entry's index: a leading digit makes the argument a number (text after it is
// ignored), other text selects the first entry whose name contains it (case-sensitive). -1
// when the argument is empty or no name contains it; the result may also lie beyond the list,
// so test it with IsValidModel.
int SelectModel(const char *selector);
bool IsValidModel(int index);
