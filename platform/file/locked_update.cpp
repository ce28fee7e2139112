#include "platform/file/locked_update.h"

#include <cerrno>

#include "platform/file/held_file.h"

namespace whole_file {

UpdateResult Update(const std::string& path, std::size_t max_bytes,
                    const std::function<bool(const Result& read, std::string& content)>& change,
                    const std::function<void(const Result& read, const std::string& written)>& check) {
    UpdateResult u;
    // A file another program made first while this one was making it is read and changed
    // again, as it stands then.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Held h;
        Hold(path, h);
        u.lock = h.lock;
        if (!u.lock) return u;
        // A file the write would refuse is neither read nor changed.
        if (!h.examined) {
            u.write = h.examined;
            return u;
        }
        // Read from the file held, never by its name again: what the name leads to may have
        // changed since the walk.
        std::string content;
        const Result read = ReadHeld(h, max_bytes, content);
        u.changed = change(read, content);
        if (!u.changed) return u;
        bool raced = false;
        u.write = WriteHeld(h, content, raced);
        if (raced) continue;
        // Copies of killed writes go once this one is done, still under its lock.
        if (u.Written()) RemoveStaleCopiesOf(h.where);
        if (u.Written() && check) {
            std::string written;
            const Result back = ReadWritten(h, max_bytes, written);
            check(back, written);
        }
        return u;
    }
    u.write = {Fault::System, EAGAIN, path};
    return u;
}

}  // namespace whole_file
