#pragma once
// INI files with the semantics of the Windows profile functions: case-insensitive
// sections and keys, the caller's default for a missing file, section or key,
// other content of a shared file preserved on write, atomic rewrite.
//
// Files are handled as bytes: values come back exactly as stored (UTF-8 or a
// legacy single-byte code page alike) and a rewrite changes only the line of the
// key written. Section and key names compare case-insensitively in ASCII.
#include <memory>
#include <optional>
#include <string>

#include "platform/file/whole_file.h"

namespace ini {

// The value of key in section, or defaultText (trailing blanks removed) when the
// file, section or key is missing, or the file cannot be read (ProfileRead tells
// which); "" for an empty value. Truncated to size - 1
// bytes, never inside a UTF-8 character. Blanks around the value are removed, as
// are one pair of enclosing quotes (both '"' or both '\'').
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, const std::string& path,
                                    int size = 512);

// The same lookup without default or truncation: nullopt when the file, section
// or key is missing or the file cannot be read. The first occurrence of a repeated
// key counts.
std::optional<std::string> GetProfileValue(const std::string& section, const std::string& key,
                                           const std::string& path);

// How path reads for the lookups: None where it was read whole or there is no such file (the
// lookups then give their defaults); else why it could not be read whole (Busy: another
// program saving it held it without progress past the wait; no permission; ...), and then a
// default or nullopt a lookup gives tells nothing of the key. Within a ReadScope of path it is
// the scope's one reading (made now when not yet), which the scope's lookups then answer from:
// a caller that must not act on a default checks this first, in the scope of its lookups.
whole_file::Result ProfileRead(const std::string& path);

// Writes key=value into section, creating file, section or key as needed and
// keeping everything else. A key the file already holds with exactly this value
// (blanks around it aside) is not written again: true, and the file is not touched,
// whether or not it could be written. Returns false
// (writing nothing) when the value holds a CR or LF or the file cannot be written:
// a read-only file (no write permission bit, even for the superuser) is left
// untouched. The folder must exist. Another
// process writing the same file at the same time is waited for (platform/file/
// locked_update.h); false when it holds the file without progress for a few seconds. The
// look at whether the file holds the value already waits for no save: a write waits once.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

// Why a write of WriteProfileString wrote nothing.
enum class WriteFault {
    None,
    Unstorable,  // the value holds a CR, LF or NUL, or a name could not be read back as written
    Busy,        // another program kept writing the file for longer than the wait
    Failed,      // the file could not be read or written: reason says why
};

struct WriteResult {
    WriteFault fault = WriteFault::None;
    whole_file::Result reason;  // of a Failed write
    explicit operator bool() const { return fault == WriteFault::None; }
};

// WritePrivateProfileString with the reason of a failure.
WriteResult WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& path);

// One reading of a file for all the lookups of one operation: while a ReadScope for
// path lives, the lookups of path on this thread are answered from a single reading of
// the file, made at the first of them (start-up reads some twenty keys of a file that
// may be large). A write through WritePrivateProfileString to path is read again by
// the next lookup. Each operation has its own scope, so what another program wrote in
// between is seen by the next one; without a scope every lookup reads the file.
class ReadScope {
public:
    explicit ReadScope(std::string path);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    struct Reading;

private:
    std::unique_ptr<Reading> reading_;
    Reading* outer_;  // the scope this one is nested in, if any
};

}  // namespace ini
