#pragma once
// The database engine opens a data set, its journal, write-ahead log and shared-memory file
// by name, and would look the path's folders up again each time. Here it opens them in the
// folder the file layer's walk holds (whole_file::ResolvedPath): the engine is given the name
// "/proc/self/fd/<the held folder>/<file>", which the system resolves through the open folder
// itself, and a thin layer over the engine's own file access ("kyt-held") takes such names as
// they stand instead of following the links it finds in them. The engine's own opens follow no
// link in the last name: a link put there meanwhile fails the open.
//
// What lies beside a data set in its held folder under the names of its journal ("-journal"),
// write-ahead log ("-wal") and shared-memory file ("-shm") is used only where it is a regular
// file of one name that no one may write who may not write the data set the engine has open
// (who_may_write.h), and, for a journal or write-ahead log, only where it is the data set's own
// (held_journal_identity.cpp).
// Anything else, another user's file, a file with another name, or no regular file at all, is
// never opened in a way that can block and never used: the engine is told that there is no
// journal and no write-ahead log (a read reads the data set as it stands), and an open of it is
// refused at the moment the engine opens it, judged by the very descriptor the engine then gets
// (journals and write-ahead logs are opened here and handed to the engine as they are; the
// engine's own open of the shared-memory file is judged as it happens). A journal that names a
// super-journal is never played and nothing it names is looked at; nor is a journal of another
// data set, nor a write-ahead log beside a data set that keeps a rollback journal.
//
// One rule answers every file access of the engine, default deny: the data set and those three
// files beside it, judged; the engine's unnamed temporary files; any other name is refused to
// open, reported absent and never removed, whether the engine asks the layer or makes the
// system call itself.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/file/resolved_path.h"

namespace dao::detail {

// The layer's name for sqlite3_open_v2 (registered at the first call); nullptr where the
// engine's file access gives no way to judge what it opens. A data set opened by its path goes
// through it too, as the engine's own file access opens one, so that every data set file the
// engine has open is known here (ReadDataSetStart), and what lies beside it is judged as in a
// held folder: its own folder, opened as the engine opens it.
const char* HeldFolderVfs();

// The name the engine is given for the file of the walk (its folder held, its last name);
// "" where the system gives no way into a held folder (no /proc): then the caller opens by the
// link-free path.
std::string EngineName(const whole_file::ResolvedPath& where);

// The status of the data set file name in the held folder (st) and, for a regular file, up to
// size bytes from its start (head): the count read, else -1 with errno. Opened without blocking
// (a FIFO or device named as a data set must not hang it) and never through a link. The engine's
// locks are this process's on the file, and closing any descriptor of the file drops them all:
// where the engine has the file open, its own descriptor is read, and one opened here is closed
// as CloseDataSetFile closes one.
ssize_t ReadDataSetStart(int folder, const std::string& name, struct stat& st, char* head, std::size_t size);

// Closes a descriptor of a data set file opened outside the engine, or, while the engine has
// that file open, keeps it until the engine has let go of the file.
void CloseDataSetFile(int fd);

// Tests only: from now on the system gives no way into a held folder (as without /proc).
void SetNoProcForTest(bool no_proc);

// Tests only: race runs (nullptr: nothing) just after the layer has looked at a file beside a
// data set (name in folder) and just after it opened what lies there, before it is judged.
void SetBesideRaceForTest(void (*race)(int folder, const char* name));

// Tests only: race runs (nullptr: nothing) just before the layer empties a journal it may not
// remove (name in folder), once the engine has closed it.
void SetEmptyRaceForTest(void (*race)(int folder, const char* name));

// The same as a URI of the file opened for reading only as it stands: no journal of it rolled
// back and no file made beside it.
std::string ReadOnlyUri(const std::string& engine_name);

// While a data set is open on a held folder, the folder's text for the messages.
void ShowFolderAs(int folder, const std::string& text);
void ForgetFolder(int folder);

// The path a user knows for a name the engine was given (the name itself where it is one).
std::string ShownName(const std::string& engine_name);

// A link another user planted where the engine keeps the data set's journal, write-ahead log
// or shared-memory file, in a folder others may write, of neither this user nor the folder's
// owner: its path as shown; "" for none.
std::string PlantedJournalLink(sqlite3* db);
std::string PlantedJournalLink(const whole_file::ResolvedPath& where);

// Why a file beside a data set is not used.
enum class Why {
    NotRegular,      // no regular file (a FIFO, a device, a socket, a folder)
    MoreNames,       // a regular file with another name: whoever may write any of its names could
                     // have chosen its content
    MayNotWrite,     // a regular file of a user who may not write the data set
    SuperJournal,    // a journal naming a super-journal, which this program never makes: never
                     // played, and nothing it names is opened, read, waited on or removed
    CannotRollBack,  // a hot journal of a user who may write the data set, which this user may
                     // not roll back (it or the data set not writable)
    OthersMayWrite,  // a regular file of a user who may write the data set, whose mode or access
                     // list lets users write it who may not write the data set
    NotItsOwn,       // a journal made for another data set, or moved here: never played
    NoLogKept,       // a write-ahead log beside a data set that keeps a rollback journal (this
                     // program makes no other): never read
};

// A file beside a data set under one of those names that is not used (see above): its path as
// shown, who left it (the user's name where the account database has one, else the number),
// why, and its kind (its type bits); file "" for none.
struct Leftover {
    std::string file;
    std::string by;
    Why why = Why::MayNotWrite;
    mode_t kind = S_IFREG;
    explicit operator bool() const { return !file.empty(); }
};

// What lies beside the data set of the walk where (open as db) now, judged by its name.
Leftover UnusedLeftover(const whole_file::ResolvedPath& where, sqlite3* db);

// The file beside db's data set the engine was last refused to open, once.
Leftover RefusedLeftover(sqlite3* db);

// The journal beside db's data set, as one that this user cannot roll back (CannotRollBack);
// file "" where there is none.
Leftover HotJournal(sqlite3* db);

}  // namespace dao::detail
