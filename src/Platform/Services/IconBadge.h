#pragma once

#include "Platform/Foundation/SharedInstance.h"

// The number on the app's icon.
class IconBadge
{
public:
    virtual ~IconBadge() = default;
    virtual void setNumber(int number) = 0;
    virtual int number() const = 0;

    static IconBadge &shared();
    static void setShared(std::unique_ptr<IconBadge> badge);
};
