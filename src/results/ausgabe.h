#pragma once

#include <string>

#include "display/page.h"
#include "display/report.h"

namespace lumarith::auswertung {

/// A text, or a pair of texts where the report words it otherwise: `{" g liegt", " Die Gerade g liegt"}`.
struct Wortlaut {
    Wortlaut(const char* text) : Wortlaut(text, text) {}
    Wortlaut(const std::string& text) : Wortlaut(text, text) {}
    Wortlaut(std::string im_fenster, std::string im_bericht)
        : fenster(std::move(im_fenster)), bericht(std::move(im_bericht)) {}

    std::string fenster;
    std::string bericht;
};

/// Writes to the page of the results pane or to a report, so that one function serves both and they cannot
/// disagree. A report has no colours and no clickable numbers.
class Ausgabe {
public:
    explicit Ausgabe(Page& page) : page_(&page) {}
    explicit Ausgabe(Report& report) : report_(&report) {}

    // For what only one of the two shows: the other drops it.
    Ausgabe im_fenster() const { return {page_, nullptr}; }
    Ausgabe im_bericht() const { return {nullptr, report_}; }

    void text(const Wortlaut& text, Farbe farbe = Farbe::underline) const;
    void zeile(const Wortlaut& label, const Text& inhalt, Farbe farbe = Farbe::underline) const;
    void zahl(const Wortlaut& label, double wert, Farbe farbe = Farbe::underline) const;
    void formel(const Wortlaut& label, const TVstr& inhalt, Farbe farbe = Farbe::underline) const;
    void geg() const;
    void erg() const;
    void underline() const;
    void line_feed() const;
    /// An empty line, which on the page is as high as a rule.
    void absatz() const;

private:
    Ausgabe(Page* page, Report* report) : page_(page), report_(report) {}

    template <class Write>
    void beide(Write write) const;

    Page* page_ = nullptr;
    Report* report_ = nullptr;
};

}  // namespace lumarith::auswertung
