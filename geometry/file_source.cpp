#include "geometry/file_source.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "geometry/in_out_error.h"
#include "geometry/words.h"

namespace {

// The message for an errno of opening or reading the named file.
std::string FileErrorMessage(int error, const std::string& fileName)
{
    switch (error) {
    case ENOENT: {
        // A missing folder in the path is a bad name rather than a missing file.
        const std::size_t slash = fileName.find_last_of('/');
        if (slash == std::string::npos)
            return "File not found";
        const std::string folder = slash == 0 ? std::string("/") : fileName.substr(0, slash);
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return "Invalid filename";
        return "File not found";
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

// The refusal of a file that is not a plain file, naming it; a folder is
// refused as a file whose access is denied.
std::string RefusalOfSpecialFile(mode_t mode, const std::string& fileName)
{
    if (S_ISDIR(mode))
        return FileErrorMessage(EISDIR, fileName);
    TWord refusal = Word("Words", "«%1» — особый файл, а не файл фигуры");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        refusal = Word("Words", "«%1» — устройство, а не файл фигуры");
    else if (S_ISFIFO(mode))
        refusal = Word("Words", "«%1» — именованный канал, а не файл фигуры");
    else if (S_ISSOCK(mode))
        refusal = Word("Words", "«%1» — сокет, а не файл фигуры");
    return Say(refusal, {fileName});
}

// The message for a file that could not be opened. A socket always refuses to
// be opened (ENXIO), a device may: such a file is refused as what it is,
// unless the failure has a message of its own that says more.
std::string OpenFailureMessage(int error, const std::string& fileName)
{
    struct stat info {};
    const bool special = error != EACCES && error != EPERM && error != EMFILE && error != ENFILE &&
                         ::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
                         !S_ISDIR(info.st_mode);
    return special ? RefusalOfSpecialFile(info.st_mode, fileName) : FileErrorMessage(error, fileName);
}

// Opens the named plain file for reading, or throws with the message for the
// failure, with nothing left open.
int OpenPlainFile(const std::string& fileName)
{
    if (fileName.empty())
        throw InOutError("File not found");
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw InOutError(OpenFailureMessage(errno, fileName));
    std::string refusal;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        refusal = FileErrorMessage(errno, fileName);
    } else if (!S_ISREG(info.st_mode)) {
        refusal = RefusalOfSpecialFile(info.st_mode, fileName);
    } else {
        // A plain file is read as usual from here: a file system that honours
        // the flag for plain files must not answer a read with "try again".
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            refusal = FileErrorMessage(errno, fileName);
    }
    if (!refusal.empty()) {
        ::close(fd);
        throw InOutError(refusal);
    }
    return fd;
}

}  // namespace

// The file is opened before any member is touched: with no descriptor free,
// the opening must fail with its own message and nothing else.
TFileSource::TFileSource(const std::string& fileName) : TFileSource(OpenPlainFile(fileName), fileName) {}

TFileSource::TFileSource(int fd, const std::string& fileName) : fileName_(fileName), fd_(fd) {}

TFileSource::~TFileSource()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t TFileSource::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw InOutError(FileErrorMessage(errno, fileName_));
    }
}

void TFileSource::Close()
{
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
        throw InOutError(FileErrorMessage(errno, fileName_));
}
