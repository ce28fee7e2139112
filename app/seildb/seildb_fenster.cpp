/*
 * Builds the conductor window and runs its two actions. The list rows cover the shipped conductors
 * and then the own ones through Zeile. Choosing a row fills one line edit per field, and felder_
 * holds each edit at its field's index, so values, inputs and focus targets line up by position.
 * Take and save read the edits back through Eingaben, report through Melden and, on a fault, put
 * the focus on the field the result names; a save also refills the list and selects the saved row.
 */
#include "app/seildb/seildb_fenster.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_texte.h"
#include "platform/vb/vb.h"

using namespace seildb;

namespace {

// Converts from UTF-8, the encoding of the texts and of the list files.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The fields grouped by the sections of the window, in the order of Gruppe.
constexpr Gruppe kGruppen[] = {Gruppe::Bezeichnung, Gruppe::Leiterlagen, Gruppe::Kern, Gruppe::Widerstand,
                               Gruppe::Belastbarkeit};

}  // namespace

SeildbFenster::SeildbFenster(std::vector<Leiter> liste, Listendatei eigene, Austauschziel austausch, int sprache)
    : liste_(std::move(liste)),
      eigene_(std::move(eigene)),
      austausch_(std::move(austausch)),
      sprache_(sprache) {
    setWindowTitle(Q(Text_von(Text::Titel, sprache_)));

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(Q(Text_von(Text::Liste, sprache_))));
    auswahl_ = new QListWidget;
    auswahl_->setMinimumWidth(260);
    links->addWidget(auswahl_);

    auto* raster = new QGridLayout;
    int zeile = 0;
    // Sized to the whole field table so that felder_[i] belongs to Felder()[i], whatever order the
    // groups lay the edits out in.
    felder_.resize(Felder().size(), nullptr);
    for (Gruppe g : kGruppen) {
        // The group name is escaped before it goes between the bold tags, since the label reads
        // this string as rich text.
        auto* kopf = new QLabel("<b>" + Q(Gruppenname(g, sprache_)).toHtmlEscaped() + "</b>");
        raster->addWidget(kopf, zeile++, 0, 1, 3);
        for (std::size_t i = 0; i < Felder().size(); ++i) {
            const Feld& f = Felder()[i];
            if (f.gruppe != g) continue;
            auto* box = new QLineEdit;
            box->setObjectName(f.name);
            // Text fields take at most f.laenge characters; number fields get no limit.
            if (f.art == Feldart::Text) box->setMaxLength(static_cast<int>(f.laenge));
            raster->addWidget(new QLabel(Q(Beschriftung(f, sprache_))), zeile, 0);
            raster->addWidget(box, zeile, 1);
            raster->addWidget(new QLabel(f.einheit), zeile, 2);
            felder_[i] = box;
            ++zeile;
        }
    }
    auto* innen = new QWidget;
    innen->setLayout(raster);
    auto* rollen = new QScrollArea;
    rollen->setWidget(innen);
    rollen->setWidgetResizable(true);

    quelle_ = new QLabel;
    quelle_->setWordWrap(true);
    auto* knoepfe = new QHBoxLayout;
    auto* uebernehmen = new QPushButton(Q(Text_von(Text::Uebernehmen, sprache_)));
    auto* speichern = new QPushButton(Q(Text_von(Text::Speichern, sprache_)));
    auto* beenden = new QPushButton(Q(Text_von(Text::Beenden, sprache_)));
    uebernehmen->setDefault(true);
    knoepfe->addWidget(uebernehmen);
    knoepfe->addWidget(speichern);
    knoepfe->addStretch();
    knoepfe->addWidget(beenden);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(rollen, 1);
    rechts->addWidget(quelle_);
    rechts->addLayout(knoepfe);
    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addLayout(rechts, 1);
    resize(1150, 820);

    // Clearing the list in Liste_fuellen reports row -1 through this signal, which Leiter_zeigen
    // ignores.
    connect(auswahl_, &QListWidget::currentRowChanged, this, [this](int z) { Leiter_zeigen(z); });
    connect(uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen_Click(); });
    connect(speichern, &QPushButton::clicked, this, [this] { Speichern_Click(); });
    connect(beenden, &QPushButton::clicked, this, [this] { close(); });
    // Selecting row 0 fires currentRowChanged, so the first conductor is shown before the window
    // opens; with both lists empty, no row is selected and the fields stay empty.
    Liste_fuellen(0);
}

