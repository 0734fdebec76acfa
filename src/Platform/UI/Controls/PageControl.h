#pragma once

#include <QColor>
#include <QWidget>

// A row of page dots, the current one bright, as the phone's page control: it only shows
// where a pager stands. Mirrored under a right-to-left layout, so the first dot is at
// the leading side.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int dotSide = 7;
    static constexpr int dotSpacing = 9;

    explicit PageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_numberOfPages = 0;
    int m_currentPage = 0;
};
