#pragma once
// Inside the layer "kyt-held" (held_folder_vfs.h): the data sets the engine has open, and the
// files beside them, shared by the layer's parts (the layer itself, the journals it hands to the
// engine, the engine's data set file wrapped with its system calls, the names shown in messages).
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/held_folder_vfs.h"
#include "platform/dao/who_may_write.h"

namespace dao::detail {

inline constexpr char kProcFolders[] = "/proc/self/fd/";
inline constexpr const char* kBeside[] = {"-journal", "-wal", "-shm"};
inline constexpr int kSectorSize = 4096;  // the engine's own for files it knows nothing of

// The database file of a data set, as the engine opened it: the engine's own file follows this
// one in the same memory. A data set opened by its path has its own folder held here too, so
// that what lies beside it is opened in the folder it was opened in.
struct MainFile {
    sqlite3_file base;
    const char* engine_name;  // as the engine opened it; it keeps it until the file is closed
    int folder;               // the held folder (own_folder: opened here for a data set opened by path)
    bool own_folder;
    const char* name;         // in the folder, within engine_name
    int fd;                   // the engine's own descriptor: read here, never closed (closing any
                              // descriptor of a file would drop this process's locks on it)
    dev_t device;             // the file's, as the engine has it open
    ino_t inode;
    int closed_journal;       // its rollback journal's descriptor the engine closed last, kept for
                              // the journal's removal (-1: none); s.mutex held
    MainFile* next;
    MainFile* prev;
    sqlite3_file* Engine();
};

inline constexpr std::size_t kEngineOffset =
    (sizeof(MainFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

inline sqlite3_file* MainFile::Engine() {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + kEngineOffset);
}

// A file beside a data set the engine was refused (its name in the folder).
struct Refusal {
    std::string name;
    uid_t owner = 0;
    Why why = Why::MayNotWrite;
    mode_t kind = S_IFREG;
};

// A descriptor of a data set file opened here while the engine had that file open: kept until
// the engine lets go of the file.
struct Parked {
    dev_t device;
    ino_t inode;
    int fd;
};

struct State {
    std::mutex mutex;
    std::map<int, std::string> folders;         // held folder: its text
    std::map<std::string, Refusal> refused;     // data set's engine name: the last file refused beside it
    MainFile* open = nullptr;
    std::vector<Parked> parked;
};

// Never destroyed: data sets still open at the program's end close after static objects go.
State& TheState();

// The data set a file beside it belongs to, as the engine has it open.
struct DataSet : DataSetRights {
    int sector = kSectorSize;
    int device = SQLITE_IOCAP_POWERSAFE_OVERWRITE;
};

DataSet DataSetOf(MainFile& main);

// The engine's open data set file that is this file (device and inode), if any; s.mutex held.
MainFile* OpenAs(State& s, dev_t device, ino_t inode);

// The open data set whose journal (suffix "-journal"), write-ahead log ("-wal") or
// shared-memory file ("-shm") the engine names (its name followed by the suffix), and that
// file's name in its folder (leaf); nullptr for any other name. s.mutex held.
MainFile* BesideOf(State& s, const char* engine_name, std::string_view& suffix, std::string& leaf);

// The held folder and the file's name in an engine name; false for any other name.
bool Split(const char* engine_name, int& folder, const char*& name);

// Opens name beside a data set in the held folder as the engine asks (flags: the access mode,
// O_CREAT, O_EXCL), never blocking and never through a link, where it may be used: made by this
// open (made), or a regular file of one name that no one may write who may not write the data
// set, as the descriptor opened says (its owner looked at first, its access list once opened). Else -1 with errno; refused where what lies there may not be used
// (remembered for data_set's messages). One made here is closed to all but this user (mode 0600)
// until the caller gives it its rights through the descriptor.
int OpenBeside(int folder, const char* name, int flags, const DataSet& ds, const char* data_set, bool& made,
               bool& refused);

// Keeps fd, the descriptor of main's rollback journal that the engine has closed, for the
// journal's removal; one kept before is closed.
void KeepClosedJournal(MainFile& main, int fd);

// Remembers the file name beside data_set (engine name) refused, of status st, why.
void Refuse(const char* data_set, const char* name, const struct stat& st, Why why);

// Whether the rollback journal open as fd (size bytes) ends in a super-journal record: the
// name of a file holding the journals of one save over several databases, which the engine
// would open, read and delete. This program never makes one (it attaches no second database).
bool NamesSuperJournal(int fd, off_t size);

int OpenAt(int folder, const char* name, int flags, mode_t mode);

// A journal's first header holds, in bytes the engine leaves unused, the identity of the data set
// it is written for (held_journal_identity.cpp).
inline constexpr int kStampOffset = 28;
inline constexpr int kStampSize = 28;
void JournalStamp(const DataSet& ds, unsigned char (&stamp)[kStampSize]);

// Whether the rollback journal open as fd (status journal) is the data set's own: one the engine
// would play nothing of, one stamped for it, or another program's that nothing changed after its
// last write, written no later than the data set's last write or holding its page 1 as it is. A
// journal of another data set moved beside it is not.
bool OwnJournal(int fd, const struct stat& journal, const DataSet& ds);

// Whether the data set's header says it keeps a rollback journal (no write-ahead log is its own).
bool KeepsRollbackJournal(const DataSet& ds);

// Whether what lies beside the data set, open as fd (status st), a rollback journal (journal) or
// a write-ahead log, is not used for what it holds (why): a journal naming a super-journal or of
// another data set, a write-ahead log beside a data set that keeps a rollback journal.
bool NotUsed(int fd, const struct stat& st, bool journal, const DataSet& ds, Why& why);

// Journals and write-ahead logs, opened here and handed to the engine (held_journal.cpp).
int OpenJournal(MainFile& main, const std::string& leaf, sqlite3_file* file, int flags, int* out_flags);
std::size_t JournalFileSize();

// The engine's data set file, wrapped (held_data_set_file.cpp).
int OpenMain(sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags);
extern const sqlite3_io_methods kMainMethods;

// Puts the layer's rule between the engine and its own system calls; false where the engine
// gives no way to.
bool WrapSystemCalls(sqlite3_vfs* engine);

// Runs the engine's open of its own unnamed temporary file: its system calls then reach the
// temporary folder as the engine chooses.
int OpenTemporary(sqlite3_vfs* engine, sqlite3_file* file, int flags, int* out_flags);

}  // namespace dao::detail
