#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "TitledSwitchViewDelegate.h"

#include <QWidget>

class InsettedLabel;
class Switch;

// A row with a title on the leading side and a switch on the trailing side; flipping the
// switch tells the delegate. Setting the switch in code tells no one.
class TitledSwitchView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 44;

    explicit TitledSwitchView(const QString &title, QWidget *parent = nullptr);

    TitledSwitchViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TitledSwitchViewDelegate *delegate) { m_delegate = delegate; }

    InsettedLabel *titleLabel() const { return m_titleLabel; }
    Switch *switchView() const { return m_switchView; }

private:
    WeakDelegate<TitledSwitchViewDelegate> m_delegate;
    InsettedLabel *m_titleLabel = nullptr;
    Switch *m_switchView = nullptr;
};
