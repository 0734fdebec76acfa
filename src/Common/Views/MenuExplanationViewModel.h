#pragma once

#include <QFont>
#include <QString>

// What an explanation row shows; owners share one model by reference (a shared pointer).
struct MenuExplanationViewModel
{
    QString titleText;
    QFont titleFont;
    QString descriptionText;
    QFont descriptionFont;
    // The app picture beside the texts, drawn as a template in the text colour.
    QString iconName;
};
