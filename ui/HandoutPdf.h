#pragma once

#include "HandoutPages.h"

#include <QByteArray>
#include <QFont>

// The handout's pages as a PDF, written by Qt's own PDF writer: each page as the description
// places its texts, lines, frames and pictures, the pictures drawn by the window's own painter
// as vectors (lines, circles and text, sharp at any size), their marks by colour and shape.
QByteArray HandoutPdf(const PrintedHandout &printed);

// The font a page's text prints in.
QFont HandoutFont(PaperFont font);
