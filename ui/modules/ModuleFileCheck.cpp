#include "ui/modules/ModuleFileCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "base/SafeFiles.h"

namespace zandolor::ui {

namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

constexpr unsigned char NativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
#if defined(__x86_64__)
constexpr std::uint16_t NativeMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t NativeMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr std::uint16_t NativeMachine = EM_386;
#else
constexpr std::uint16_t NativeMachine = EM_NONE;  // any machine: the loader checks it
#endif

// Whether `count` entries of `entry` bytes from `offset` lie within `size` bytes, without
// overflow.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t entry, std::uint64_t size) {
    return offset <= size && (entry == 0 || count <= (size - offset) / entry);
}

// Reads `count` records of type T from `offset`; false when the file gives fewer bytes.
template <class T>
bool readTable(int fd, std::uint64_t offset, std::size_t count, std::vector<T>& table) {
    table.resize(count);
    const std::size_t bytes = count * sizeof(T);
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(fd, reinterpret_cast<char*>(table.data()) + done, bytes - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string headerFault(const Header& h, std::uint64_t size) {
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "no ELF file";
    if (h.e_ident[EI_CLASS] != NativeClass || h.e_ident[EI_DATA] != NativeOrder ||
        (NativeMachine != EM_NONE && h.e_machine != NativeMachine))
        return "an ELF file for another kind of machine";
    if (h.e_type != ET_DYN) return "no shared object";
    if (h.e_phentsize != sizeof(Segment) || h.e_phnum == 0 ||
        !within(h.e_phoff, h.e_phnum, sizeof(Segment), size))
        return "its program headers lie beyond its end";
    if (h.e_shoff != 0 &&
        (h.e_shentsize != sizeof(Section) ||
         !within(h.e_shoff, h.e_shnum == 0 ? 1 : h.e_shnum, sizeof(Section), size)))
        return "its section headers lie beyond its end";
    return {};
}

std::string segmentsFault(int fd, const Header& h, std::uint64_t size) {
    std::vector<Segment> segments;
    if (!readTable(fd, h.e_phoff, h.e_phnum, segments)) return "its program headers cannot be read";
    for (const Segment& s : segments) {
        if (s.p_type != PT_NULL && !within(s.p_offset, s.p_filesz, 1, size))
            return "a segment lies beyond its end";
    }
    return {};
}

std::string sectionsFault(int fd, const Header& h, std::uint64_t size) {
    if (h.e_shoff == 0) return {};
    std::vector<Section> sections;
    if (!readTable(fd, h.e_shoff, h.e_shnum == 0 ? 1 : h.e_shnum, sections))
        return "its section headers cannot be read";
    const std::uint64_t count = h.e_shnum == 0 ? sections[0].sh_size : h.e_shnum;
    if (count != sections.size() &&
        (!within(h.e_shoff, count, sizeof(Section), size) ||
         !readTable(fd, h.e_shoff, static_cast<std::size_t>(count), sections)))
        return "its section headers lie beyond its end";
    for (const Section& s : sections) {
        if (s.sh_type != SHT_NOBITS && s.sh_type != SHT_NULL &&
            !within(s.sh_offset, s.sh_size, 1, size))
            return "a section lies beyond its end";
    }
    return {};
}

}  // namespace

std::string moduleFileFault(const std::string& path) {
    base::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return std::generic_category().message(errno);
    if (!S_ISREG(st.st_mode)) return "no regular file";
    const auto size = static_cast<std::uint64_t>(st.st_size);
    std::vector<Header> header;
    if (size < sizeof(Header) || !readTable(fd.get(), 0, 1, header))
        return "shorter than an ELF header";
    if (std::string fault = headerFault(header[0], size); !fault.empty()) return fault;
    if (std::string fault = segmentsFault(fd.get(), header[0], size); !fault.empty()) return fault;
    return sectionsFault(fd.get(), header[0], size);
}

}  // namespace zandolor::ui
