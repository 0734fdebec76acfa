/*
 * Both calls go through the same sharedInstanceOf<IconBadge, LocalIconBadge> holder: get reads
 * what replace installed.
 */
#include "IconBadge.h"

#include "LocalIconBadge.h"

IconBadge &IconBadge::shared()
{
    return sharedInstanceOf<IconBadge, LocalIconBadge>().get();
}

void IconBadge::setShared(std::unique_ptr<IconBadge> badge)
{
    sharedInstanceOf<IconBadge, LocalIconBadge>().replace(std::move(badge));
}
