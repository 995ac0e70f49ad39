// Throughput of the two section histograms over a 64 MiB section of three kinds
// of data, against a plain streaming read of the same bytes in the same run.
// Every result is also checked bit for bit against a one-table reference count.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "SampleData.h"
#include "SectionStats.h"

namespace {

// 67108864 bytes, a multiple of 8, so the streaming read leaves no tail unread.
const DWORD kSectionSize = 64u << 20;
const int kRepeats = 5;

// A xorshift step that updates the caller's state in place. The state must not start at 0, since
// every shift and exclusive-or would then keep it there.
ULONGLONG NextRandom(ULONGLONG& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

void FillRandom(std::vector<BYTE>& data) {
    // A fixed seed gives the same bytes on each run of the bench.
    ULONGLONG state = 0x2545F4914F6CDD1Dull;
    for (BYTE& b : data) b = static_cast<BYTE>(NextRandom(state) >> 24);
}

// Keeps the shortest run, since interruptions only add time. Whatever the callable writes is left
// from its last run, not from the fastest.
template <typename F>
double BestSeconds(F run) {
    double best = 1e30;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() < best) best = took.count();
    }
    return best;
}

// The volatile store makes the sum observable, so the compiler cannot drop the reading loop.
volatile ULONGLONG g_sink;

void StreamingRead(const std::vector<BYTE>& data) {
    ULONGLONG sum = 0;
    for (size_t k = 0; k + 8 <= data.size(); k += 8) {
        ULONGLONG v;
        std::memcpy(&v, &data[k], 8);
        sum += v;
    }
    g_sink = sum;
}

// The plain one-table loop: one increment per sample, then the division.
struct Reference {
    std::vector<DWORD> count;
    std::vector<double> prob;
};

Reference CountWithOneTable(const std::vector<BYTE>& data, bool bWords) {
    Reference r{std::vector<DWORD>(bWords ? 65536 : 256, 0), {}};
    CountPlainly(data.data(), data.size(), bWords, r.count.data());
    // The divisor is the byte count in word mode too. Here it is 2^26, so each quotient is exact
    // in a double and the bitwise comparison meets no rounding.
    for (DWORD n : r.count) r.prob.push_back(static_cast<double>(n) / static_cast<double>(data.size()));
    return r;
}

// The lengths come from the reference, so the arrays passed in need at least as many entries: 256
// for bytes, 65536 for words.
bool SameAs(const Reference& r, const DWORD* count, const double* prob) {
    return std::memcmp(r.count.data(), count, r.count.size() * sizeof(DWORD)) == 0 &&
           std::memcmp(r.prob.data(), prob, r.prob.size() * sizeof(double)) == 0;
}

struct Figures {
    double tFast, tPlain;
    bool bExact;
};

template <typename F>
Figures MeasureMode(const std::vector<BYTE>& data, bool bWords, F histogram) {
    Reference r;
    const double tPlain = BestSeconds([&] { r = CountWithOneTable(data, bWords); });
    const double tFast = BestSeconds(histogram);
    // The histograms leave their results in global arrays, so the comparison has to happen before
    // another measurement overwrites them.
    const bool bExact = bWords ? SameAs(r, g_nWordCount, g_dWordProb) : SameAs(r, g_nByteCount, g_dByteProb);
    return {tFast, tPlain, bExact};
}

void PrintMode(const char* pszMode, double mb, double tRead, const Figures& f) {
    // Ratios are inverted times, so higher is faster: a read of 0.01 s and a histogram of 0.02 s
    // print 0.500 of the read.
    std::printf("  %-5s %6.0f MB/s  %.3f of the read  %.2fx the one-table loop (%5.0f MB/s)  %s\n", pszMode,
                mb / f.tFast, tRead / f.tFast, f.tPlain / f.tFast, mb / f.tPlain, f.bExact ? "exact" : "WRONG");
}

bool MeasureKind(const char* pszKind, const std::vector<BYTE>& data) {
    const double mb = data.size() / 1e6;
    const double tRead = BestSeconds([&] { StreamingRead(data); });
    const Figures bytes = MeasureMode(data, false, [&] { ByteHistogram(data.data(), 0, kSectionSize, data.size()); });
    const Figures words = MeasureMode(data, true, [&] { WordHistogram(data.data(), 0, kSectionSize, data.size()); });
    std::printf("%s: streaming read %.0f MB/s\n", pszKind, mb / tRead);
    PrintMode("bytes", mb, tRead, bytes);
    PrintMode("words", mb, tRead, words);
    return bytes.bExact && words.bExact;
}

}  // namespace

int main() {
    std::printf("section of %u MiB, best of %d runs, single thread\n", static_cast<unsigned>(kSectionSize >> 20),
                kRepeats);
    std::vector<BYTE> data(kSectionSize, 0);
    bool bOk = MeasureKind("zero", data);
    FillRandom(data);
    // The measurement stands left of && so that it runs and prints even after an earlier mismatch;
    // one mismatch is enough for exit code 1.
    bOk = MeasureKind("random", data) && bOk;
    data = CodeLikeBytes(kSectionSize, 0x9E3779B97F4A7C15ull);
    bOk = MeasureKind("codelike", data) && bOk;
    return bOk ? 0 : 1;
}
