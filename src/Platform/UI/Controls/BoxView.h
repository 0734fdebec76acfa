#pragma once

#include "BoxLook.h"

#include <QWidget>

// A plain view as the phone has them: nothing but its box, a background with rounded
// corners and a border. Clicks pass through to whatever lies under it.
class BoxView : public QWidget
{
    Q_OBJECT

public:
    explicit BoxView(const BoxLook &look = {}, QWidget *parent = nullptr);

    void setBoxLook(const BoxLook &look);
    const BoxLook &boxLook() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BoxLook m_box;
};
