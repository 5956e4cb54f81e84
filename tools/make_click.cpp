// Writes the gear-change click sound.
int main() { return 0; }
