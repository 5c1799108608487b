// Loading and unpacking pack elements, opening a pack, string-table lookups.
#include "data/joinfile.h"
#include "data/le.h"
#include "data/rle.h"
#include "data/strings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A picture-like buffer: runs of a few colours broken by noisy stretches.
std::vector<unsigned char> PictureBytes(size_t n) {
    std::vector<unsigned char> v(n);
    unsigned seed = 1;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The first 64 bytes of every 256 are noise, the rest runs of one value that changes every
        // 150 bytes: bytes 64 to 149 are 0, bytes 150 to 255 are 1. The seed is fixed, so every
        // run of the program measures the same data.
        v[i] = (i / 64) % 4 == 0 ? static_cast<unsigned char>(seed >> 16)
                                 : static_cast<unsigned char>((i / 150) % 9);
    }
    return v;
}

// Noise from end to end, with hardly a run for the packer to shorten; this is the content of the
// elements named raw.
std::vector<unsigned char> NoiseBytes(size_t n) {
    std::vector<unsigned char> v(n);
    unsigned seed = 7;
    for (auto& b : v) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<unsigned char>(seed >> 16);
    }
    return v;
}

// A pack in /tmp with 4 elements (raw/packed x 1 KB/300 KB) behind bookmarks 1-4 and 600
// small filler elements behind bookmark 100, written once per run.
struct BenchPack {
    // The process number in the name keeps two benchmark programs running at once from writing the
    // same file.
    std::string path = "/tmp/mero_bench_" + std::to_string(getpid()) + ".bin";
    TJoinFile* pack = nullptr;
    BenchPack() {
        TJoinFile out(path.c_str());
        std::vector<unsigned char> rawSmall = NoiseBytes(1024), rawLarge = NoiseBytes(300 * 1024);
        std::vector<unsigned char> pSmall = PictureBytes(1024), pLarge = PictureBytes(300 * 1024);
        // These four come first, so their positions in the directory are 0 to 3, the arguments of
        // BM_LoadElement; the bookmarks 1 to 4 are a separate numbering.
        out.AddBuffer(rawSmall.data(), int(rawSmall.size()), 1, 0, "raw 1K");
        out.AddBuffer(rawLarge.data(), int(rawLarge.size()), 2, 0, "raw 300K");
        out.AddBuffer(pSmall.data(), int(pSmall.size()), 3, 0, "packed 1K");
        out.AddBuffer(pLarge.data(), int(pLarge.size()), 4, 0, "packed 300K");
        for (int i = 0; i < 600; ++i)
            out.AddBuffer("abc", 3, i == 0 ? 100 : 0, 0, "filler");
        out.AddBuffer("end", 3, 200, 0, "last");
        if (!out.Save()) abort();
        pack = new TJoinFile(path.c_str());
        // 4 large and small elements, 600 fillers and the last one make 605. Any other count means
        // the file is not the one meant, and no figure measured on it would hold.
        if (pack->Open() != 605) abort();
    }
    ~BenchPack() {
        delete pack;
        unlink(path.c_str());
    }
};

BenchPack& Pack() {
    // Written at the first call and removed when the static object is destroyed at the normal end
    // of the program.
    static BenchPack p;
    return p;
}

void BM_LoadElement(benchmark::State& state) {
    TJoinFile* pack = Pack().pack;
    int index = static_cast<int>(state.range(0));
    TJoinElement* e = pack->Element(index);
    // A packed size of 0 marks an element stored as it is, so the label gives the stored size only
    // for packed ones.
    state.SetLabel(std::string(e->name) +
                   (e->packedSize ? " (stored " + std::to_string(e->packedSize) + " B)" : ""));
    for (auto _ : state) {
        unsigned char* p = pack->LoadElement(index);
        benchmark::DoNotOptimize(p);
        pack->ReleaseData(p);
    }
    // Counts the bytes handed out, not those read from the file, so raw and packed elements of one
    // size can be compared directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * e->size);
}
BENCHMARK(BM_LoadElement)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

