/*
 * Hands the arguments to MeroMain and returns its result as the exit status.
 */
#include "core/entry.h"

int main(int argc, char** argv) {
    return MeroMain(argc, argv);
}
