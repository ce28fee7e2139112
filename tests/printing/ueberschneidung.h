#pragma once
// The texts of a printed page that cross another text or a rule, or come nearer to a rule
// than a margin. A text's box is its width by its line height in the installed measurer's
// fonts; a rule is a horizontal or vertical line or a side of a box (slanted lines, the
// curves of a diagram, are left out). Boxes that only touch do not cross; nor do two lines
// of text one above the other whose boxes share no more than a tenth of the lower one's
// height, since the foot of a line's box holds only descenders and its head only accents.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"

namespace druck_test {

struct Textkasten {
    double links, rechts, oben, unten;
    const draw::Op* op;
};

inline Textkasten Kasten_von(const draw::Op& op) {
    return {op.x1, op.x1 + draw::Measurer().Width(op.font, op.text), op.y1,
            op.y1 + draw::Measurer().LineHeight(op.font), &op};
}

inline std::string Beschreibung(const Textkasten& t) {
    return "\"" + t.op->text + "\" (" + std::to_string(t.links) + ".." + std::to_string(t.rechts) + " x " +
           std::to_string(t.oben) + ".." + std::to_string(t.unten) + ", " + std::to_string(t.op->font.size) + " pt)";
}

// A rule of a page: a horizontal or vertical line, or a side of a box.
struct Regel {
    double x1, y1, x2, y2;
};

// The rules of a page, each from its smaller to its larger coordinate.
inline std::vector<Regel> Regeln(const draw::Page& p) {
    std::vector<Regel> regeln;
    for (const draw::Op& op : p.ops) {
        if (op.type == draw::Op::Type::Line && (op.x1 == op.x2 || op.y1 == op.y2)) {
            regeln.push_back({std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
                              std::max(op.y1, op.y2)});
        } else if (op.type == draw::Op::Type::Box || op.type == draw::Op::Type::BoxFill) {
            const double l = std::min(op.x1, op.x2), r = std::max(op.x1, op.x2);
            const double o = std::min(op.y1, op.y2), u = std::max(op.y1, op.y2);
            regeln.insert(regeln.end(), {{l, o, r, o}, {l, u, r, u}, {l, o, l, u}, {r, o, r, u}});
        }
    }
    return regeln;
}

// Every crossing of a text chosen by `pruefen` (all texts when empty), one line each.
inline std::vector<std::string> Ueberschneidungen(const draw::Page& p,
                                                  const std::function<bool(const draw::Op&)>& pruefen = {}) {
    constexpr double eps = 0.5;  // twips: rounding of the positions
    std::vector<Textkasten> texte;
    for (const draw::Op& op : p.ops)
        if (op.type == draw::Op::Type::Text && !op.text.empty()) texte.push_back(Kasten_von(op));
    const std::vector<Regel> regeln = Regeln(p);
    std::vector<std::string> fehler;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Textkasten& t = texte[i];
        if (pruefen && !pruefen(*t.op)) continue;
        for (size_t j = 0; j < texte.size(); ++j) {
            const Textkasten& a = texte[j];
            // a pair of checked texts is told once
            if (j == i || (j < i && (!pruefen || pruefen(*a.op)))) continue;
            const double breit = std::min(t.rechts, a.rechts) - std::max(t.links, a.links);
            const double hoch = std::min(t.unten, a.unten) - std::max(t.oben, a.oben);
            const double zehntel = std::min(t.unten - t.oben, a.unten - a.oben) / 10;
            if (breit > eps && hoch > std::max(eps, zehntel)) fehler.push_back(Beschreibung(t) + " crosses " + Beschreibung(a));
        }
        for (const Regel& r : regeln) {
            const bool quer = r.y1 > t.oben + eps && r.y1 < t.unten - eps && r.x1 < t.rechts - eps && r.x2 > t.links + eps;
            const bool laengs = r.x1 > t.links + eps && r.x1 < t.rechts - eps && r.y1 < t.unten - eps && r.y2 > t.oben + eps;
            if ((r.y1 == r.y2 && quer) || (r.x1 == r.x2 && laengs))
                fehler.push_back(Beschreibung(t) + " crosses the rule (" + std::to_string(r.x1) + ", " +
                                 std::to_string(r.y1) + ")-(" + std::to_string(r.x2) + ", " + std::to_string(r.y2) + ")");
        }
    }
    return fehler;
}

