#pragma once

#include <array>
#include <string>

#include "core/palette.h"
#include "core/zahltext.h"
#include "display/spalten.h"
#include "plane/affine/abbildung.h"

namespace lumarith::affin {

/// Where results go. The window and the report say the same things in the same order, and differ in wording
/// and layout only.
class Schreiber {
public:
    virtual ~Schreiber() = default;

    virtual bool im_fenster() const = 0;
    /// An empty text writes nothing.
    virtual void text(const Text& inhalt, Farbe farbe) = 0;
    /// A line of that many blanks, in the report only.
    virtual void leerzeile(int blanks) = 0;
    virtual void geg() = 0;
    /// The name of the map: in the window beside "Geg:", in the report on a line of its own.
    virtual void titel(const std::string& name) = 0;
    virtual void formel(const TVstr& zeilen, Farbe farbe) = 0;
    virtual void vektor(const std::string& name, TPunkt2 v, Farbe farbe) = 0;
    /// Two points with an arrow between them.
    virtual void paar(const Text& links, Farbe farbe_links, const std::string& pfeil, const Text& rechts,
                      Farbe farbe_rechts) = 0;
    /// The rule after a section, and that within the properties of the map.
    virtual void underline() = 0;
    virtual void lange_linie() = 0;

    /// The wording of the window, or that of the report.
    std::string wort(const std::string& fenster, const std::string& datei) const {
        return im_fenster() ? fenster : datei;
    }
    void zeile(const Text& inhalt) { text(inhalt, Farbe::underline); }
    void zeile(const std::string& fenster, const std::string& datei) { zeile(wort(fenster, datei)); }
    /// The coefficients get `first` and the ids that follow it, in the order a1, a2, b1, b2, t1, t2.
    void gleichung(const std::string& name, const Abbildung& abb, Farbe farbe, const Clickable& first = {},
                   int stellen = dezimalen);
};

/// The two components, each centred between bars.
std::array<std::string, 2> spalte2(TPunkt2 v);

}  // namespace lumarith::affin
