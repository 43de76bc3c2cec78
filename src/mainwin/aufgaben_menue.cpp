/*
 * Builds the five task menus as a tree of submenus, separators and commands. Local helpers make
 * the single items and the recurring pairs of forms, and the returned list puts them in the order
 * in which they are shown. Choosing an item does no more than call the callback with the item's
 * command; which dialog and which figure belong to it is settled elsewhere, in the table behind
 * stelle_aufgabe.
 */
#include "mainwin/aufgaben_menue.h"

namespace lumarith {

// Mirrored items such as "Punkt-Gerade" and "Gerade-Punkt" have commands of their own, although
// tabelle() leads both to the same row. A new item needs a row there too, since stelle_aufgabe
// does nothing for a command that it does not find.
std::vector<MenuItem> aufgaben_menues(const std::function<void(Befehl)>& stelle) {
    using namespace menu;
    // The inner function runs long after this one has returned, so it captures copies of stelle
    // and befehl. The helpers themselves can capture by reference, because they are used only
    // while the menus are built.
    const auto item = [&](Befehl befehl, const char* text) {
        return command(befehl, text, [stelle, befehl] { stelle(befehl); });
    };
    // A submenu for a plane in either form. The normal form comes first: ebene("Ebene", cm_ebene,
    // cm_ebene_pf) puts cm_ebene under "Ebene in Normalenform". Both parameters have the same
    // type, so swapped commands would compile and open the wrong dialogs.
    const auto ebene = [&](const char* text, Befehl nf, Befehl pf) {
        return submenu(text, {item(nf, "Ebene in Normalenform"), item(pf, "Ebene in Parameterform")});
    };
    // The same for a sphere, with the centre form before the vector form. The submenu
    // "Punkt-&Kugel" is written out instead, because its items carry keyboard mnemonics that these
    // texts do not have.
    const auto kugel = [&](const char* text, Befehl m, Befehl v) {
        return submenu(text, {item(m, "Kugel in Mittelpunktsform"), item(v, "Kugel in Vektorform")});
    };
    // clang-format off
    return {
        submenu("&Punkt", {
            item(cm_punkt, "&Punkt"),
            item(cm_strecke, "&Strecke"),
            separator(),
            item(cm_punkt_gerade, "Punkt-Gerade"),
            ebene("Punkt_Ebene", cm_punkt_ebene_nf, cm_punkt_ebene_pf),
            submenu("Punkt-&Kugel", {
                item(cm_punkt_kugel_m, "Kugel in &Mittelpunktsform"),
                item(cm_punkt_kugel_v, "Kugel in &Vektorform")}),
            separator(),
            item(cm_punkt_gerade_gerade, "Punkt-Gerade-Gerade")}),
        submenu("&Gerade", {
            item(cm_zwei_p_g, "2 Punkte->Gerade"),
            item(cm_gerade, "Eine Gerade"),
            item(cm_gerade_gerade, "Zwei Geraden"),
            item(cm_gerade_punkt, "Gerade-Punkt"),
            ebene("Gerade-Ebene", cm_gerade_ebene_nf, cm_gerade_ebene_pf),
            kugel("Gerade-Kugel", cm_gerade_kugel_m, cm_gerade_kugel_v),
            separator(),
            item(cm_punkt_auf_gerade, "Punkt auf Gerade")}),
        submenu("&Ebene", {
            submenu("Umrechnungen", {
                item(cm_drei_p_enf, "3 Punkte->Ebene"),
                item(cm_enf_param, "Ebene (NF->Param.)"),
                item(cm_eparam_nf, "Ebene (Param.->NF)")}),
            separator(),
            ebene("Ebene", cm_ebene, cm_ebene_pf),
            ebene("Ebene-Gerade", cm_ebene_nf_gerade, cm_ebene_pf_gerade),
            submenu("Zwei Ebenen", {
                item(cm_ebene_nf_ebene_nf, "Beide Ebenen in Normalenform"),
                item(cm_ebene_pf_ebene_pf, "Beide Ebenen in Parameterform"),
                item(cm_ebene_pf_ebene_nf, "Eine in NF - einer in ParamF.")}),
            ebene("Ebene-Punkt", cm_ebene_nf_punkt, cm_ebene_pf_punkt),
            ebene("Ebene-Kugel", cm_ebenen_nf_kugel_m, cm_ebene_pf_kugel_m),
            separator(),
            ebene("Sym. Ebene bzgl. Punkt", cm_sym_ebene_nf_punkt, cm_sym_ebene_pf_punkt),
            separator(),
            item(cm_punkt_auf_ebene, "Punkt auf Ebene")}),
        submenu("&Kugel", {
            submenu("Umrechnungen", {
                item(cm_kugel_m_v, "Kugel (Mittelp.->Vektorf.)"),
                item(cm_kugel_v_m, "Kugel (Vektorf.->Mittelp.)"),
                item(cm_kugel_4_punkte, "Kugel durch 4 Punkte")}),
            separator(),
            kugel("Eine Kugel", cm_kugel_m, cm_kugel_v),
            kugel("Kugel-Gerade", cm_kugel_m_gerade, cm_kugel_v_gerade),
            kugel("Kugel-Ebene", cm_kugel_m_ebene_nf, cm_kugel_v_ebene_nf),
            kugel("Kugel-Punkt", cm_kugel_m_punkt, cm_kugel_v_punkt),
            submenu("Kugel-Kugel", {
                item(cm_kugel_m_kugel_m, "Beide in Mittelpunktsform"),
                item(cm_kugel_v_kugel_v, "Beide in Vektorform"),
                item(cm_kugel_m_kugel_v, "eine in Mittelpunktsf. - eine in Vektorf.")}),
            separator(),
            item(cm_punkt_auf_kugel, "Punkt auf Kugel"),
            separator(),
            item(cm_tangentialebene, "Tangentialebene")}),
        submenu("&Sonst", {
            item(cm_skalar_produkt, "Skalarprodukt"),
            item(cm_vektor_produkt, "Vektorprodukt"),
            item(cm_spat_produkt, "Spatprodukt"),
            separator(),
            item(cm_dreiecksflaeche, "Dreiecksfläche"),
            item(cm_tetraeder, "Tetraeder"),
            separator(),
            item(cm_lin_abh, "Lin. Abhängigkeit")}),
    };
    // clang-format on
}

}  // namespace lumarith
