#pragma once

#include "CallLog.h"
#include "Platform/Services/IconBadge.h"

// A recording IconBadge for tests; its calls go into CallLog.
class FakeIconBadge : public IconBadge
{
public:
    void setNumber(int number) override
    {
        CallLog::shared().append(QStringLiteral("badge=%1").arg(number));
        m_number = number;
    }
    int number() const override { return m_number; }

private:
    int m_number = 0;
};
