#include "app/demo_env/demo_templates.h"

#include <filesystem>
#include <stdexcept>

namespace demo {

void Vorlagen_kopieren(const std::string& von, const std::string& nach) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(von, ec)) {
        if (e.path().extension() != ".xlsx") continue;
        const fs::path ziel = fs::path(nach) / e.path().filename();
        fs::copy_file(e.path(), ziel, fs::copy_options::skip_existing);
    }
    if (ec) throw std::runtime_error("cannot read the template folder " + von + ": " + ec.message());
}

}  // namespace demo
