/*
 * Builds the input rows of the dialogs from fields bound to the texts of the caller, so the
 * structs passed in must outlive the form and hold what was typed.
 */
#include "plane/affine/felder.h"

namespace lumarith::affin {
namespace {

using namespace form;

Element spaltenfelder(TPunkt2s& v) {
    return stack({field(v.x.text), field(v.y.text)});
}

}  // namespace

Element punktfelder(const std::string& name, TPunkt2s& p) {
    return row({label(name + "("), field(p.x.text), " / ", field(p.y.text), " )"});
}

Element geradenfelder(TGerades& g) {
    return row({" g:", field(g.gx.text), " · x ", "+ ", field(g.gy.text), " · y = ", field(g.gd.text)});
}

Element vektorfelder(TPunkt2s& v) {
    return brackets({spaltenfelder(v)});
}

// `a` and `b` are columns: a = (1, 2) and b = (3, 4) read as the rows 1 3 and 2 4.
Element matrixfelder(TGln& m) {
    return brackets({spaltenfelder(m.a), spaltenfelder(m.b)});
}

Message fehler() {
    return {"Fehler", "Die Eingabedaten ergeben keine reguläre aff. Abbildung !"};
}

Message fehler2() {
    return {"Fehler", "Die Eingabedaten ergeben nicht das gewünschte Objekt !"};
}

}  // namespace lumarith::affin
