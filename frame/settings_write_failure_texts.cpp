#include "frame/settings_write_failure_texts.h"

namespace {

const INI_Schreibtext kTexte[] = {
    {INI_Schreibtext::Art::Meldung,
     "Die Einstellung {K} gilt für diese Sitzung, konnte aber nicht in die Einstellungsdatei geschrieben werden:",
     "The setting {K} is used for this session but could not be written to the settings file:"},
    {INI_Schreibtext::Art::Belegt,
     "ein anderes Programm schreibt die Datei gerade und ist nicht rechtzeitig fertig geworden",
     "another program is writing the file and did not finish in time"},
    {INI_Schreibtext::Art::Nicht_speicherbar,
     "der Wert enthält einen Zeilenumbruch oder ein anderes Zeichen, das die Datei nicht aufnehmen kann",
     "the value holds a line break or another character the file cannot take"},
};

}  // namespace

const INI_Schreibtext& INI_Schreibtext_von(INI_Schreibtext::Art art) {
    for (const INI_Schreibtext& t : kTexte)
        if (t.art == art) return t;
    return kTexte[0];
}
