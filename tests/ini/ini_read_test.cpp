#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/ini/ini.h"
#include "support/temp_dir.h"

using ini::GetPrivateProfileString;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

const char* const kNotFound = "kein Eintrag gefunden";

// A file as the other program might leave it: comments, blanks, mixed case,
// quotes, a repeated key and a section that appears twice.
const char* const kSharedFile =
    "key before=any section\n"
    "; Seildatei=comment\n"
    "[Seildatei]\n"
    "  Einseil1_dat =   /data/einseil1.dat  \n"
    "Leer=\n"
    "Blanks=    \n"
    "Quoted = \"  spaced value  \"\n"
    "Single='x'\n"
    "Half=\"open\n"
    "Inner=a \"b\" c\n"
    "Formel_Merker=2\n"
    "dup=first\n"
    "dup=second\n"
    "no equals sign\n"
    "\n"
    "[ WUX ]\n"
    "Druckvorschau=1\n"
    "[seildatei]\n"
    "Later=yes\n";

}  // namespace

TEST(IniRead, MissingFileSectionOrKeyGivesTheDefault) {
    TempDir dir;
    std::string path = dir.file("vzm_8261.ini");
    EXPECT_EQ(GetPrivateProfileString("Seildatei", "Einseil1_dat", kNotFound, path), kNotFound);
    EXPECT_EQ(GetPrivateProfileString("WUX", "x", kNotFound, dir.path().string()), kNotFound);  // a folder
    WriteFile(path, kSharedFile);
    EXPECT_EQ(GetPrivateProfileString("Printer", "DeviceName", kNotFound, path), kNotFound);
    EXPECT_EQ(GetPrivateProfileString("WUX", "Einseil1_dat", kNotFound, path), kNotFound);
    EXPECT_EQ(GetPrivateProfileString("Seildatei", "no equals sign", kNotFound, path), kNotFound);
    EXPECT_EQ(GetPrivateProfileString("Seildatei", "; Seildatei", kNotFound, path), kNotFound);
    EXPECT_EQ(GetPrivateProfileString("", "key before", kNotFound, path), kNotFound);
    // The caller's default comes back as given, only trailing blanks go.
    EXPECT_EQ(GetPrivateProfileString("Printer", "DeviceName", "  two words  ", path), "  two words");
    EXPECT_EQ(GetPrivateProfileString("Printer", "DeviceName", "", path), "");
}

// Whether the lookups may be acted upon: a missing file reads as none (its keys take their
// defaults), a file there that cannot be read is told with its reason.
TEST(IniRead, AFileThatCannotBeReadIsToldAMissingOneIsNot) {
    TempDir dir;
    const std::string path = dir.file("vzm_8261.ini");
    EXPECT_EQ(ini::ProfileRead(path).fault, whole_file::Fault::None);
    WriteFile(path, kSharedFile);
    EXPECT_EQ(ini::ProfileRead(path).fault, whole_file::Fault::None);
    const whole_file::Result folder = ini::ProfileRead(dir.path().string());
    EXPECT_EQ(folder.fault, whole_file::Fault::NotRegular);
    EXPECT_EQ(folder.target, dir.path().string());
    const ini::ReadScope scope(dir.path().string());
    EXPECT_EQ(ini::ProfileRead(dir.path().string()).fault, whole_file::Fault::NotRegular);
}

TEST(IniRead, ValuesAreFoundAndCleanedAsTheProfileFunctionsDo) {
    TempDir dir;
    std::string path = dir.file("vzm_8261.ini");
    WriteFile(path, kSharedFile);
    struct Case { const char* section; const char* key; const char* expected; };
    for (Case c : {
             Case{"Seildatei", "Einseil1_dat", "/data/einseil1.dat"},
             Case{"SEILDATEI", "einseil1_DAT", "/data/einseil1.dat"},
             Case{"Seildatei", "Leer", ""},
             Case{"Seildatei", "Blanks", ""},
             Case{"Seildatei", "Quoted", "  spaced value  "},
             Case{"Seildatei", "Single", "x"},
             Case{"Seildatei", "Half", "\"open"},
             Case{"Seildatei", "Inner", "a \"b\" c"},
             Case{"Seildatei", "Formel_merker", "2"},
             Case{"Seildatei", "dup", "first"},
             Case{"Seildatei", "Later", "yes"},
             Case{"wux", "DRUCKVORSCHAU", "1"},
         }) {
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, kNotFound, path), c.expected)
            << c.section << "/" << c.key;
    }
}

TEST(IniRead, ValueIsTruncatedToSizeMinusOne) {
    TempDir dir;
    std::string path = dir.file("t.ini");
    // "Grüße" in UTF-8 and the same word in the single-byte code page of the other program.
    WriteFile(path, "[S]\nLong=abcdefgh\nUtf8=Gr\xC3\xBC\xC3\x9F" "e\nLatin=Gr\xFC\xDF" "e\n");
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", path, 4), "abc");
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", path, 9), "abcdefgh");
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", path, 1), "");
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", path, 0), "");
    EXPECT_EQ(GetPrivateProfileString("S", "Missing", kNotFound, path, 5), "kein");
    EXPECT_EQ(GetPrivateProfileString("S", "Utf8", "", path, 4), "Gr");  // not inside "ü"
    EXPECT_EQ(GetPrivateProfileString("S", "Utf8", "", path, 5), "Gr\xC3\xBC");
    EXPECT_EQ(GetPrivateProfileString("S", "Latin", "", path, 4), "Gr\xFC");
    EXPECT_EQ(GetPrivateProfileString("S", "Latin", "", path), "Gr\xFC\xDF" "e");
}

