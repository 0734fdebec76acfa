#pragma once

// For tests that link vesk_ui.
#include "Platform/UI/Animation/Animator.h"

// The animations' time is the test's while this lives: it starts at nought and moves only
// when the test moves it, each move running one frame. A test then sees the moments of an
// animation it chooses, however busy the machine is. Start no animation before it.
class AnimationClock
{
public:
    AnimationClock()
    {
        Animator::shared().setClock([this] { return m_now; });
    }
    ~AnimationClock() { Animator::shared().setClock({}); }
    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    // Moves the time on and runs a frame there.
    void advance(qint64 milliseconds)
    {
        m_now += milliseconds;
        Animator::shared().runFrame();
    }
    qint64 now() const { return m_now; }

private:
    qint64 m_now = 0;
};
