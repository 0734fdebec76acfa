#include "AppDelegate.h"

#include "Common/Extension/Palette.h"
#include "Platform/UI/Window.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching()
{
    m_window = std::make_unique<Window>(Palette::primaryBackground);
    m_window->show();
}
