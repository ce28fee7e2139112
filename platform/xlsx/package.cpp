// The zip container: reading the original from memory, writing a new archive
// that copies untouched entries without recompressing them, and replacing the
// file on disk whole.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/file/whole_file.h"
#include "platform/xlsx/allocation_seam.h"
#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

// The error of an archive or of an entry being read.
[[noreturn]] void ThrowArchiveError(zip_t* z, Damage kind, std::vector<std::string> names = {}) {
    ThrowZipError(zip_get_error(z), kind, std::move(names));
}
// An entry's error outlives the entry, which is closed before it is thrown.
zip_error_t CopyOfError(zip_error_t* error) {
    zip_error_t copy;
    zip_error_init(&copy);
    zip_error_set(&copy, zip_error_code_zip(error), zip_error_code_system(error));
    return copy;
}

// Frees a source or an archive on every path out of a function.
struct SourceGuard {
    zip_source_t* s;
    ~SourceGuard() {
        if (s) zip_source_free(s);
    }
};
struct ArchiveGuard {
    zip_t* z;
    ~ArchiveGuard() {
        if (z) zip_discard(z);
    }
};

// Inflating is bounded: a small file must not unpack into gigabytes. Real
// workbooks stay far below these limits; a part may be packed tighter than the
// ratio only while it is small, and small parts are bounded by their sum.
constexpr zip_uint64_t kMaxPartSize = 256u << 20;
constexpr zip_uint64_t kMaxRatio = 200;
constexpr zip_uint64_t kRatioFreeSize = 16u << 20;

void CheckInflated(const std::string& name, zip_uint64_t inflated, zip_uint64_t packed) {
    if (inflated > kMaxPartSize) throw DamageError(Damage::PartTooLarge, {name});
    if (inflated > kRatioFreeSize && inflated / kMaxRatio > packed) throw DamageError(Damage::PartPackedTooTight, {name});
}

void CheckTotal(zip_uint64_t inflated) {
    static_assert(kMaxUnpackedSize == size_t{256} << 20, "the message names the limit");
    if (inflated > kMaxUnpackedSize) throw DamageError(Damage::PartsTooLarge, {});
}

uint32_t Little(std::string_view bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// The zip library reports some of its allocation failures while it reads the central
// directory as "Not a zip archive". Where it refused the archive, a block as large as
// reading the directory needs tells a lack of memory from damage.
void ThrowIfNoRoomForTheDirectory(std::string_view bytes) {
    constexpr size_t kEndRecord = 22, kLongestComment = 65535;
    const size_t from = bytes.size() > kEndRecord + kLongestComment ? bytes.size() - kEndRecord - kLongestComment : 0;
    const size_t at = bytes.substr(from).rfind(std::string_view("PK\x05\x06", 4));
    size_t entries = 0, directory = 0;
    if (at != std::string_view::npos && from + at + kEndRecord <= bytes.size()) {
        entries = Little(bytes, from + at + 10, 2);
        directory = Little(bytes, from + at + 12, 4);
        if (entries == 0xFFFF || directory == 0xFFFFFFFF) {  // zip64: bounded by the file
            entries = bytes.size() / 46;
            directory = bytes.size();
        }
    }
    // The directory read whole, and for each entry its record, name and extra fields.
    const size_t need = (size_t{1} << 20) + 2 * directory + 512 * entries;
    void* volatile probe = std::malloc(need);
    const bool room = probe != nullptr;
    std::free(probe);
    if (!room) throw std::bad_alloc();
}

using seam::Allocation;
using seam::AllocationFails;

// The zip library's calls where a test may let the memory run out, reported as the
// library reports it.
zip_t* OpenArchive(zip_source_t* source, zip_error_t* error) {
    if (AllocationFails(Allocation::ZipLibrary)) {
        zip_error_set(error, ZIP_ER_MEMORY, 0);
        return nullptr;
    }
    return zip_open_from_source(source, ZIP_RDONLY, error);
}
zip_int64_t ReadEntry(zip_file_t* f, void* into, zip_uint64_t size, bool deflated, Allocation where) {
    if (deflated && AllocationFails(where)) {
        zip_error_set(zip_file_get_error(f), ZIP_ER_ZLIB, Z_MEM_ERROR);
        return -1;
    }
    return zip_fread(f, into, size);
}
zip_source_t* NewBuffer(zip_error_t* error) {
    if (AllocationFails(Allocation::NewArchive)) {
        zip_error_set(error, ZIP_ER_MEMORY, 0);
        return nullptr;
    }
    return zip_source_buffer_create(nullptr, 0, 0, error);
}

}  // namespace

