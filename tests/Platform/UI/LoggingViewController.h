/*
 * Test screen that appends its name plus a suffix to a shared log on each lifecycle call, so tests
 * can compare the exact order of calls.
 */
#pragma once

#include "Platform/UI/Controllers/ViewController.h"

#include <QStringList>

// A screen that writes each lifecycle call, with its name, into a shared log.
class LoggingViewController : public ViewController
{
public:
    LoggingViewController(const QString &name, QStringList &log)
        : m_name(name)
        , m_log(log)
    {}

protected:
    void viewDidLoad() override { m_log << m_name + QStringLiteral(".load"); }
    void viewWillAppear(bool) override { m_log << m_name + QStringLiteral(".willAppear"); }
    void viewDidAppear(bool) override { m_log << m_name + QStringLiteral(".didAppear"); }
    void viewWillDisappear(bool) override { m_log << m_name + QStringLiteral(".willDisappear"); }
    void viewDidDisappear(bool) override { m_log << m_name + QStringLiteral(".didDisappear"); }

protected:
    QString m_name;
    // The log is held by reference, so it must outlive the screen.
    QStringList &m_log;
};
