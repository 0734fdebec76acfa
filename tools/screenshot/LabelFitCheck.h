#pragma once

#include <QStringList>

class QWidget;

// Finds labels whose text does not fit their box. Each label (and each button with a
// title) under `root` that shows is painted on its own, and every piece of text it draws
// is measured by its ink, the marks above the ascent and below the baseline included: a
// piece whose ink reaches past the label's rect, or past the clip it is drawn with, is
// cut on screen. Text cut short with "…" fits, as long as what is drawn fits.
class LabelFitCheck
{
public:
    // One line per piece of text that is cut: the label's class and name, the text and
    // by how much it reaches out on each side.
    static QStringList misfits(QWidget *root);
};
