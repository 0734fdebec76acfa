#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The bar that sits above the keyboard while a text input is edited, with one item
// at its trailing end that finishes editing. There is no keyboard on the desktop, so
// the bar stands in for it at the bottom of the window and announces itself as the
// phone's keyboard does: KeyboardNotifications hears when it rises, moves or goes. It
// never takes the focus, so a tap on it leaves the input editing until the item's own
// action ends it.
class DoneBar : public QWidget
{
    Q_OBJECT

public:
    // The phone's toolbar height.
    static constexpr int barHeight = 50;

    // The bar stands in for the keyboard at once, without the keyboard's slide, so what
    // follows it moves at once too.
    static constexpr double animationDuration = 0.0;

    explicit DoneBar(const QString &title, QWidget *parent = nullptr);
    ~DoneBar() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    void setTitleColor(const QColor &color);
    void setTitleFont(const QFont &font);
    void setBackgroundColor(const QColor &color);
    void setSeparatorColor(const QColor &color);
    // Room below the bar's content for the window's bottom safe area.
    void setBottomInset(int inset);
    int preferredHeight() const { return barHeight + m_bottomInset; }

    // Where the item sits, for taps in tests.
    QRect titleRect() const;

    // Shows the bar along the bottom edge of its parent, clear of the window's safe
    // area, keeps it there as the parent is resized, and announces each place.
    void rise();
    // Hides the bar and announces that it went.
    void fall();
    bool isRisen() const { return m_risen; }

signals:
    void doneTapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Fills the bottom of the parent and tells where.
    void place();

    QString m_title;
    // The phone's dark toolbar, with its blue item, until the app sets its own.
    QColor m_titleColor{0x0A, 0x84, 0xFF};
    QColor m_background{0x1C, 0x1C, 0x1E};
    QColor m_separator{0x38, 0x38, 0x3A};
    QFont m_titleFont;
    int m_bottomInset = 0;
    bool m_risen = false;
};
