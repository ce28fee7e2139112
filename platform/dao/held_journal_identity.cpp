// Whose journal lies beside a data set. A journal holds pages of the data set it was written for,
// as they were before a save: played into another data set, it breaks that one. One moved beside
// a data set keeps the rights it had where it was written, so its rights cannot tell; its content
// and times can. The journals handed to the engine here carry the identity of their data set
// (its inode and birth time) in the first header's bytes the engine leaves unused; a journal
// another program wrote for the data set (the engine's own tool) counts as its own only where
// nothing changed it after its last write (a move, a new name, a change of its rights sets its
// change time), and then where it was written no later than the data set's last write, or where
// the page 1 it holds is the data set's own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/dao/held_files.h"

namespace dao::detail {

namespace {

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr char kStampMagic[8] = {'k', 'y', 't', '-', 'h', 'e', 'l', 'd'};
constexpr int kHeaderFields = 28;  // magic, records, checksum seed, pages, sector and page size

bool ReadAt(int fd, void* out, std::size_t n, off_t at) {
    auto* p = static_cast<unsigned char*>(out);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, p + got, n - got, at + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

std::uint32_t Big32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutBig(unsigned char* p, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<unsigned char>(v);
}

bool NotLater(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// Another program's journal: changed no later than its own last write, as the engine leaves one
// it was cut off writing (a write sets both times alike, to the file system's clock tick; a move,
// a new name or a change of rights sets the change time alone, and no user can set it back); and
// then changed no later than the data set's last write (the engine syncs its journal before it
// overwrites a page of the data set), or holding, as its first page, the data set's own page 1 as
// it is now. Compared to the nanosecond: a move within the tick of the last write goes unseen.
bool OthersJournalIsOwn(int fd, const struct stat& journal, const unsigned char* header, const DataSet& ds) {
    const struct timespec& changed = journal.st_ctim;
    if (!NotLater(changed, journal.st_mtim)) return false;
    if (NotLater(changed, ds.st.st_mtim)) return true;
    const std::uint32_t sector = Big32(header + 20), page = Big32(header + 24);
    if (page < 512 || page > 65536 || (page & (page - 1)) || sector < 32 || sector > 65536) return false;
    unsigned char number[4];
    if (!ReadAt(fd, number, sizeof number, sector) || Big32(number) != 1) return false;
    std::vector<unsigned char> theirs(page), ours(page);
    return ReadAt(fd, theirs.data(), page, sector + 4) && ReadAt(ds.fd, ours.data(), page, 0) && theirs == ours;
}

}  // namespace

void JournalStamp(const DataSet& ds, unsigned char (&stamp)[kStampSize]) {
    std::memcpy(stamp, kStampMagic, sizeof kStampMagic);
    struct statx sx {};
    const bool born = ds.fd >= 0 && ::statx(ds.fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME);
    PutBig(stamp + 8, ds.known ? static_cast<std::uint64_t>(ds.st.st_ino) : 0, 8);
    PutBig(stamp + 16, born ? static_cast<std::uint64_t>(sx.stx_btime.tv_sec) : 0, 8);
    PutBig(stamp + 24, born ? sx.stx_btime.tv_nsec : 0, 4);
}

bool OwnJournal(int fd, const struct stat& journal, const DataSet& ds) {
    unsigned char header[kStampOffset + kStampSize];
    // Without a first header the engine plays nothing of it.
    if (!ReadAt(fd, header, kHeaderFields, 0) || std::memcmp(header, kJournalMagic, sizeof kJournalMagic) != 0)
        return true;
    if (!ds.known || ds.fd < 0) return false;
    const bool stamped = ReadAt(fd, header + kHeaderFields, sizeof header - kHeaderFields, kHeaderFields) &&
                         std::memcmp(header + kStampOffset, kStampMagic, sizeof kStampMagic) == 0;
    if (!stamped) return OthersJournalIsOwn(fd, journal, header, ds);
    unsigned char ours[kStampSize];
    JournalStamp(ds, ours);
    return std::memcmp(header + kStampOffset, ours, kStampSize) == 0;
}

bool KeepsRollbackJournal(const DataSet& ds) {
    unsigned char versions[2];
    return ds.fd >= 0 && ReadAt(ds.fd, versions, sizeof versions, 18) && versions[0] == 1 && versions[1] == 1;
}

}  // namespace dao::detail
