#pragma once

#include <QWidget>

// A one-point line between stacked views, in the given colour.
class SeparatorView : public QWidget
{
    Q_OBJECT

public:
    explicit SeparatorView(const QColor &colour, QWidget *parent = nullptr);
};
