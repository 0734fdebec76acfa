/*
 * Shows a centred, localized title and, when a button key is given, one button below it that runs
 * the given action. The title is translated once in the constructor, and loadView builds a
 * vertical column from it.
 */
#include "PlaceholderViewController.h"

#include "Analytics/Localization.h"
#include "Common/Extension/AppColors.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderViewController::PlaceholderViewController(const QString &titleKey, const QString &buttonKey,
                                                     std::function<void()> buttonAction)
    : m_buttonKey(buttonKey)
    , m_buttonAction(std::move(buttonAction))
{
    setTitle(localizedString(titleKey));
}

void PlaceholderViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // A stand-in sits at the root of its stack: there is nowhere to go back to.
    setLeftBarButtonItems(BarItems{});
}

QWidget *PlaceholderViewController::loadView()
{
    QWidget *view = BaseViewController::loadView();
    view->setObjectName(QStringLiteral("placeholder"));
    ViewPalette::setColor(view, QPalette::WindowText, AppColors::primaryTextColor());
    auto *column = new QVBoxLayout(view);
    // Stretches above and below keep the label and the button in the vertical middle.
    column->addStretch();
    auto *label = new QLabel(title(), view);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    // An empty key means no button at all, even when an action was given.
    if (!m_buttonKey.isEmpty()) {
        auto *button = new QPushButton(localizedString(m_buttonKey), view);
        button->setObjectName(QStringLiteral("placeholderButton"));
        connect(button, &QPushButton::clicked, this, [this] {
            // An empty action leaves the button without effect instead of calling an empty
            // std::function, which would throw.
            if (m_buttonAction) {
                m_buttonAction();
            }
        });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return view;
}
