#pragma once

// A desktop window has no icon badge: this keeps the number and does nothing else.

#include "IconBadge.h"

class LocalIconBadge : public IconBadge
{
public:
    void setNumber(int number) override { m_number = number; }
    int number() const override { return m_number; }

private:
    int m_number = 0;
};
