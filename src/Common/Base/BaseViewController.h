#pragma once

#include "Common/Views/BarItem.h"
#include "Platform/Services/BackgroundTasks.h"
#include "Platform/UI/Controllers/ViewController.h"

#include <optional>

// The base of every screen with a navigation bar: the app's background and bar look,
// a back item, bar items built from BarItem lists, the standard bar actions, and a
// background task held while the app is inactive.
class BaseViewController : public ViewController
{
    Q_OBJECT

public:
    explicit BaseViewController(QObject *parent = nullptr);
    ~BaseViewController() override;

    void setTitle(const QString &title) override;

    const std::optional<BarItems> &leftBarButtonItems() const { return m_leftBarButtonItems; }
    // Installs the items when the screen sits in a navigation controller; otherwise they are
    // only kept.
    void setLeftBarButtonItems(const std::optional<BarItems> &items);
    const std::optional<BarItems> &rightBarButtonItems() const { return m_rightBarButtonItems; }
    void setRightBarButtonItems(const std::optional<BarItems> &items);

    // The bar's one custom widget for a list: a row of the items' buttons, 8 apart, each
    // wired to its action on this screen. No list gives nothing; an empty list an empty row.
    std::optional<QList<QWidget *>> makeBarButtonItems(const std::optional<BarItems> &items);

    BackgroundTasks::Identifier backgroundTask() const { return m_backgroundTask; }

    // The bar actions; screens override the ones they need.
    virtual void infoBarButtonTapped() {}
    virtual void deleteBarButtonTapped() {}
    virtual void doneBarButtonTapped();
    virtual void cancelBarButtonTapped();
    virtual void backTapped();

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The view's safe area may have moved: it falls where it stays only once the view
    // has come to rest, so this runs when the view has appeared and at each new size
    // after that.
    virtual void viewSafeAreaInsetsDidChange() {}

private:
    void run(const BarItem &item);
    void appMovedToBackground();
    void appMovedToForeground();
    void endBackgroundTask();

    std::optional<BarItems> m_leftBarButtonItems;
    std::optional<BarItems> m_rightBarButtonItems;
    BackgroundTasks::Identifier m_backgroundTask = BackgroundTasks::invalid;
};