TEST(IniRead, CrlfFilesAndByteOrderMarkAreRead) {
    TempDir dir;
    std::string path = dir.file("t.ini");
    WriteFile(path, "\xEF\xBB\xBF[WUX]\r\nVollbildmodus=2\r\nBerechnungsdaten=/a b/kyt01.mdb\r\n");
    EXPECT_EQ(GetPrivateProfileString("WUX", "Vollbildmodus", "", path), "2");
    EXPECT_EQ(GetPrivateProfileString("WUX", "Berechnungsdaten", "", path), "/a b/kyt01.mdb");
    EXPECT_EQ(ini::GetProfileValue("WUX", "Missing", path), std::nullopt);
    EXPECT_EQ(ini::GetProfileValue("WUX", "Vollbildmodus", path), "2");
}

namespace {

// A file whose last line ends in a lone CR (a writer that stopped before the LF):
// the CR is the line's end, not part of the value.
TEST(IniRead, LoneCrEndingTheFileIsNoPartOfTheValue) {
    TempDir dir;
    std::string path = dir.file("t.ini");
    const struct {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"[WUX]\r\nDruckvorschau=1\r", "Druckvorschau", "1"},
        {"[WUX]\nDruckvorschau = 1  \r", "Druckvorschau", "1"},
        {"[WUX]\r\nQuoted=\"a b\"\r", "Quoted", "a b"},
        {"[WUX]\r", "k", kNotFound},
        {"[WUX]\r\nLeer=\r", "Leer", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(path, c.text);
        EXPECT_EQ(GetPrivateProfileString("WUX", c.key, kNotFound, path), c.value);
    }
}

// One operation reads the file once: inside a scope every lookup answers from the
// reading made at the first one, so a change another program makes meanwhile is seen by
// the next operation only; a write of this program is seen at once; other files and
// other threads read as ever.
TEST(IniRead, AScopeReadsTheFileOnceForItsLookups) {
    TempDir dir;
    const std::string path = dir.file("shared.ini");
    const std::string other = dir.file("other.ini");
    WriteFile(path, "[WUX]\nDruckvorschau=1\nVollbildmodus=1\n");
    WriteFile(other, "[WUX]\nDruckvorschau=7\n");
    {
        const ini::ReadScope scope(path);
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, path), "1");
        // Another program rewrites the file in place, same size and all.
        WriteFile(path, "[WUX]\nDruckvorschau=2\nVollbildmodus=2\n");
        EXPECT_EQ(GetPrivateProfileString("wux", "VOLLBILDMODUS", kNotFound, path), "1");
        EXPECT_EQ(GetPrivateProfileString("WUX", "fehlt", kNotFound, path), kNotFound);
        EXPECT_EQ(ini::GetProfileValue("WUX", "Druckvorschau", path), "1");
        // Another file in the same operation is read as it stands.
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, other), "7");
        WriteFile(other, "[WUX]\nDruckvorschau=8\n");
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, other), "8");
        // Another thread has no part in this operation.
        std::string seen;
        std::thread([&] { seen = GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, path); }).join();
        EXPECT_EQ(seen, "2");
        // This program's own write is read back within the operation.
        ASSERT_TRUE(ini::WritePrivateProfileString("WUX", "Neu", "ja", path));
        EXPECT_EQ(GetPrivateProfileString("WUX", "Neu", kNotFound, path), "ja");
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, path), "2");
    }
    // The next operation sees what was written in between.
    WriteFile(path, "[WUX]\nDruckvorschau=3\n");
    EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, path), "3");
    {
        const ini::ReadScope scope(path);
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", kNotFound, path), "3");
    }

    // A file that is missing when the operation first looks stays missing for it.
    const std::string later = dir.file("later.ini");
    {
        const ini::ReadScope scope(later);
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "vorgabe  ", later), "vorgabe");
        WriteFile(later, "[WUX]\nDruckvorschau=1\n");
        EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "vorgabe", later), "vorgabe");
    }
    EXPECT_EQ(GetPrivateProfileString("WUX", "Druckvorschau", "vorgabe", later), "1");
}

}  // namespace

namespace {

// Lines end in LF, CRLF or a CR alone, mixed as editors leave them: every key is read, and
// a CR-only file keeps its sections apart.
TEST(IniRead, EveryKindOfLineEndingIsALineEnding) {
    TempDir dir;
    const std::string path = dir.file("t.ini");
    const struct {
        const char* text;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"[WUX]\rA=1\rB = 2 \r", "WUX", "A", "1"},
        {"[WUX]\rA=1\rB = 2 \r", "WUX", "B", "2"},
        {"[WUX]\rA=1\rB=2", "WUX", "B", "2"},
        {"[QLIM]\rA=x\r\r[WUX]\rA=1\r", "WUX", "A", "1"},
        {"[QLIM]\rA=x\r\r[WUX]\rA=1\r", "QLIM", "A", "x"},
        {"[QLIM]\rA=x\r[WUX]\rB=1\r", "QLIM", "B", kNotFound},
        {"; Kommentar\r[WUX]\r\nA=1\rB=2\nC=3", "WUX", "A", "1"},
        {"; Kommentar\r[WUX]\r\nA=1\rB=2\nC=3", "WUX", "B", "2"},
        {"; Kommentar\r[WUX]\r\nA=1\rB=2\nC=3", "WUX", "C", "3"},
        {"\xEF\xBB\xBF[WUX]\rA=\"a b\"\r", "WUX", "A", "a b"},
        {"[WUX]\n\rA=1\r\n", "WUX", "A", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.key);
        WriteFile(path, c.text);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, kNotFound, path), c.value);
    }
}

}  // namespace
