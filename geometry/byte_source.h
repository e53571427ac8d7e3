#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// The bytes of a figure file as the reader takes them: from the start, in one
// pass, a few at a time. A file (TFileSource) or bytes in memory.
class TByteSource {
public:
    TByteSource() = default;
    TByteSource(const TByteSource&) = delete;
    TByteSource& operator=(const TByteSource&) = delete;
    virtual ~TByteSource() = default;

    // Copies the next bytes into buffer, at most size of them (size > 0), and
    // gives their number; 0 only once the data has ended. A source may give
    // fewer bytes than asked for at any time. Throws InOutError if the bytes
    // cannot be read.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Bytes that are already in memory, handed out as they are asked for.
class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::string_view bytes) : rest_(bytes) {}

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = std::min(size, rest_.size());
        if (count == 0)
            return 0;  // an empty view may have no data pointer at all
        std::memcpy(buffer, rest_.data(), count);
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};
