#include "app/program.h"

// The program: on Windows it works the brokers' clients on the real desktop; elsewhere it runs
// on the simulated desktop, the only one there is.
int main(int argc, char* argv[]) { return app::run(argc, argv, {}); }
