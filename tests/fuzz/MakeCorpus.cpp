// Writes the fuzzer's seed inputs into a directory, one file per shape: two
// well-formed images (PE32 and PE32+) and the hostile shapes that the image
// tests pin down, so that fuzzing starts next to every edge the code guards.
//
//     make_corpus OUTDIR

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "SeedImages.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    if (mkdir(argv[1], 0777) != 0 && errno != EEXIST) {
        std::perror(argv[1]);
        return 1;
    }
    for (const SeedImage& seed : SeedImages()) {
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        const std::vector<BYTE>& image = seed.bytes;
        FILE* f = std::fopen(path.c_str(), "wb");
        const bool bWritten =
            f && (image.empty() || std::fwrite(image.data(), 1, image.size(), f) == image.size());
        if (f && std::fclose(f) != 0) f = nullptr;
        if (!f || !bWritten) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
