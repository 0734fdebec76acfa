/*
 * Builds the fixed-size top-level window, titled with the application name and filled with the
 * given background colour.
 */
#include "Window.h"

#include <QCoreApplication>
#include <QPalette>

Window::Window(const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QCoreApplication::applicationName());
    setFixedSize(phoneSize);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, background);
    setPalette(colors);
    setAutoFillBackground(true);
}
