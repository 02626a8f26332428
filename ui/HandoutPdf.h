#pragma once

#include <QByteArray>
#include <QPageLayout>

struct Handout;

// A handout as a PDF, written by Qt's own PDF writer: an A4 page for each step, in the
// orientation given, with the title and «Шаг k из n» at the top, the step's picture as
// vectors (lines, circles and text, sharp at any size), its sentence, the run's result after
// the last step, and the pseudocode with the line the step carries out on a band.
QByteArray HandoutPdf(const Handout &handout, QPageLayout::Orientation orientation);
