// Placeholder until the game library lands.
