/*
 * Asks for the data of a task in a dialog and keeps them together with the texts of its fields. A
 * table gives each task its lines, and their order fixes the order of the numbers, the texts and
 * the Tab ranks alike. `frage` goes from texts to numbers and stores them only if they are
 * accepted; `aendere` goes from numbers back to texts, and `step` builds on it.
 */
#include "plane/ellipse/eingabe.h"

#include <span>

#include "plane/ellipse/berechnung.h"

namespace lumarith::ellipse {
namespace {

using namespace form;

// For a point, `name` ends with the opening bracket; `zeile_im_formular` adds the slash and the
// closing one.
struct Zeile {
    Objekt objekt;
    const char* name;
};

struct Dialog {
    const char* caption;
    std::vector<Zeile> zeilen;
};

// The table is built at the first call and then stays, so the reference remains valid. `at` throws
// for a task without an entry.
const Dialog& dialog_der_aufgabe(Aufgabe aufgabe) {
    using enum Aufgabe;
    constexpr Zeile e1{Objekt::e1, "Ellipse:"};
    constexpr Zeile a{Objekt::a, "Gr. Halbachse a ="};
    constexpr Zeile p{Objekt::p, "Punkt P ("};
    constexpr Zeile f1{Objekt::f1, "Punkt F1 ("};
    constexpr Zeile t{Objekt::g, "Tangente t:"};
    static const std::map<Aufgabe, Dialog> dialoge{
        {ellipse_mab_zeichnen, {"Ellipse (M,a,b)", {e1}}},
        {ellipse_ep_zeichnen, {"Ellipse aus Exzentrizität und Punkt", {{Objekt::e, "Exzentr. e ="}, p}}},
        {ellipse_mpq_zeichnen,
         {"Ellipse aus Mittelpunkt u. 2 Punkten", {{Objekt::m, "Punkt M ("}, p, {Objekt::q, "Punkt Q ("}}}},
        {ellipse_fp_zeichnen, {"Ellipse aus Brennpunkt und Punkt", {f1, {Objekt::f2, "Punkt F2 ("}, p}}},
        {ellipse_ftp_zeichnen, {"Ellipse aus F, t und Tangentenpunkt P", {f1, t, p}}},
        {ellipse_ft_zeichnen, {"Ellipse aus Brennpunkt und Tangente", {f1, t}}},
        {ellipse_hat_zeichnen, {"Ellipse aus Halbache u. Tangente", {a, t}}},
        {ellipse_mat_zeichnen,
         {"Ellipse aus Mittelp. M, a und Tangente t:", {{Objekt::m, "Mittelpunkt M ("}, a, t}}},
        {ellipse_punkt_zeichnen, {"Ellipse und Punkt", {e1, p}}},
        {ellipse_gerade_zeichnen, {"Ellipse und Gerade", {e1, {Objekt::g, "Gerade g:"}}}},
        {ellipse_ellipse_zeichnen,
         {"Ellipse und Ellipse", {{Objekt::e1, "Ellipse E1:"}, {Objekt::e2, "Ellipse E2:"}}}},
    };
    return dialoge.at(aufgabe);
}

/// The numbers that a dialog asks for, in the order of its texts.
std::vector<double*> gefragte_zahlen(const Dialog& dialog, Gegeben& gegeben) {
    // The pointers lead into `gegeben`, so they serve for reading and writing but must not outlive
    // it.
    std::vector<double*> alle;
    for (const Zeile& zeile : dialog.zeilen) {
        const std::vector<double*> weitere = zahlen(gegeben, zeile.objekt);
        alle.insert(alle.end(), weitere.begin(), weitere.end());
    }
    return alle;
}

/// Shows the first of `texte`, as many as the object has numbers. Tab follows `texte` and not the eye, which
/// in an ellipse would reach a before the y of the centre.
Element zeile_im_formular(const Zeile& zeile, std::span<std::string> texte, int rang) {
    const auto feld = [&](int i) { return ranked(rang + i, field(texte[static_cast<std::size_t>(i)])); };
    const auto bruch = [&](const char* klammer, int i) {
        // The semi-axis under coordinate i is number i + 2: a (2) stands under x (0), and b (3)
        // under y (1).
        return fraction(squared(row({klammer, feld(i), ")"})), squared(feld(i + 2)));
    };
    switch (zeile.objekt) {
        case Objekt::e1:
        case Objekt::e2: return row({zeile.name, bruch("( x -", 0), " +", bruch("( y -", 1), " =  1"});
        case Objekt::g: return row({zeile.name, feld(0), " x + ", feld(1), " y = ", feld(2)});
        case Objekt::a:
        case Objekt::e: return row({zeile.name, feld(0)});
        default: return row({zeile.name, feld(0), " / ", feld(1), " )"});
    }
}

Form formular(const Dialog& dialog, Texte& texte) {
    Form form{dialog.caption, {}};
    Gegeben muster;
    // Texts from an earlier dialog stay, and only new ones start as "0". This has to happen before
    // the fields are made, since growing the list can move its strings. `muster` serves only for
    // counting.
    texte.resize(gefragte_zahlen(dialog, muster).size(), "0");
    std::size_t erstes = 0;
    for (const Zeile& zeile : dialog.zeilen) {
        form.lines.push_back(
            zeile_im_formular(zeile, std::span(texte).subspan(erstes), static_cast<int>(erstes)));
        // For a focus, tangent and point the lines start at 0, 2 and 5, so the ranks run on from
        // line to line.
        erstes += zahlen(muster, zeile.objekt).size();
    }
    return form;
}

Gegeben gelesen(const Dialog& dialog, const Texte& texte) {
    Gegeben gegeben;
    auto text = texte.begin();
    // Takes one text per number, so `texte` must already have the length that `formular` gives it.
    // Numbers that are not asked for keep their initial values.
    for (double* zahl : gefragte_zahlen(dialog, gegeben)) {
        *zahl = str_to_wert(*text++);
    }
    // In an equation a semi-axis is squared, so its sign means nothing.
    if (dialog.zeilen.front().objekt == Objekt::e1) {
        for (Ellipse* e : {&gegeben.e1, &gegeben.e2}) {
            *e = {e->m, std::abs(e->a), std::abs(e->b)};
        }
    }
    return gegeben;
}

bool data_valid(Aufgabe aufgabe, const Gegeben& gegeben) {
    // Equal foci have to be refused here, because the computation would accept them as a circle:
    // with both in (0/0) and P (3/4) it gives a = b = 5.
    const bool nur_ein_brennpunkt =
        aufgabe == Aufgabe::ellipse_fp_zeichnen && ist_nullvektor(gegeben.f1 - gegeben.f2);
    return !nur_ein_brennpunkt && berechne_ellipse(aufgabe, gegeben);
}

}  // namespace

bool Eingabe::frage(Aufgabe aufgabe, Dialogs& dialogs) {
    const Dialog& dialog = dialog_der_aufgabe(aufgabe);
    Texte& texte = texte_[aufgabe];
    Gegeben neu;
    const auto senkrecht = [&] { return aufgabe == Aufgabe::ellipse_ftp_zeichnen && ist_senkrecht(neu.g); };
    const auto beendet = [&] {
        // `neu` has to be set first, since `senkrecht` reads it. A vertical tangent counts as
        // finished although it gives no ellipse, so that it gets its own message after the dialog.
        neu = angepasst(aufgabe, gelesen(dialog, texte));
        return senkrecht() || data_valid(aufgabe, neu);
    };
    if (!dialogs.ask(formular(dialog, texte), eingabefehler(), beendet)) {
        return false;
    }
    if (senkrecht()) {
        dialogs.error({"Hinweis", "Bitte hier keine senkrechte Gerade eingeben !"});
        return false;
    }
    // Reached only with accepted data; the returns above leave the previous data in place.
    gegeben_ = neu;
    return true;
}

void Eingabe::aendere(Aufgabe aufgabe, const Gegeben& neu) {
    gegeben_ = gebunden(aufgabe, neu);
    Texte& texte = texte_[aufgabe];
    texte.clear();
    // Reads from `gegeben_` and not from `neu`, so the dialog shows the numbers as `gebunden` left
    // them.
    for (const double* zahl : gefragte_zahlen(dialog_der_aufgabe(aufgabe), gegeben_)) {
        texte.push_back(feldtext(*zahl));
    }
}

void Eingabe::step(Aufgabe aufgabe, NumberId zahl, int delta) {
    Gegeben neu = gegeben_;
    // The reference leads into the copy `neu`, not into the temporary list of pointers. `at`
    // throws if the index does not fit the object.
    double& wert = *zahlen(neu, zahl.object<Objekt>()).at(static_cast<std::size_t>(zahl.index()));
    wert = summe(wert, delta);
    aendere(aufgabe, neu);
}

}  // namespace lumarith::ellipse