void BM_UnpackInMemory(benchmark::State& state) {
    std::vector<unsigned char> data = PictureBytes(size_t(state.range(0)));
    std::vector<unsigned char> packed(data.size()), out(data.size());
    // Packed once, before the timing. The length returned is what the unpacker must be given,
    // since the buffer itself is as long as the unpacked data.
    size_t len = PackRle(data.data(), data.size(), packed.data());
    for (auto _ : state) {
        bool ok = UnpackRle(packed.data(), len, out.data(), out.size());
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_UnpackInMemory)->Arg(1024)->Arg(300 * 1024);

void BM_PackInMemory(benchmark::State& state) {
    std::vector<unsigned char> data = PictureBytes(300 * 1024), packed(data.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(PackRle(data.data(), data.size(), packed.data()));
    // The rate is in bytes going in, whatever the packed length turns out to be.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_PackInMemory);

void BM_OpenPack605(benchmark::State& state) {
    // A second object on the same file; the call to Pack makes sure the file has been written. The
    // loop opens this one object again and again.
    TJoinFile pack(Pack().path.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.Open());
}
BENCHMARK(BM_OpenPack605);

// The last bookmark of a 605-element directory: two walks of the list before the load.
void BM_LoadBookmarkAtEnd(benchmark::State& state) {
    TJoinFile* pack = Pack().pack;
    for (auto _ : state) {
        // Bookmark 200 belongs to the element added last, at position 604.
        unsigned char* p = pack->LoadBookmark(200, 0);
        benchmark::DoNotOptimize(p);
        pack->ReleaseData(p);
    }
}
BENCHMARK(BM_LoadBookmarkAtEnd);

// A string table shaped like the program's: 14 sections, ~1500 texts.
std::vector<unsigned char> TableBytes(std::vector<uint32_t>* keys) {
    std::vector<std::pair<uint32_t, std::string>> entries;
    for (uint32_t s = 0; s < 14; ++s)
        for (uint32_t i = 0; i < (s == 10 ? 800u : 50u); ++i)
            entries.emplace_back(s << 16 | i,
                                 "testo " + std::to_string(s) + "," + std::to_string(i));
    // A count of 4 bytes, then a key and an offset of 4 bytes each for every text, then the texts.
    // With 1450 entries the first text starts at 4 + 8 * 1450 = 11604.
    std::vector<unsigned char> b(4 + 8 * entries.size());
    WriteU32LE(b.data(), uint32_t(entries.size()));
    for (size_t k = 0; k < entries.size(); ++k) {
        WriteU32LE(&b[4 + 8 * k], entries[k].first);
        // The offset is the block's length before the text is added. The first text, "testo 0,0",
        // takes 9 bytes and a zero, so the second starts at 11614. The address is taken afresh
        // each time because the insertion below may move the vector.
        WriteU32LE(&b[8 + 8 * k], uint32_t(b.size()));
        b.insert(b.end(), entries[k].second.begin(), entries[k].second.end());
        b.push_back(0);
        keys->push_back(entries[k].first);
    }
    return b;
}

void BM_GetText(benchmark::State& state) {
    std::vector<uint32_t> keys;
    std::vector<unsigned char> bytes = TableBytes(&keys);
    char* block = LoadTextBlock(bytes.data(), bytes.size());
    // GetText reads the program's global table, so the test table takes its place during the loop.
    char* saved = theStrings;
    theStrings = block;
    size_t k = 0;
    for (auto _ : state) {
        uint32_t key = keys[k];
        // 97 shares no factor with 1450, so the steps reach every key once before any comes round
        // again, and neighbouring lookups lie far apart.
        k = (k + 97) % keys.size();
        benchmark::DoNotOptimize(GetText(int(key >> 16), int(key & 0xFFFF)));
    }
    // The old table goes back before the block is freed, so the global never points at freed
    // memory.
    theStrings = saved;
    free(block);
    state.SetLabel(std::to_string(keys.size()) + " texts");
}
BENCHMARK(BM_GetText);

void BM_CheckTextBlock(benchmark::State& state) {
    // Filled only because TableBytes asks for it; the check works on the block alone.
    std::vector<uint32_t> keys;
    std::vector<unsigned char> bytes = TableBytes(&keys);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTextBlock(bytes.data(), bytes.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_CheckTextBlock);

} // namespace
