#pragma once

#include "Common/Base/BaseViewController.h"

#include <functional>

// A screen that stands in for one not built yet: its localized title in the middle and,
// when given, one button.
class PlaceholderViewController : public BaseViewController
{
    Q_OBJECT

public:
    explicit PlaceholderViewController(const QString &titleKey, const QString &buttonKey = {},
                                       std::function<void()> buttonAction = {});

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;

private:
    QString m_buttonKey;
    std::function<void()> m_buttonAction;
};
