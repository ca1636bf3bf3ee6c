/*
 * Reads a permanence from a file or from memory by feeding its bytes to PermanenceImporter, which
 * does the parsing. importFile() checks the file, then for each block updates the checksum, feeds
 * the importer and reports progress. The summary is taken after finish(), which still has to read
 * a last line without a line end.
 */
#include "lib/permanence/ImportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "base/ErrorText.h"

namespace zandolor::permanence {

namespace {

constexpr std::size_t BlockSize = 1 << 16;

// Closes the file however the reading ends.
struct FileHandle {
    int fd;
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
};

[[noreturn]] void unreadable(const std::string& path, long line, int error) {
    throw ImportError(ImportError::Kind::Unreadable, path, line, unreadableReason(error));
}

// Only a regular file is read: a pipe or a device may never end, or block the reader at its
// opening until a writer comes.
void requireRegular(const std::string& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) unreadable(path, 0, EISDIR);
    if (S_ISREG(st.st_mode)) return;
    const char* what = S_ISFIFO(st.st_mode)                         ? "eine benannte Pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "ein Gerät"
                       : S_ISSOCK(st.st_mode)                       ? "ein Socket"
                                                                    : "nichts zum Lesen";
    throw ImportError(ImportError::Kind::Unreadable, path, 0,
                      std::string("Die Datei kann nicht gelesen werden: Sie ist keine "
                                  "gewöhnliche Datei, sondern ") +
                          what + ".");
}

}  // namespace

std::string unreadableReason(int error) {
    std::string why = error == EISDIR ? "sie ist ein Ordner" : base::reasonText(error);
    // The reason stands after the colon as a sentence of its own: "sie ist ein Ordner" becomes
    // "Sie ist ein Ordner".
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    return "Die Datei kann nicht gelesen werden: " + why + ".";
}

Imported importFile(const std::string& path, const ImportOptions& options,
                    const ImportControl& control) {
    struct stat st {};
    // Checked by its path first, since merely opening a device can have effects.
    if (::stat(path.c_str(), &st) != 0) unreadable(path, 0, errno);
    requireRegular(path, st);
    // Without blocking: a file replaced by a pipe since is opened at once, and refused.
    const FileHandle file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) unreadable(path, 0, errno);
    // The path may lead to another file since stat(), so the opened one is checked again and the
    // size taken from it.
    if (::fstat(file.fd, &st) != 0) unreadable(path, 0, errno);
    requireRegular(path, st);
    const std::int64_t size = st.st_size;
    // Refuses before anything is read; feed() checks the limit again, because the file can grow
    // meanwhile.
    if (size > MaxFileBytes)
        throw ImportError(ImportError::Kind::Refused, path, 0, "Die Datei ist größer als 1 GiB.");

    PermanenceImporter importer(path, options);
    Imported result;
    std::vector<char> block(BlockSize);
    ReadChecksum checksum;
    for (;;) {
        if (control.cancelled && control.cancelled())
            throw ImportError(ImportError::Kind::Cancelled, path, 0, "Einlesen abgebrochen.");
        ssize_t n = 0;
        // A signal can interrupt read() before any byte arrives; that is no failure, so the call
        // is repeated.
        do {
            n = ::read(file.fd, block.data(), block.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) unreadable(path, importer.line(), errno);
        if (n == 0) break;
        checksum.add(std::string_view(block.data(), static_cast<std::size_t>(n)));
        importer.feed(std::string_view(block.data(), static_cast<std::size_t>(n)), result.spins);
        // The importer counts the spins in its summary, so emptying the vector loses no count.
        if (!control.keepSpins) result.spins.clear();
        if (control.progress) control.progress(importer.bytes(), size);
    }
    importer.finish(result.spins);
    if (!control.keepSpins) result.spins.clear();
    result.summary = importer.summary();
    if (::fstat(file.fd, &st) != 0) unreadable(path, importer.line(), errno);
    // The number of spins comes from the summary, because result.spins may have been emptied on
    // the way.
    result.read = {importer.bytes(), checksum.value(), modifiedTime(st), result.summary.spins};
    return result;
}

// No file stands behind the text, so `read` keeps its zeros. An empty text is refused by finish().
Imported importText(std::string_view text, const std::string& name, const ImportOptions& options) {
    PermanenceImporter importer(name, options);
    Imported result;
    importer.feed(text, result.spins);
    importer.finish(result.spins);
    result.summary = importer.summary();
    return result;
}

}  // namespace zandolor::permanence
