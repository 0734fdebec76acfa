#include "AppDelegate.h"

#include "Common/Extension/Palette.h"
#include "Platform/UI/Window/Window.h"

#include <QCoreApplication>

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching()
{
    m_window = std::make_unique<Window>(DeviceProfile::fromEnvironment(QCoreApplication::arguments()));
    m_window->setBackgroundColor(Palette::primaryBackground);
    m_window->show();
}
