/*
 * Mounts a small in-memory FUSE file system in a private mount namespace, and answers kernel
 * requests from a detached thread that reads /dev/fuse. All requests, Names and FullCloses share
 * one static State under its mutex: a map from node id to Node, with the root folder at
 * FUSE_ROOT_ID and new ids counting up from 2. A write only grows a recorded size; flushing a
 * regular file that has a nonzero size answers ENOSPC and is counted, which is how close reports a
 * full disk. The constructor seeds the root node before the serving thread starts.
 */
#include "support/full_at_close_disk.h"

#include <fcntl.h>
#include <linux/fuse.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace testing_support {

namespace {

// A file of the one folder: its name, mode, owner and size (its bytes are not kept).
struct Node {
    std::string name;
    uint32_t mode = 0;
    uint32_t uid = 0, gid = 0;
    uint64_t size = 0;
};

struct State {
    std::mutex mutex;
    // Holds the next id for a created file; ids only count up, so an id is never given again after
    // unlink.
    std::map<uint64_t, Node> nodes;  // 1: the folder itself
    uint64_t next = 2;
    // The number of flushes answered with ENOSPC.
    int full_closes = 0;
};

State& Disk() {
    // One state serves the whole process, so every FullAtCloseDisk made in it sees the same files.
    static State state;
    return state;
}

fuse_attr AttrOf(uint64_t id, const Node& n) {
    fuse_attr a{};
    a.ino = id;
    a.size = n.size;
    // Blocks are counted in 512-byte units, rounded up: a size of 513 gives 2.
    a.blocks = (n.size + 511) / 512;
    a.mode = n.mode;
    a.nlink = S_ISDIR(n.mode) ? 2 : 1;
    a.uid = n.uid;
    a.gid = n.gid;
    a.blksize = 4096;
    return a;
}

fuse_entry_out EntryOf(uint64_t id, const Node& n) {
    fuse_entry_out e{};
    e.nodeid = id;
    e.attr = AttrOf(id, n);  // nothing cached: every look asks again
    return e;
}

// The node of name in the folder, or 0.
uint64_t Find(const State& s, const char* name) {
    // A linear search over all files; names stay unique because CREATE refuses an existing one.
    for (const auto& [id, n] : s.nodes)
        if (id != FUSE_ROOT_ID && n.name == name) return id;
    return 0;
}

void Reply(int dev, uint64_t unique, int error, const void* out = nullptr, std::size_t size = 0) {
    fuse_out_header h{};
    // An error reply carries only the header, with the error negated, so ENOENT goes out as
    // -ENOENT; unique ties the reply to its request.
    h.len = static_cast<uint32_t>(sizeof h + (error == 0 ? size : 0));
    h.error = -error;
    h.unique = unique;
    char buf[sizeof h + 512];
    std::memcpy(buf, &h, sizeof h);
    if (error == 0 && size) std::memcpy(buf + sizeof h, out, size);
    (void)!::write(dev, buf, h.len);
}

// Answers one request; false once the file system is gone.
bool Serve(int dev, const fuse_in_header& in, const char* arg) {
    State& s = Disk();
    std::lock_guard<std::mutex> hold(s.mutex);
    switch (in.opcode) {
        case FUSE_INIT: {
            const auto* init = reinterpret_cast<const fuse_init_in*>(arg);
            fuse_init_out out{};
            out.major = FUSE_KERNEL_VERSION;
            // Agrees on the smaller of the two minor versions, so the kernel is offered nothing it
            // lacks.
            out.minor = std::min<uint32_t>(init->minor, FUSE_KERNEL_MINOR_VERSION);
            out.max_readahead = init->max_readahead;
            out.max_background = 16;
            out.congestion_threshold = 12;
            out.max_write = 128 * 1024;
            out.time_gran = 1;
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        // DESTROY is answered, and the false return then ends the serving loop.
        case FUSE_DESTROY: Reply(dev, in.unique, 0); return false;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT: return true;  // never answered
        case FUSE_LOOKUP: {
            // Only names directly in the root are known; a lookup under any other node gives
            // ENOENT.
            const uint64_t id = in.nodeid == FUSE_ROOT_ID ? Find(s, arg) : 0;
            if (!id) return Reply(dev, in.unique, ENOENT), true;
            const fuse_entry_out e = EntryOf(id, s.nodes[id]);
            Reply(dev, in.unique, 0, &e, sizeof e);
            return true;
        }
        case FUSE_GETATTR:
        case FUSE_SETATTR: {
            const auto it = s.nodes.find(in.nodeid);
            if (it == s.nodes.end()) return Reply(dev, in.unique, ENOENT), true;
            if (in.opcode == FUSE_SETATTR) {
                const auto* set = reinterpret_cast<const fuse_setattr_in*>(arg);
                // Only the permission bits change; the file type bits in S_IFMT stay.
                if (set->valid & FATTR_MODE) it->second.mode = (it->second.mode & S_IFMT) | (set->mode & 07777);
                if (set->valid & FATTR_UID) it->second.uid = set->uid;
                if (set->valid & FATTR_GID) it->second.gid = set->gid;
                // A truncate sets the size, and a size of 0 lets the next flush succeed.
                if (set->valid & FATTR_SIZE) it->second.size = set->size;
            }
            fuse_attr_out out{};
            out.attr = AttrOf(it->first, it->second);
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        case FUSE_CREATE: {
            const auto* create = reinterpret_cast<const fuse_create_in*>(arg);
            const char* name = arg + sizeof *create;
            if (in.nodeid != FUSE_ROOT_ID) return Reply(dev, in.unique, ENOENT), true;
            if (Find(s, name)) return Reply(dev, in.unique, EEXIST), true;
            const uint64_t id = s.next++;
            // The caller's mode has its umask applied, so 0666 under umask 022 gives 0644; owner
            // and group come from the requesting process.
            s.nodes[id] = Node{name, S_IFREG | (create->mode & ~create->umask & 07777), in.uid, in.gid, 0};
            struct {
                fuse_entry_out entry;
                fuse_open_out open;
            } out{EntryOf(id, s.nodes[id]), {id, 0, 0}};
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
            if (!s.nodes.count(in.nodeid)) return Reply(dev, in.unique, ENOENT), true;
            const fuse_open_out out{in.nodeid, 0, 0};
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        case FUSE_WRITE: {
            const auto* write = reinterpret_cast<const fuse_write_in*>(arg);
            const auto it = s.nodes.find(in.nodeid);
            if (it == s.nodes.end()) return Reply(dev, in.unique, EBADF), true;
            // Only the size is kept: writing 10 bytes at offset 100 to an empty file makes it 110.
            it->second.size = std::max<uint64_t>(it->second.size, write->offset + write->size);
            const fuse_write_out out{write->size, 0};
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        case FUSE_FLUSH: {
            // The bytes reach the disk only now, and it is full.
            const auto it = s.nodes.find(in.nodeid);
            // Empty files and folders flush fine, so making a file or truncating it to zero
            // succeeds, while any file that received bytes fails at close.
            if (it != s.nodes.end() && S_ISREG(it->second.mode) && it->second.size > 0) {
                ++s.full_closes;
                return Reply(dev, in.unique, ENOSPC), true;
            }
            Reply(dev, in.unique, 0);
            return true;
        }
        case FUSE_UNLINK: {
            const uint64_t id = in.nodeid == FUSE_ROOT_ID ? Find(s, arg) : 0;
            if (!id) return Reply(dev, in.unique, ENOENT), true;
            // The node is freed at once, so later requests on a still-open handle get ENOENT from
            // GETATTR or EBADF from WRITE.
            s.nodes.erase(id);
            Reply(dev, in.unique, 0);
            return true;
        }
        case FUSE_READDIR: Reply(dev, in.unique, 0); return true;  // read through Names() instead
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
        // These always succeed, because default_permissions has the kernel check modes itself.
        case FUSE_ACCESS: Reply(dev, in.unique, 0); return true;
        case FUSE_STATFS: {
            fuse_statfs_out out{};
            out.st.blocks = 1024;
            out.st.bsize = out.st.frsize = 4096;
            out.st.files = 1024;
            out.st.ffree = 1000;
            out.st.namelen = 255;
            Reply(dev, in.unique, 0, &out, sizeof out);
            return true;
        }
        // Anything else, such as mkdir or rename, gets ENOSYS.
        default: Reply(dev, in.unique, ENOSYS); return true;
    }
}

void ServeAll(int dev) {
    // The buffer holds FUSE's minimum read buffer plus the max_write agreed in INIT, the largest
    // request this file system can receive.
    static char buf[FUSE_MIN_READ_BUFFER + 128 * 1024];
    for (;;) {
        const ssize_t n = ::read(dev, buf, sizeof buf);
        // These errors do not end the loop: the read is simply tried again.
        if (n < 0 && (errno == EINTR || errno == ENOENT || errno == EAGAIN)) continue;
        // A read shorter than a header, including end of file or any other error, ends the thread.
        if (n < static_cast<ssize_t>(sizeof(fuse_in_header))) return;  // unmounted
        fuse_in_header in;
        std::memcpy(&in, buf, sizeof in);
        if (!Serve(dev, in, buf + sizeof in)) return;
    }
}

}  // namespace

FullAtCloseDisk::FullAtCloseDisk(const std::string& folder) {
    // A private namespace with recursively private propagation keeps this mount out of every other
    // process's tree; any failure leaves mounted_ false.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    const int dev = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (dev < 0) return;
    {
        State& s = Disk();
        std::lock_guard<std::mutex> hold(s.mutex);
        s.nodes[FUSE_ROOT_ID] = Node{"", S_IFDIR | 0777, ::geteuid(), ::getegid(), 0};
    }
    // fd hands the open device to the kernel, rootmode marks the root as a folder, user_id and
    // group_id name the mounting user, and default_permissions makes the kernel check modes.
    const std::string options = "fd=" + std::to_string(dev) + ",rootmode=40000,user_id=" + std::to_string(::geteuid()) +
                                ",group_id=" + std::to_string(::getegid()) + ",default_permissions";
    if (::mount("full-at-close", folder.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        ::close(dev);
        return;
    }
    // The thread is detached and serves until a read fails or DESTROY arrives, so it may outlive
    // this object.
    std::thread(ServeAll, dev).detach();
    mounted_ = true;
}

std::vector<std::string> FullAtCloseDisk::Names() const {
    State& s = Disk();
    std::lock_guard<std::mutex> hold(s.mutex);
    std::vector<std::string> names;
    for (const auto& [id, n] : s.nodes)
        if (id != FUSE_ROOT_ID) names.push_back(n.name);
    return names;
}

int FullAtCloseDisk::FullCloses() const {
    State& s = Disk();
    std::lock_guard<std::mutex> hold(s.mutex);
    return s.full_closes;
}

}  // namespace testing_support