void ThrowIfOutOfMemory(zip_error_t* error) {
    const int code = zip_error_code_zip(error);
    if (code == ZIP_ER_MEMORY || (code == ZIP_ER_ZLIB && zip_error_code_system(error) == Z_MEM_ERROR))
        throw std::bad_alloc();
}

void ThrowZipError(zip_error_t* error, Damage kind, std::vector<std::string> names) {
    ThrowIfOutOfMemory(error);
    DamageDetail d{kind, std::move(names), zip_error_strerror(error), zip_error_code_zip(error)};
    zip_error_fini(error);
    throw DamageError(std::move(d));
}

std::unique_ptr<ZipPackage> ZipPackage::Load(std::string bytes) {
    std::unique_ptr<ZipPackage> p(new ZipPackage);
    p->bytes_ = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(p->bytes_.data(), p->bytes_.size(), 0, &error);
    if (!source) ThrowZipError(&error, Damage::Archive);
    // No strict consistency check: it refuses archives whose local headers
    // leave the sizes to a data descriptor, which every other reader opens.
    // Each entry's CRC is checked below instead.
    p->zip_ = OpenArchive(source, &error);
    if (!p->zip_) {
        zip_source_free(source);
        ThrowIfOutOfMemory(&error);
        ThrowIfNoRoomForTheDirectory(p->bytes_);
        ThrowZipError(&error, Damage::Archive);
    }
    zip_error_fini(&error);
    zip_int64_t count = zip_get_num_entries(p->zip_, 0);
    // What the entries declare, all of it before anything is inflated.
    std::vector<zip_uint64_t> packed, sizes;
    zip_uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(p->zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) {
            ThrowIfOutOfMemory(zip_get_error(p->zip_));
            throw DamageError(Damage::EntryWithoutName, {});
        }
        p->names_.emplace_back(name);
        // A second entry of a name would be read nowhere, and no new archive may hold it.
        if (!p->index_.emplace(Lower(name), i).second) throw DamageError(Damage::EntryTwice, {name});
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(p->zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            ThrowArchiveError(p->zip_, Damage::EntryUnreadable, {name});
        p->methods_.push_back(st.comp_method);
        CheckInflated(name, st.size, st.comp_size);
        declared += st.size;  // each within the part limit: the sum cannot wrap
        CheckTotal(declared);
        packed.push_back(st.comp_size);
        sizes.push_back(st.size);
    }
    // Read each entry through to the end: libzip checks its CRC there, this
    // loop its size. The counts are checked as they grow, whatever the entries declare.
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::string& name = p->names_[static_cast<size_t>(i)];
        zip_file_t* f = zip_fopen_index(p->zip_, static_cast<zip_uint64_t>(i), 0);
        if (!f) ThrowArchiveError(p->zip_, Damage::EntryUnreadable, {name});
        zip_int64_t n;
        zip_uint64_t inflated = 0;
        try {
            const bool deflated = p->methods_[static_cast<size_t>(i)] != ZIP_CM_STORE;
            while ((n = ReadEntry(f, buffer.data(), buffer.size(), deflated, Allocation::Zlib)) > 0) {
                inflated += static_cast<zip_uint64_t>(n);
                total += static_cast<zip_uint64_t>(n);
                CheckInflated(name, inflated, packed[static_cast<size_t>(i)]);
                CheckTotal(total);
            }
        } catch (...) {
            zip_fclose(f);
            throw;
        }
        if (n < 0) {
            zip_error_t failure = CopyOfError(zip_file_get_error(f));
            zip_fclose(f);
            ThrowZipError(&failure, Damage::EntryUnreadable, {name});
        }
        zip_fclose(f);
        // The zip library does not compare what an entry gives with the size it declares.
        if (inflated != sizes[static_cast<size_t>(i)]) throw DamageError(Damage::EntryWrongSize, {name});
    }
    return p;
}

ZipPackage::~ZipPackage() {
    if (zip_) zip_discard(zip_);
}

bool ZipPackage::Has(const std::string& name) const { return index_.count(Lower(name)) != 0; }

std::string ZipPackage::CanonicalName(const std::string& name) const {
    auto it = index_.find(Lower(name));
    return it == index_.end() ? name : names_[static_cast<size_t>(it->second)];
}

