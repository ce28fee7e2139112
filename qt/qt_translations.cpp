/*
 * Keeps at most one Qt translator installed, tracked in two file-local globals, and swaps it when
 * the language changes.
 */
#include "qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtview {

namespace {
// The installed catalogue and the language it is for (0: none installed yet).
QTranslator* installed = nullptr;
int installedLang = 0;
}  // namespace

std::string QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString(); }

bool UseQtLanguage(int langId) {
    if (langId != 1 && langId != 2) return false;
    // Asking again for the language already in place does nothing and reports success.
    if (langId == installedLang) return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // The old catalogue is gone before the new one loads, so a failed load leaves Qt's texts
    // English with no language recorded.
    installedLang = 0;
    if (langId == 2) {
        installedLang = 2;
        return true;
    }
    auto* t = new QTranslator;
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QString::fromStdString(QtTranslationsFolder()))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    installedLang = 1;
    return true;
}

}  // namespace qtview
