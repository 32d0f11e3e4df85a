/*
 * Finds painted bitmaps by look and size, and evicts them by age. `nearest` and `add` stamp an
 * entry with the next value of one rising counter, so age is simply the order of use. Both ways of
 * dropping, for memory and for a new screen, turn into a limit on that counter for
 * `dropUsedBefore`, which also keeps the byte count right.
 */
#include "platform/render/bitmap_cache.hpp"

#include <algorithm>
#include <utility>

namespace tarkon::platform::detail {
namespace {

constexpr std::size_t kMemory = 32 << 20;

/// On a very large screen a few backgrounds would fill `kMemory`; there is always room for this many of the largest.
constexpr std::size_t kLargestHeld = 3;

/// Keeps the search short when an object has grown through many sizes.
constexpr std::size_t kSizesPerLook = 6;

}  // namespace

double sizeRatio(PixelSize one, PixelSize other) {
    const auto ratio = [](double a, double b) { return std::max(a, b) / std::min(a, b); };
    return std::max(ratio(one.width, other.width), ratio(one.height, other.height));
}

const BitmapCache::Entry* BitmapCache::nearest(Look look, PixelSize size) {
    const auto found = entries_.find(look.digest());
    if (found == entries_.end()) return nullptr;
    // The list has at least one entry, as `dropUsedBefore` removes looks that are left without
    // sizes.
    Entry& entry = *std::ranges::min_element(found->second, {},
                                             [size](const Entry& each) { return sizeRatio(each.bitmap->size, size); });
    entry.lastUse = ++uses_;
    return &entry;
}

const BitmapCache::Entry& BitmapCache::add(Look look, Bitmap bitmap, Size used) {
    largest_ = std::max(largest_, bitmap.bytes());
    // Must come before `sizes` is taken, since dropping can erase that look's list. A bitmap of
    // 3840 by 2160 takes about 31.6 MiB, which raises the limit to about 95 MiB.
    if (bytes_ + bitmap.bytes() > std::max(kMemory, kLargestHeld * largest_)) dropLongUnused();
    std::vector<Entry>& sizes = entries_[look.digest()];
    if (sizes.size() >= kSizesPerLook) {
        const auto oldest = std::ranges::min_element(sizes, {}, &Entry::lastUse);
        bytes_ -= oldest->bitmap->bytes();
        sizes.erase(oldest);
    }
    bytes_ += bitmap.bytes();
    return sizes.emplace_back(Entry{share(std::move(bitmap)), used, ++uses_});
}

bool BitmapCache::forgetPrevious() {
    if (!screenBegun_) return false;
    // For a screen begun at use 40, entries last used at 40 or earlier go, and those from 41 on
    // stay.
    dropUsedBefore(*std::exchange(screenBegun_, std::nullopt) + 1);
    return true;
}

/// Frees a quarter, so that it is seldom needed.
void BitmapCache::dropLongUnused() {
    std::vector<const Entry*> all;
    for (const auto& [look, sizes] : entries_) {
        for (const Entry& entry : sizes) all.push_back(&entry);
    }
    std::ranges::sort(all, {}, &Entry::lastUse);
    const std::size_t goal = bytes_ / 4 * 3;
    std::size_t left = bytes_;
    std::uint64_t newestDropped = 0;
    for (auto entry = all.begin(); entry != all.end() && left > goal; ++entry) {
        left -= (*entry)->bitmap->bytes();
        newestDropped = (*entry)->lastUse;
    }
    // No two entries share a use number, so this drops exactly what the loop counted: of four
    // equal bitmaps, the oldest one.
    dropUsedBefore(newestDropped + 1);
}

void BitmapCache::dropUsedBefore(std::uint64_t use) {
    for (auto& [look, sizes] : entries_) {
        std::erase_if(sizes, [&](const Entry& entry) {
            if (entry.lastUse >= use) return false;
            bytes_ -= entry.bitmap->bytes();
            return true;
        });
    }
    std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace tarkon::platform::detail
