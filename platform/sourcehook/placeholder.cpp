// Placeholder until the hook facility lands.
