#pragma once

// Kept empty: the app posts its one notification through NotificationCenter.
class NotificationManager
{};
