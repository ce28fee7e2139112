/*
 * Makes a folder chosen in a file dialog. HoldFolder walks a path as a write does and holds the
 * folder at its end. MakeNewFolder checks the name, walks the shown path again, and makes the
 * folder only where that walk reaches the same device and inode as the folder held before. It
 * makes the folder by name inside that held folder, never through the path's text.
 * NewFolderRefusal turns a refusal into a German or English message.
 */
#include "platform/file/new_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "platform/file/system_reason.h"

namespace whole_file {

void HoldFolder(const std::string& path, ResolvedPath& held) {
    // "/." after the name: the walk enters the folder and holds it, instead of its parent.
    Resolve(path + "/.", Links::Judged, held);
    // A walk that succeeds without holding a folder is reported as ENOENT naming path, with held
    // reset so no partial walk is left.
    if (held.result && held.folder < 0) {
        held = ResolvedPath();
        held.result = {Fault::System, ENOENT, path};
    }
}

NewFolder MakeNewFolder(const std::string& shown, const ResolvedPath& held, const std::string& name) {
    NewFolder made;
    // For example, shown "/home/u" with name "x" gives "/home/u/x", and shown "/" gives "/x".
    made.path = shown.empty() || shown.back() == '/' ? shown + name : shown + "/" + name;
    // Every early return goes through refuse, which sets the reason and result and returns a copy
    // of made.
    auto refuse = [&made](NewFolder::Refused why, Result result = {}) {
        made.refused = why;
        made.result = std::move(result);
        return made;
    };
    if (name.empty()) return refuse(NewFolder::Refused::NoName);
    // The two-character view includes the NUL, so a name with an embedded NUL is refused before
    // c_str() would cut it short.
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return refuse(NewFolder::Refused::Separator);
    if (name == "." || name == "..") return refuse(NewFolder::Refused::DotName);
    if (!held.result) return refuse(NewFolder::Refused::Walk, held.result);
    ResolvedPath now;
    HoldFolder(shown, now);
    if (!now.result) {
        // Gone, or a folder on the way now missing: it is not the folder shown.
        if (now.result.fault == Fault::System && now.result.error == ENOENT) return refuse(NewFolder::Refused::NotShown);
        return refuse(NewFolder::Refused::Walk, now.result);
    }
    // The comparison uses device and inode, so a folder moved away or swapped for a link since the
    // listing is refused even when the path text is the same.
    if (now.st.st_dev != held.st.st_dev || now.st.st_ino != held.st.st_ino) return refuse(NewFolder::Refused::NotShown);
    // Creating relative to held.folder makes the new folder in the compared folder itself, not in
    // whatever the text leads to now.
    if (::mkdirat(held.folder, name.c_str(), 0777) != 0) {
        if (errno == EEXIST) return refuse(NewFolder::Refused::Exists);
        return refuse(NewFolder::Refused::Walk, {Fault::System, errno, made.path});
    }
    made.result = {Fault::None, 0, made.path};
    return made;
}

std::string NewFolderRefusal(const NewFolder& made, const std::string& shown, const std::string& name, bool german) {
    using R = NewFolder::Refused;
    const std::string quoted = "\"" + name + "\"", folder = "\"" + shown + "\"";
    std::string why;
    switch (made.refused) {
    case R::No: return {};
    case R::NoName: why = german ? "kein Name angegeben" : "no name given"; break;
    case R::Separator:
        why = german ? quoted + ": ein Ordnername enthält kein \"/\"" : quoted + ": a folder's name holds no \"/\"";
        break;
    case R::DotName:
        why = german ? "\".\" und \"..\" benennen keinen neuen Ordner" : "\".\" and \"..\" name no new folder";
        break;
    case R::Exists:
        why = german ? quoted + " ist in " + folder + " schon vorhanden" : quoted + " is already in " + folder;
        break;
    case R::NotShown:
        why = german ? folder + " führt nicht mehr zu dem Ordner, der angezeigt wurde"
                     : folder + " no longer leads to the folder that was shown";
        break;
    case R::Walk:
        // A failing call names what it failed on, where that is not the folder to be made.
        why = made.result.fault != Fault::System || made.result.target == made.path
                  ? ReasonNamed(made.result, german)
                  : made.result.target + ": " + Reason(made.result, german);
        break;
    }
    return std::string(german ? "Der Ordner wird nicht angelegt:" : "The folder is not made:") + "\r\n" + made.path +
           "\r\n" + why + ".\r\n";
}

}  // namespace whole_file
