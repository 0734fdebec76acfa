#pragma once

// Kept empty: buttons play their feedback through the haptic gate, performWithHaptic().
class HapticHelper
{};
