/*
 * Builds the shared page of the artwork screens into a given view. A scroll view pinned from the
 * safe area's top to the bottom holds one column: the result picture sized from the request's
 * width and height, a centred row of the caller's actions, and the request's info rows inset from
 * the sides. The two factory functions make the row's buttons, all of them actionButtonSide high,
 * so they line up in the row.
 */
#include "ArtPageBuilder.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/ScreenButton.h"
#include "InfoRows/ArtInfoRowsBuilder.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "ResultImageView.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text action stays quieter than the picture.
constexpr qreal textActionAlpha = 0.6;

// Stretches on both sides centre the actions; actionSpacing lies between them, and the row adds no
// margins of its own.
QWidget *makeActionsRow(const QList<QWidget *> &actions)
{
    auto *row = new QWidget;
    row->setObjectName(u"actions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(ArtPageBuilder::actionSpacing));
    layout->addStretch();
    for (QWidget *action : actions) {
        layout->addWidget(action);
    }
    layout->addStretch();
    return row;
}

} // namespace

template <typename Request>
ArtPageBuilder::Page ArtPageBuilder::build(QWidget *view, const Request &request,
                                           const QList<QWidget *> &actions)
{
    Page page;
    // pictureTop is handed to the scroll view, which places the picture that far down.
    page.contentScrollView = new StackScrollView(pictureTop, view);
    page.contentScrollView->setContentInset(QMarginsF(0, 0, 0, pageBottomInset));
    // The page runs under the home indicator; its last row comes to rest above it.
    page.contentScrollView->setInsetsContentForSafeArea(true);
    StackView *column = page.contentScrollView->stackView();

    // The view gets the request's canvas size, from which it takes the picture's proportions.
    page.resultImageView = new ResultImageView(request.width, request.height);
    page.resultImageView->setObjectName(u"resultImage"_s);
    column->addArrangedSubview(page.resultImageView);

    page.actionsStackView = makeActionsRow(actions);
    column->addArrangedSubview(page.actionsStackView);

    page.artInfoStackView = new StackView;
    page.artInfoStackView->setObjectName(u"artInfo"_s);
    page.artInfoStackView->setSpacing(infoSpacing);
    // The rows come from the request itself, so both request types must be ones ArtInfoRowsBuilder
    // takes.
    ArtInfoRowsBuilder::addRows(*page.artInfoStackView, request);
    column->addArrangedSubview(page.artInfoStackView, infoSideInset);
    // sectionSpacing, 32, separates picture from actions and actions from the info rows, instead
    // of the column's usual spacing.
    column->setCustomSpacing(sectionSpacing, page.resultImageView);
    column->setCustomSpacing(sectionSpacing, page.actionsStackView);

    auto *layout = new AnchorLayout(view);
    layout->pin(page.contentScrollView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    return page;
}

// build() is defined only here, so only these two request types can be linked against.
template ArtPageBuilder::Page ArtPageBuilder::build(QWidget *, const StoredTextRequestModel &,
                                                    const QList<QWidget *> &);
template ArtPageBuilder::Page ArtPageBuilder::build(QWidget *, const StoredImageRequestModel &,
                                                    const QList<QWidget *> &);

Button *ArtPageBuilder::makeTextAction(const QObject *screen, const QString &title,
                                       std::function<void()> action)
{
    // The title colour is the primary text colour at 60% opacity.
    Button *button = ScreenHelpers::makeCapsuleButton(
        screen, title, AppColors::withAlpha(AppColors::primaryTextColor(), textActionAlpha),
        std::move(action));
    // Fixed to actionButtonSide, 48, the side the picture buttons get, so all buttons in the row
    // are equally high.
    button->setFixedHeight(int(actionButtonSide));
    return button;
}

Button *ArtPageBuilder::makeImageAction(const QObject *screen, const QString &imageName,
                                        std::function<void()> action)
{
    return ScreenHelpers::makeImageButton(screen, imageName, int(actionButtonSide), std::move(action));
}
