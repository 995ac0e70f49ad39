// This test program's operator new: every block starts filled with a byte that
// is not NUL. A check that reads past the end of a string then meets that byte
// and fails, instead of passing on the zeros that fresh memory often holds.
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr unsigned char kFill = 0xA5;

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    std::memset(p, kFill, size);
    return p;
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
