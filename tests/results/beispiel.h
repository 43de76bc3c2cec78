#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/zustand.h"

namespace lumarith {

/// A state with one task and the `zahlen` of its objects.
Zustand beispiel(Aufgabe aufgabe, const std::map<Rolle, std::vector<double>>& objekte);
/// The same with every optional block switched on.
Zustand ausfuehrlich(Zustand z);

/// The pane beside the report, after a line feed. In the pane a gap shows as an empty line, and the margin
/// names each colour but that of plain text: g1 and g2 for the lines, e1, e2 planes, k1, k2 spheres, sp trace
/// point, s1, s2 trace lines, lo perpendicular, rd red.
std::string nebeneinander(const Zustand& z);
/// The same without the given objects.
std::string nur_ergebnisse(const Zustand& z);

}  // namespace lumarith
