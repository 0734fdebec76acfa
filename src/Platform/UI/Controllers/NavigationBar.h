#pragma once

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class NavigationItem;

// The bar at the top of a navigation controller: the top screen's left items, its
// title and its right items, over the bar's background, which also fills the status
// bar area above it.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 44;
    // Bar items sit this far from the screen's sides.
    static constexpr int sideMargin = 8;

    explicit NavigationBar(QWidget *parent = nullptr);

    // Shows the item (its title and widgets) until another is set.
    void setItem(NavigationItem *item);
    void setTopInset(int inset);
    int preferredHeight() const { return m_topInset + barHeight; }

    void setBackgroundColor(const QColor &color);
    void setTitleStyle(const QFont &font, const QColor &color);
    // Large titles stand at the leading side in a bigger font, as on a tab's first screen.
    void setPrefersLargeTitles(bool large, const QFont &largeFont = {});

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void place();

    QPointer<NavigationItem> m_item;
    QWidget *m_left;
    QWidget *m_right;
    QHBoxLayout *m_leftLayout;
    QHBoxLayout *m_rightLayout;
    QLabel *m_title;
    QColor m_background;
    QFont m_titleFont;
    QFont m_largeTitleFont;
    bool m_largeTitles = false;
    int m_topInset = 0;
};
