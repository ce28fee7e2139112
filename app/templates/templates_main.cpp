// kyt_templates FOLDER: writes the seven template workbooks of the Excel batches into
// FOLDER, replacing earlier ones. Run at build time.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/templates/template_tables.h"
#include "platform/vb/vb_error.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kyt_templates FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        const fs::path ordner = argv[1];
        fs::create_directories(ordner);
        for (const vorlagen::Vorlage& v : vorlagen::Vorlagen()) {
            const fs::path pfad = ordner / v.datei;
            fs::remove(pfad);
            vorlagen::Vorlage_schreiben(v, pfad.string());
        }
    } catch (const vb::VbError& e) {
        std::fprintf(stderr, "kyt_templates: workbook error %d: %s\n", e.number(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kyt_templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