// Every text chosen by `pruefen` (all texts when empty) that comes nearer than `seitlich`
// twips to a vertical rule beside it (one that runs along part of its height), or nearer
// than `senkrecht` to a horizontal rule above or below it (one that runs along part of its
// width); a rule through the text is nearer than any margin. One line each.
inline std::vector<std::string> Zu_nah_an_Regeln(const draw::Page& p, double seitlich, double senkrecht,
                                                 const std::function<bool(const draw::Op&)>& pruefen = {}) {
    constexpr double eps = 0.5;
    // How far the stretch [a1, a2] lies from the point x outside it; negative inside.
    const auto abstand = [](double x, double a1, double a2) { return x >= a2 ? x - a2 : x <= a1 ? a1 - x : -1.0; };
    const std::vector<Regel> regeln = Regeln(p);
    std::vector<std::string> fehler;
    for (const draw::Op& op : p.ops) {
        if (op.type != draw::Op::Type::Text || op.text.empty() || (pruefen && !pruefen(op))) continue;
        const Textkasten t = Kasten_von(op);
        for (const Regel& r : regeln) {
            double d = 1e9, noetig = 0;
            if (r.x1 == r.x2 && std::min(r.y2, t.unten) - std::max(r.y1, t.oben) > eps) {
                d = abstand(r.x1, t.links, t.rechts);
                noetig = seitlich;
            } else if (r.y1 == r.y2 && std::min(r.x2, t.rechts) - std::max(r.x1, t.links) > eps) {
                d = abstand(r.y1, t.oben, t.unten);
                noetig = senkrecht;
            }
            if (d < noetig - eps)
                fehler.push_back(Beschreibung(t) + " keeps " + std::to_string(d) + " twips from the rule (" +
                                 std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) +
                                 ", " + std::to_string(r.y2) + "), less than " + std::to_string(noetig));
        }
    }
    return fehler;
}

// The distance the printouts keep between a text and a rule beside it: to the middle of a
// vertical rule 60 twips (40 clear of a frame three screen pixels wide in the preview);
// above and below, the line's box, which holds the space above the capitals and below
// the baseline, 10 twips clear of the rule.
inline constexpr double kRand_seitlich = 60;
inline constexpr double kRand_senkrecht = 10;

// Every text of the page that comes too near a rule or crosses another text; one line each.
inline std::vector<std::string> Raender_und_Ueberschneidungen(const draw::Page& p) {
    std::vector<std::string> fehler = Zu_nah_an_Regeln(p, kRand_seitlich, kRand_senkrecht);
    for (std::string& f : Ueberschneidungen(p)) fehler.push_back(std::move(f));
    return fehler;
}

// A cell of a printed page in twips.
struct Zelle {
    double links, oben, rechts, unten;
};

// The texts chosen by `waehlen` that are not wholly inside the cell, and every pair of
// them whose boxes overlap at all; one line each, empty when all is well.
inline std::vector<std::string> Ausserhalb_der_Zelle(const draw::Page& p,
                                                     const std::function<bool(const draw::Op&)>& waehlen, Zelle z) {
    constexpr double eps = 0.5;
    std::vector<Textkasten> texte;
    for (const draw::Op& op : p.ops)
        if (op.type == draw::Op::Type::Text && !op.text.empty() && waehlen(op)) texte.push_back(Kasten_von(op));
    std::vector<std::string> fehler;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Textkasten& t = texte[i];
        if (t.links < z.links - eps || t.rechts > z.rechts + eps || t.oben < z.oben - eps || t.unten > z.unten + eps)
            fehler.push_back(Beschreibung(t) + " leaves the cell (" + std::to_string(z.links) + ".." +
                             std::to_string(z.rechts) + " x " + std::to_string(z.oben) + ".." +
                             std::to_string(z.unten) + ")");
        for (size_t j = i + 1; j < texte.size(); ++j) {
            const Textkasten& a = texte[j];
            if (std::min(t.rechts, a.rechts) - std::max(t.links, a.links) > eps &&
                std::min(t.unten, a.unten) - std::max(t.oben, a.oben) > eps)
                fehler.push_back(Beschreibung(t) + " overlaps " + Beschreibung(a));
        }
    }
    return fehler;
}

}  // namespace druck_test
