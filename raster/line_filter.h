#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/segment.h"

// Remembers the lines of a run already stroked, so that a line is stroked once
// however often it repeats: the line before, and a table of lines by their
// hash.
class TLineFilter {
public:
    // Starts a run.
    void Start()
    {
        havePrevious_ = false;
        if (++generation_ == 0) {
            std::fill(buckets_.begin(), buckets_.end(), Bucket{});
            generation_ = 1;
        }
    }

    // True when the line (as Canonical gives it) is the one seen last.
    bool Repeats(const TSegment& s)
    {
        const std::uint64_t a = Pack(s.X1, s.Y1);
        const std::uint64_t b = Pack(s.X2, s.Y2);
        if (havePrevious_ && a == previousA_ && b == previousB_)
            return true;
        havePrevious_ = true;
        previousA_ = a;
        previousB_ = b;
        return false;
    }

    // False when the run has already stroked this line (as Canonical gives it).
    bool IsNew(const TSegment& s)
    {
        const std::uint64_t a = Pack(s.X1, s.Y1);
        const std::uint64_t b = Pack(s.X2, s.Y2);
        Bucket& bucket = buckets_[Hash(a, b)];
        if (bucket.Generation != generation_)
            bucket = {{}, {}, generation_, 0, 0};
        for (std::uint32_t i = 0; i < bucket.Used; ++i)
            if (bucket.A[i] == a && bucket.B[i] == b)
                return false;
        const std::uint32_t slot = bucket.Used < Ways ? bucket.Used++ : bucket.Next++ % Ways;
        bucket.A[slot] = a;
        bucket.B[slot] = b;
        return true;
    }

private:
    // Lines are kept by their hash in buckets of a few, the oldest of a full
    // bucket making room: a line forgotten is at worst stroked again.
    static constexpr int HashBits = 10;
    static constexpr std::uint32_t Ways = 4;

    struct Bucket {
        std::uint64_t A[Ways] = {};
        std::uint64_t B[Ways] = {};
        std::uint32_t Generation = 0;
        std::uint32_t Used = 0;
        std::uint32_t Next = 0;
    };

    static std::uint64_t Pack(std::int32_t x, std::int32_t y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    static std::size_t Hash(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t h =
            a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<std::size_t>(h >> (64 - HashBits));
    }

    std::vector<Bucket> buckets_ = std::vector<Bucket>(std::size_t{1} << HashBits);
    std::uint32_t generation_ = 0;
    bool havePrevious_ = false;
    std::uint64_t previousA_ = 0;
    std::uint64_t previousB_ = 0;
};
