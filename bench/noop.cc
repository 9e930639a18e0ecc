// The floor of any process: start, do nothing, exit.
int main(void) { return 0; }
