// Writes a PNG of the main window.
int main() { return 0; }
