#pragma once

#include "Platform/UI/Controls/SegmentedControl.h"

// A segmented control whose segments share its width equally, each title standing at
// its segment's left edge plus the margin instead of in the middle; a right-to-left
// interface does not mirror it. It arranges the segments once, at its first layout;
// later changes of size or titles keep that.
class LeftSegmentedControl : public SegmentedControl
{
    Q_OBJECT

public:
    explicit LeftSegmentedControl(QWidget *parent = nullptr);
    explicit LeftSegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    qreal margin() const { return m_margin; }
    void setMargin(qreal margin) { m_margin = margin; }
    bool isJustified() const { return m_isJustified; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void justify();

    qreal m_margin = 0.0;
    bool m_isJustified = false;
};
