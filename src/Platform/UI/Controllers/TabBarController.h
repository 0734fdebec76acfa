#pragma once

#include "TabBar.h"
#include "ViewController.h"

// Screens side by side behind a tab bar; one shows at a time. Selecting a tab in code
// asks and tells nobody; a user's tap first asks shouldSelect, then switches and
// calls didSelect.
class TabBarController : public ViewController
{
    Q_OBJECT

public:
    explicit TabBarController(QObject *parent = nullptr);

    void setViewControllers(const QList<ViewController *> &controllers, const QList<TabBar::Item> &items);
    const QList<ViewController *> &viewControllers() const { return m_tabs; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const { return m_tabs.value(m_selected); }
    TabBar *tabBar();

    // The selected screen's choice.
    QWidget *focusTarget() override;

    // Asked only for the user's taps; a refusal leaves the tab as it is.
    std::function<bool(int index)> shouldSelect;
    // Told only after the user's taps switched the tab (or tapped the selected one).
    std::function<void(int index)> didSelect;

protected:
    QWidget *loadView() override;
    QList<ViewController *> childrenForAppearance() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select(int index);
    void layoutContent();

    QList<ViewController *> m_tabs;
    int m_selected = 0;
    QWidget *m_content = nullptr;
    TabBar *m_bar = nullptr;
};
