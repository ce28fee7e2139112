#pragma once
// Stand-ins for the Windows services the system uses: per-user settings (the
// registry's application settings), folders, OS version, path tests, opening a
// document and starting a program.
#include <string>

#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"

namespace sys {

// Per-user settings (VB GetSetting/SaveSetting): an INI file in the user's
// configuration folder ($KYT_USER_SETTINGS overrides its path), one section per
// app name + section. SaveSetting makes the file's folder where missing, as a save walks
// (a link of another user on the way refuses it: Failed, naming the link), and gives the
// write's result; with no folder for the store at all (no home), nothing is saved, and that
// is no failure.
std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& defaultValue);
ini::WriteResult SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                             const std::string& value);
std::string UserSettingsPath();

// The common application-data folder: $KYT_COMMON_APPDATA if set, else the
// platform's shared data folder. "" when it cannot be found.
std::string CommonAppDataFolder();

// The program's folder (VB App.Path).
std::string AppPath();

// Major version of the running operating system; $KYT_OS_MAJOR or the test
// override take precedence.
int OsMajorVersion();
void SetOsMajorVersionForTest(int major);  // 0 returns to the environment/system

// Path tests (PathFileExists: file or folder exists; PathIsDirectory).
bool PathFileExists(const std::string& path);
bool PathIsDirectory(const std::string& path);

// Opens a document with the desktop's associated program. Returns a
// ShellExecute-like code: > 32 success, 2 file not found, 3 path not found,
// 5 the opener refused (as StartProgram refuses a program: refused tells why, naming the
// link, folder or file), 31 no associated program.
int ShellOpen(const std::string& path);
int ShellOpen(const std::string& path, whole_file::Result& refused);

// Start-up of each of the system's programs: a write past the file-size limit (ulimit -f)
// then fails with EFBIG, which the write's own message reports, instead of the signal
// ending the program with its results unsaved. Programs started from here get the
// signal's default back.
void IgnoreFileSizeSignal();

// Starts the program file at path, detached, without a shell or arguments. The path is walked
// as a save's is and the very file judged there is started (program_file.h): another user's
// link in a folder others may write refuses the start (ForeignLink, naming the link), and so,
// for the superuser, does a program file or a folder on its way another user could have
// chosen (OthersFile, OthersFolder), or a script's interpreter (OthersInterpreter,
// ScriptInterpreter); System (the errno) where it cannot be started. A program the superuser
// starts (this one or the desktop's opener) gets a search path of judged folders only.
whole_file::Result StartProgram(const std::string& path);

// Test hook: replaces the opener/starter (records instead of launching).
void SetShellHookForTest(int (*open)(const std::string&), bool (*start)(const std::string&));

}  // namespace sys
