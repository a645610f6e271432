// Placeholder until the plug-in core lands.
