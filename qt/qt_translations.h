#pragma once
// Qt's own texts (message-box buttons, input and file dialogs, edit menus) in the
// program's user-interface language, from the Qt translation catalogues of the system.
#include <string>

namespace qtview {

// Installs Qt's catalogue for a user-interface language (1 German, 2 English) in the
// application, replacing the previous language's; English needs none. Any other value
// changes nothing. False when the catalogue is missing: Qt's texts then stay English.
bool UseQtLanguage(int langId);

// The folder the catalogues are read from.
std::string QtTranslationsFolder();

}  // namespace qtview
