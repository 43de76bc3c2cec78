/*
 * Sends each piece of output to whichever target is set, the page or the report, in the wording
 * meant for it. A null target is skipped, so an Ausgabe narrowed by im_fenster or im_bericht can
 * be used like a full one.
 */
#include "results/ausgabe.h"

namespace lumarith::auswertung {

template <class Write>
void Ausgabe::beide(Write write) const {
    if (page_) {
        write(*page_);
    }
    if (report_) {
        write(*report_);
    }
}

void Ausgabe::text(const Wortlaut& text, Farbe farbe) const {
    zeile(text, {}, farbe);
}

void Ausgabe::zeile(const Wortlaut& label, const Text& inhalt, Farbe farbe) const {
    if (page_) {
        page_->text(label.fenster + inhalt, farbe);
    }
    if (report_) {
        report_->text(label.bericht + inhalt);
    }
}

void Ausgabe::zahl(const Wortlaut& label, double wert, Farbe farbe) const {
    zeile(label, zahl_text(wert), farbe);
}

void Ausgabe::formel(const Wortlaut& label, const TVstr& inhalt, Farbe farbe) const {
    if (page_) {
        page_->formel(label.fenster + inhalt, farbe);
    }
    if (report_) {
        report_->formel(label.bericht + inhalt);
    }
}

void Ausgabe::geg() const {
    beide([](auto& ziel) { ziel.geg(); });
}

void Ausgabe::erg() const {
    beide([](auto& ziel) { ziel.erg(); });
}

void Ausgabe::underline() const {
    beide([](auto& ziel) { ziel.underline(); });
}

void Ausgabe::line_feed() const {
    beide([](auto& ziel) { ziel.line_feed(); });
}

void Ausgabe::absatz() const {
    if (page_) {
        // With a font height of 16 the page advances by 13.
        page_->advance(page_->font_height() - 3);
    }
    // Does nothing for an Ausgabe on a page, since im_bericht then leaves both pointers null.
    im_bericht().line_feed();
}

}  // namespace lumarith::auswertung
