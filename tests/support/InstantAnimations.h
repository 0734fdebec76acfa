#pragma once

// For tests that link vesk_ui.
#include "Platform/UI/Animation/Animator.h"

// Every animation and delayed block finishes as it starts while this lives; the switch
// is put back afterwards. Hold one as a member of a test fixture.
class InstantAnimations
{
public:
    InstantAnimations()
        : m_wasInstant(Animator::shared().isInstant())
    {
        Animator::shared().setInstant(true);
    }
    ~InstantAnimations() { Animator::shared().setInstant(m_wasInstant); }
    InstantAnimations(const InstantAnimations &) = delete;
    InstantAnimations &operator=(const InstantAnimations &) = delete;

private:
    bool m_wasInstant;
};
