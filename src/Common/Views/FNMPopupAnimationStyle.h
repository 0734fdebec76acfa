#pragma once

// How a pop-up comes and goes: sliding up from below the bottom edge and back down,
// or fading in while it grows to full size, and fading out.
enum class FNMPopupAnimationStyle
{
    slideUp,
    fadeIn
};
