#pragma once

#include "display/page.h"
#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// The page of results of a task. Its clickable numbers are those of an `Objekt`.
Page ausgabe(Aufgabe aufgabe, const Gegeben& gegeben, int font_height);

}  // namespace lumarith::ellipse