// The shipped conductors first, then the user's own (marked).
const Leiter& SeildbFenster::Zeile(int z) const {
    // n splits the row numbers: with 5 shipped conductors, row 7 is the own conductor at index 2.
    const auto n = static_cast<int>(liste_.size());
    return z < n ? liste_[static_cast<std::size_t>(z)] : eigene_.leiter[static_cast<std::size_t>(z - n)];
}

void SeildbFenster::Liste_fuellen(int auswahl) {
    auswahl_->clear();
    const int n = static_cast<int>(liste_.size() + eigene_.leiter.size());
    for (int z = 0; z < n; ++z) {
        const Leiter& l = Zeile(z);
        // A second designation is shown in brackets only when it is set and differs from the
        // first, and own conductors get the mark appended.
        std::string text = vb::Trim(l["Bezeichnung1"]);
        const std::string zweite = vb::Trim(l["Bezeichnung2"]);
        if (!zweite.empty() && zweite != text) text += "  (" + zweite + ")";
        if (l.eigen) text += Text_von(Text::Eigen, sprache_);
        auswahl_->addItem(Q(text));
    }
    // The wanted row is clamped into the list: asking for row 12 of 10 rows selects row 9, and a
    // negative one selects row 0.
    if (n > 0) auswahl_->setCurrentRow(std::min(std::max(auswahl, 0), n - 1));
}

void SeildbFenster::Leiter_zeigen(int zeile) {
    if (zeile < 0) return;
    const Leiter& l = Zeile(zeile);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i]->setText(Q(Anzeige(static_cast<int>(i), l.werte[i])));
        felder_[i]->setCursorPosition(0);  // a long remark shows its beginning
    }
    // The source is kept apart from the label, so a save gets the source alone, without its
    // caption.
    quelle_text_ = l.quelle;
    quelle_->setText(Q(Text_von(Text::Quelle, sprache_) + " " + l.quelle));
}

std::vector<std::string> SeildbFenster::Eingaben() const {
    std::vector<std::string> texte;
    for (const QLineEdit* box : felder_) texte.push_back(box->text().toStdString());
    return texte;
}

void SeildbFenster::Melden(const std::string& text, bool fehler) {
    const QString titel = Q(Text_von(Text::Meldungstitel, sprache_));
    if (fehler) QMessageBox::critical(this, titel, Q(text));
    else QMessageBox::information(this, titel, Q(text));
}

void SeildbFenster::Fokus(int feld) {
    // A field number out of range, such as -1, moves no focus.
    if (feld < 0 || feld >= static_cast<int>(felder_.size())) return;
    QLineEdit* box = felder_[static_cast<std::size_t>(feld)];
    box->setFocus();
    box->selectAll();
}

void SeildbFenster::Uebernehmen_Click() {
    const Ergebnis e = Uebernehmen(Eingaben(), austausch_, sprache_);
    if (!e.ok) {
        Melden(e.meldung, true);
        Fokus(e.feld);
        return;
    }
    // The record is written: the user goes on in the main program with its read-in button.
    qApp->quit();
}

void SeildbFenster::Speichern_Click() {
    const Ergebnis e = Speichern(Eingaben(), quelle_text_, eigene_, sprache_);
    // Both success and fault are reported; only a fault leaves the list as it is and moves the
    // focus.
    Melden(e.meldung, !e.ok);
    if (!e.ok) {
        Fokus(e.feld);
        return;
    }
    // Select the saved conductor: the row of its designation in the user's list.
    const std::string name = vb::Trim(felder_[static_cast<std::size_t>(Feldindex("Bezeichnung1"))]->text().toStdString());
    // Without a match, the first own row is asked for; with several matches, the last own
    // conductor of that designation wins. With 5 shipped conductors and a match at own index 1,
    // row 6 is selected; with an empty own list, Liste_fuellen clamps the row to the last shipped
    // one.
    int zeile = static_cast<int>(liste_.size());
    for (std::size_t i = 0; i < eigene_.leiter.size(); ++i)
        if (vb::Trim(eigene_.leiter[i]["Bezeichnung1"]) == name) zeile = static_cast<int>(liste_.size() + i);
    Liste_fuellen(zeile);
}
