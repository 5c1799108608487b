// Prints a user's game log as the archive's report does: each record through the archive line
// formatter, written to LAST.TXT of the data folder and shown on the standard output.
//   e2e_print_log PROGRAM_FOLDER/ USER
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "activities/game/log_format.h"
#include "data/profile.h"
#include "data/strings.h"
#include "data/users.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_print_log PROGRAM_FOLDER/ USER\n");
        return 2;
    }
    const std::string folder = argv[1];
    theStrings = LoadTextFile((folder + "meridane.str").c_str());
    if (!theStrings) {
        std::fprintf(stderr, "no string table in %s\n", folder.c_str());
        return 1;
    }
    TDataFile archive(int(kProfileSize), folder);
    std::string report;
    if (!archive.ExportLog(&report, argv[2], FormatLogLine, 0)) {
        std::fprintf(stderr, "no log of %s\n", argv[2]);
        return 1;
    }
    std::ifstream in(report);
    std::cout << in.rdbuf();
    free(theStrings);
    return 0;
}
