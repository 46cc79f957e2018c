#pragma once
// The report table's storage: items kept in blocks, so a table of a million rows grows without
// moving what it holds nor asking for memory row by row.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace reports {

namespace detail {

// Memory of a long table taken straight from the system: a block as large as a page of 2 MB or
// larger is placed on such pages where the system gives them, so that a report of a hundred
// megabytes takes a fault per 2 MB instead of one per 4 KB (the faults cost more than the
// writing). Zeroed; smaller blocks come from the heap. Never null: throws std::bad_alloc.
void* TakeZeroedBlock(size_t bytes);
// A block of TakeZeroedBlock given back, with the size it was taken with.
void GiveBackBlock(void* block, size_t bytes) noexcept;

// Owner of such a block: frees it with its size.
struct BlockFree {
    size_t bytes = 0;
    void operator()(void* p) const noexcept { GiveBackBlock(p, bytes); }
};

// Items in blocks of 2^Bits: growing never moves what is there, and the last block alone grows
// as a vector does until it is full.
template <typename T, int Bits>
class Blocks {
public:
    static constexpr size_t kBlock = size_t(1) << Bits;
    size_t size() const { return size_; }
    T& operator[](size_t i) { return blocks_[i >> Bits][i & (kBlock - 1)]; }
    const T& operator[](size_t i) const { return blocks_[i >> Bits][i & (kBlock - 1)]; }
    void push_back(T v) { emplace_back() = std::move(v); }
    // A default item made in place at the end.
    T& emplace_back()
    {
        if (blocks_.empty() || blocks_.back().size() == kBlock) {
            blocks_.emplace_back();
            if (blocks_.size() > 1)
                blocks_.back().reserve(kBlock);
        }
        ++size_;
        return blocks_.back().emplace_back();
    }
    void pop_back()
    {
        blocks_.back().pop_back();
        if (blocks_.back().empty())
            blocks_.pop_back();
        --size_;
    }
    void resize(size_t n)
    {
        while (size_ > n)
            pop_back();
        while (size_ < n) {
            if (blocks_.empty() || blocks_.back().size() == kBlock) {
                blocks_.emplace_back();
                if (blocks_.size() > 1)
                    blocks_.back().reserve(kBlock);
            }
            std::vector<T>& last = blocks_.back();
            const size_t more = std::min(n - size_, kBlock - last.size());
            last.resize(last.size() + more);
            size_ += more;
        }
    }
    // count default items put in at i, what was there from i on moved up.
    void insert(size_t i, size_t count)
    {
        const size_t old = size_;
        resize(size_ + count);
        for (size_t k = old; k > i; --k)
            (*this)[k - 1 + count] = std::move((*this)[k - 1]);
        for (size_t k = i; k < i + count; ++k)
            (*this)[k] = T{};
    }
    void erase(size_t i, size_t count)
    {
        for (size_t k = i; k + count < size_; ++k)
            (*this)[k] = std::move((*this)[k + count]);
        resize(size_ - count);
    }
    void clear()
    {
        blocks_.clear();
        size_ = 0;
    }

private:
    std::vector<std::vector<T>> blocks_;
    size_t size_ = 0;
};

// Plain items, all zero bits when new, in blocks of 2^Bits taken zeroed from the system: a new
// row's cells cost no writing, and the pages of a block nobody has written yet cost nothing. The
// first block grows by doubling while the table is small; later blocks are whole at once.
template <typename T, int Bits>
class ZeroBlocks {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr size_t kBlock = size_t(1) << Bits;
    ZeroBlocks() = default;
    ZeroBlocks(const ZeroBlocks& o) { *this = o; }
    ZeroBlocks(ZeroBlocks&& o) noexcept
        : blocks_(std::move(o.blocks_)), size_(std::exchange(o.size_, 0)), firstRoom_(std::exchange(o.firstRoom_, 0))
    {
    }
    ZeroBlocks& operator=(const ZeroBlocks& o)
    {
        if (this == &o)
            return *this;
        clear();
        for (size_t b = 0; b < o.blocks_.size(); ++b) {
            const size_t room = b == 0 ? o.firstRoom_ : kBlock;
            blocks_.push_back(zeroed(room));
            const size_t used = std::min(room, o.size_ - b * kBlock);
            std::memcpy(static_cast<void*>(blocks_.back().get()), o.blocks_[b].get(), used * sizeof(T));
        }
        size_ = o.size_;
        firstRoom_ = o.firstRoom_;
        return *this;
    }
    ZeroBlocks& operator=(ZeroBlocks&& o) noexcept
    {
        blocks_ = std::move(o.blocks_);
        size_ = std::exchange(o.size_, 0);
        firstRoom_ = std::exchange(o.firstRoom_, 0);
        return *this;
    }

    size_t size() const { return size_; }
    T& operator[](size_t i) { return blocks_[i >> Bits][i & (kBlock - 1)]; }
    const T& operator[](size_t i) const { return blocks_[i >> Bits][i & (kBlock - 1)]; }
    // Items past the end are zero again once dropped, so a later growth finds them new.
    void resize(size_t n)
    {
        if (n < size_) {
            for (size_t i = n; i < size_;) {
                const size_t b = i >> Bits, from = i & (kBlock - 1);
                const size_t to = std::min(kBlock, from + (size_ - i));
                std::memset(static_cast<void*>(blocks_[b].get() + from), 0, (to - from) * sizeof(T));
                i += to - from;
            }
            size_ = n;
            const size_t keep = (n + kBlock - 1) >> Bits;
            blocks_.resize(std::max<size_t>(keep, blocks_.empty() ? 0 : 1));
            return;
        }
        const size_t need = (n + kBlock - 1) >> Bits;
        if (need > 0 && blocks_.empty()) {
            firstRoom_ = std::max<size_t>(std::min(kBlock, n), std::min<size_t>(kBlock, 256));
            blocks_.push_back(zeroed(firstRoom_));
        }
        if (need > 0 && firstRoom_ < std::min(kBlock, n)) {
            size_t room = firstRoom_;
            while (room < std::min(kBlock, n))
                room *= 2;
            room = std::min(room, kBlock);
            Items grown = zeroed(room);
            std::memcpy(static_cast<void*>(grown.get()), blocks_[0].get(), std::min(size_, firstRoom_) * sizeof(T));
            blocks_[0] = std::move(grown);
            firstRoom_ = room;
        }
        while (blocks_.size() < need)
            blocks_.push_back(zeroed(kBlock));
        size_ = n;
    }
    // count zero items put in at i, what was there from i on moved up.
    void insert(size_t i, size_t count)
    {
        const size_t old = size_;
        resize(size_ + count);
        for (size_t k = old; k > i; --k)
            (*this)[k - 1 + count] = (*this)[k - 1];
        for (size_t k = i; k < i + count; ++k)
            (*this)[k] = T{};
    }
    void erase(size_t i, size_t count)
    {
        for (size_t k = i; k + count < size_; ++k)
            (*this)[k] = (*this)[k + count];
        resize(size_ - count);
    }
    void clear()
    {
        blocks_.clear();
        size_ = firstRoom_ = 0;
    }

private:
    using Items = std::unique_ptr<T[], BlockFree>;
    static Items zeroed(size_t n) { return Items(static_cast<T*>(TakeZeroedBlock(n * sizeof(T))), BlockFree{n * sizeof(T)}); }
    std::vector<Items> blocks_;
    size_t size_ = 0;
    size_t firstRoom_ = 0;
};

}  // namespace detail

}  // namespace reports
