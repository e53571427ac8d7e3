#pragma once

#include <cstddef>
#include <string>

#include "geometry/byte_source.h"

// A figure file opened for reading. Only a plain (regular) file is read: a
// folder, a device, a named pipe or a socket is refused as soon as it is
// opened, and neither the opening nor a read ever waits for a writer or for
// input. Every failure is an InOutError with the system's message for it.
class TFileSource final : public TByteSource {
public:
    // A relative name is taken relative to the current working directory.
    explicit TFileSource(const std::string& fileName);
    ~TFileSource() override;

    std::size_t Read(char* buffer, std::size_t size) override;

    // The close that ends a successful reading, with its check; a source that
    // is not closed so is closed, unchecked, when it goes.
    void Close();

private:
    TFileSource(int fd, const std::string& fileName);

    std::string fileName_;
    int fd_ = -1;
};
