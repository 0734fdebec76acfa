#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class Button;
class QObject;
class QWidget;
class ResultImageView;
class StackScrollView;
class StackView;

// The page under the bar of both artwork pages, a stored result's and a discover
// example's: one scrolling column with the picture at its canvas's proportions, a centred
// row of actions, and the facts of the request in rows.
class ArtPageBuilder
{
public:
    static constexpr qreal pictureTop = 16;
    static constexpr qreal sectionSpacing = 32;
    static constexpr qreal actionSpacing = 24;
    static constexpr qreal actionButtonSide = 48;
    static constexpr qreal infoSideInset = 24;
    static constexpr qreal infoSpacing = 24;
    static constexpr qreal pageBottomInset = 24;

    struct Page
    {
        StackScrollView *contentScrollView = nullptr;
        ResultImageView *resultImageView = nullptr;
        QWidget *actionsStackView = nullptr;
        StackView *artInfoStackView = nullptr;
    };

    // Builds the page into `view`, from the safe area's top to the bottom, with `actions`
    // in the row in their order. Request is a stored text or image request.
    template <typename Request>
    static Page build(QWidget *view, const Request &request, const QList<QWidget *> &actions);

    // A text action of the row: its title faint on a capsule as high as the picture actions.
    static Button *makeTextAction(const QObject *screen, const QString &title, std::function<void()> action);
    // A picture action of the row, named by its picture.
    static Button *makeImageAction(const QObject *screen, const QString &imageName,
                                   std::function<void()> action);
};