std::string ZipPackage::Read(const std::string& name) const {
    auto it = index_.find(Lower(name));
    if (it == index_.end()) throw DamageError(Damage::PartMissing, {name});
    auto i = static_cast<zip_uint64_t>(it->second);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, i, 0, &st) != 0) throw DamageError(Damage::PartUnreadable, {name});
    CheckInflated(name, st.size, st.comp_size);  // Load has read it through within the limits
    zip_file_t* f = zip_fopen_index(zip_, i, 0);
    if (!f) {
        ThrowIfOutOfMemory(zip_get_error(zip_));
        throw DamageError(Damage::PartUnreadable, {name});
    }
    std::string out;
    try {
        if (AllocationFails(Allocation::PartBuffer)) throw std::bad_alloc();
        out.resize(static_cast<size_t>(st.size));
    } catch (...) {
        zip_fclose(f);
        throw;
    }
    zip_int64_t got = ReadEntry(f, out.data(), out.size(), st.comp_method != ZIP_CM_STORE, Allocation::PartRead);
    char extra;
    zip_int64_t beyond = got >= 0 ? zip_fread(f, &extra, 1) : 0;  // 0 at the end, after the CRC check
    zip_error_t failure = CopyOfError(zip_file_get_error(f));
    zip_fclose(f);
    ThrowIfOutOfMemory(&failure);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size || beyond != 0)
        throw DamageError(Damage::PartUnreadable, {name});
    return out;
}

std::string ZipPackage::Rebuild(const std::map<std::string, std::string>& replaced,
                                const std::set<std::string>& removed) const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = NewBuffer(&error);
    if (!target) ThrowZipError(&error, Damage::Archive);
    SourceGuard targetGuard{target};
    zip_source_keep(target);  // the archive below frees it once; we read it afterwards
    zip_t* out = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!out) {
        zip_source_free(target);  // drop the extra reference
        ThrowZipError(&error, Damage::Archive);
    }
    zip_error_fini(&error);
    ArchiveGuard outGuard{out};

    std::map<std::string, const std::string*> byLower;
    for (const auto& [name, content] : replaced) byLower[Lower(name)] = &content;
    std::set<std::string> removedLower;
    for (const auto& name : removed) removedLower.insert(Lower(name));

    for (size_t i = 0; i < names_.size(); ++i) {
        const std::string& name = names_[i];
        std::string lower = Lower(name);
        if (removedLower.count(lower)) continue;
        auto rep = byLower.find(lower);
        zip_source_t* s;
        if (rep != byLower.end()) {
            s = zip_source_buffer(out, rep->second->data(), rep->second->size(), 0);
        } else {
            s = zip_source_zip(out, zip_, i, ZIP_FL_COMPRESSED, 0, -1);
        }
        if (!s) ThrowArchiveError(out, Damage::Archive);
        zip_int64_t idx = zip_file_add(out, name.c_str(), s, ZIP_FL_ENC_GUESS);
        if (idx < 0) {
            zip_source_free(s);
            ThrowArchiveError(out, Damage::Archive);
        }
        // Each entry keeps its method: a stored one stays stored (libzip would
        // deflate it otherwise). A rewritten part is deflated at the fastest
        // level: a batch saves after every run, and the save time matters more
        // than a slightly smaller file.
        bool stored = methods_[i] == ZIP_CM_STORE;
        if (stored || rep != byLower.end())
            if (zip_set_file_compression(out, static_cast<zip_uint64_t>(idx), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                         stored ? 0 : 1) != 0)
                ThrowArchiveError(out, Damage::Archive);
    }
    if (zip_close(out) != 0) ThrowArchiveError(out, Damage::Archive);
    outGuard.z = nullptr;

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_open(target) != 0) throw std::runtime_error("cannot read the new archive");
    if (zip_source_stat(target, &st) != 0) {
        zip_source_close(target);
        throw std::runtime_error("cannot read the new archive");
    }
    std::string result(static_cast<size_t>(st.size), '\0');
    zip_int64_t got = zip_source_read(target, result.data(), result.size());
    zip_source_close(target);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) throw std::runtime_error("cannot read the new archive");
    return result;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const whole_file::Result r = whole_file::Write(path, bytes);
    if (!r) throw std::runtime_error(r.Text());
}

}  // namespace xlsx::detail
