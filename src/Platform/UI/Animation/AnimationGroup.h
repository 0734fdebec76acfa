#pragma once

#include "Animator.h"

#include <QtGlobal>
#include <memory>

// Several animations with one completion, as the staggered entrance and exit of a
// screen need: hand each member animation a completion from add(); once the group
// object has gone out of scope and every member has ended, the group's completion
// runs exactly once (at once when no member was added, or when every member already
// ended, as in instant mode).
//
//     AnimationGroup group(this, [this](bool finished) { ... });
//     for (QWidget *view : views) {
//         ViewAnimation::animate(view, target, timing, group.add());
//     }
class AnimationGroup
{
public:
    // completion runs on the GUI thread while context lives (no context: always);
    // finished is true when every member ran to its end.
    AnimationGroup(const QObject *context, Animator::Completion completion);
    // Closes the group: no more members.
    ~AnimationGroup();

    Q_DISABLE_COPY_MOVE(AnimationGroup)

    // The completion for one more member animation. A member whose completion is
    // dropped without being called (its animation's context went away) counts as ended
    // but not finished, so a vanished view cannot hold up the group.
    Animator::Completion add();

private:
    class State;
    class Member;

    std::shared_ptr<State> m_state;
};
