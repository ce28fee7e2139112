#pragma once
// The texts of a setting the INI file did not take, in both interface languages.
struct INI_Schreibtext {
    enum class Art {
        Meldung,            // the message's first line: the settings hold, the file takes them not
        Meldung_Wert,       // the same of one value the file cannot take
        Belegt,             // another program held the file's lock for longer than the wait
        Nicht_speicherbar,  // the value cannot stand in the file
    };
    Art art;
    const char* de;
    const char* en;
    const char* Text(int sprache) const { return sprache == 1 ? de : en; }
};

const INI_Schreibtext& INI_Schreibtext_von(INI_Schreibtext::Art art);
