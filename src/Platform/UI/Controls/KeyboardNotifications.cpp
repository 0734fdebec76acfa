/*
 * Holds the one shared instance that posts keyboard show and hide signals.
 */
#include "KeyboardNotifications.h"

KeyboardNotifications &KeyboardNotifications::shared()
{
    static KeyboardNotifications notifications;
    return notifications;
}
