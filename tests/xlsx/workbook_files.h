#pragma once
// Workbook files for the tests: minimal packages written directly, their
// entries read back, and the Python interpreter for the openpyxl checks.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace xlsx_test {

// A zip with the given entries, in order.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);
// Every entry's decompressed content by name, and the names in order.
std::map<std::string, std::string> ReadZip(const std::string& path);
std::vector<std::string> ZipNames(const std::string& path);

struct Sheet {
    Sheet(std::string n, std::string data, std::string b = {})
        : name(std::move(n)), sheetData(std::move(data)), before(std::move(b)) {}
    std::string name;
    std::string sheetData;  // the content of <sheetData>
    std::string before;     // elements before <sheetData> (e.g. <cols>)
};
// The smallest workbook package: sheets as given, an optional shared-string
// table, optional extra workbook.xml content after <sheets>.
void WriteWorkbook(const std::string& path, const std::vector<Sheet>& sheets,
                   const std::vector<std::string>& sharedStrings = {}, const std::string& workbookExtra = {});
// The package entries WriteWorkbook produces, to build damaged variants.
std::vector<std::pair<std::string, std::string>> WorkbookEntries(const std::vector<Sheet>& sheets,
                                                                 const std::vector<std::string>& sharedStrings = {},
                                                                 const std::string& workbookExtra = {});

// Sets the uncompressed size an entry declares in the zip's central directory.
void DeclareSize(std::string& zip, const std::string& name, uint32_t size);

// The interpreter that has openpyxl ("" when none has), and running a script
// of this folder with it.
const std::string& PythonWithOpenpyxl();
int RunScript(const std::string& script, const std::string& args);

}  // namespace xlsx_test
