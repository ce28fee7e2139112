#include "platform/file/locked_update.h"

#include "platform/file/held_file.h"

namespace whole_file {

UpdateResult Update(const std::string& path, const std::function<bool(std::string& content)>& change,
                    const std::function<void()>& check) {
    UpdateResult u;
    // A file another program made first while this one was making it is read and changed
    // again, as it stands then.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Held h;
        Hold(path, h);
        u.lock = h.lock;
        if (!u.lock) return u;
        std::string content;
        u.changed = change(content);
        if (!u.changed) return u;
        bool raced = false;
        u.write = WriteHeld(h, content, raced);
        if (raced) continue;
        if (u.Written() && check) check();
        return u;
    }
    u.write = {Fault::System, EAGAIN, path};
    return u;
}

}  // namespace whole_file
