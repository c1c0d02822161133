// Writes the same three records over and over with a growing counter, printing one byte
// per round, until it is killed. Used by the save reliability test.
#include <cstdio>
#include <string>

#include "SaveTestRecords.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::string dir = argv[1];
    int start = std::stoi(argv[2]);
    Controllers::DataLoading::DataLoaderFromFile loader;
    for (int round = start;; ++round) {
        for (int file = 0; file < 3; ++file) {
            SaveTests::SampleData data;
            data.level = round;
            data.name = "v" + std::to_string(round);
            data.history.assign(2000 + (round % 7) * 300, round);  // records change size
            std::string error;
            if (!loader.SaveData(data, dir + "/record" + std::to_string(file) + ".data", &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
        std::fputc('.', stdout);
        std::fflush(stdout);
    }
}
