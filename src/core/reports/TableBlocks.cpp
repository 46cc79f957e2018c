#include "core/reports/TableBlocks.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace reports::detail {

namespace {
constexpr size_t kLargePage = size_t(2) << 20;

size_t pageRounded(size_t bytes)
{
    static const size_t page = static_cast<size_t>(std::max(4096L, sysconf(_SC_PAGESIZE)));
    return (bytes + page - 1) / page * page;
}
}  // namespace

void* TakeZeroedBlock(size_t bytes)
{
    if (bytes < kLargePage) {
        void* p = std::calloc(std::max<size_t>(1, bytes), 1);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    // A span a large page longer, cut to the large page's bounds: only an aligned range can lie
    // on such pages. Fresh pages of the system come zeroed.
    const size_t used = pageRounded(bytes);
    const size_t span = used + kLargePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto from = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t at = (from + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    if (at > from)
        munmap(raw, at - from);
    if (from + span > at + used)
        munmap(reinterpret_cast<void*>(at + used), from + span - (at + used));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(at), used, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(at);
}

void GiveBackBlock(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < kLargePage)
        std::free(block);
    else
        munmap(block, pageRounded(bytes));
}

}  // namespace reports::detail
