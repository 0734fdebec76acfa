/*
 * Runs the staggered entrance and exit of a screen's direct child widgets. Hiding makes them
 * transparent. The entrance drops each one by travel and animates it up to full opacity, with
 * delays that grow by stagger. The exit waits exitDelay, then reverses that from the last child to
 * the first. Each direction gathers its animations in one group, so its completion runs once after
 * all of them end.
 */
#include "StaggeredAnimation.h"

#include "Platform/UI/Animation/AnimationGroup.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controllers/ViewController.h"

#include <QPointer>

namespace {

// Takes only the view's direct children, in child order; nested widgets move with their parent.
QList<QWidget *> parts(ViewController &screen)
{
    return screen.view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

} // namespace

void StaggeredAnimation::hideSubviewsForEntrance(ViewController &screen)
{
    for (QWidget *part : parts(screen)) {
        ViewAnimation::setAlpha(part, 0.0);
    }
}

void StaggeredAnimation::animateSubviewsIn(ViewController &screen, double duration,
                                           std::function<void()> completion)
{
    // The group's completion runs once every member has ended, and at once when it has none.
    AnimationGroup group(&screen, [completion = std::move(completion)](bool) {
        if (completion) {
            completion();
        }
    });
    const QList<QWidget *> views = parts(screen);
    for (qsizetype index = 0; index < views.size(); ++index) {
        QWidget *part = views.at(index);
        // The offset is set at once, so each part waits below its place until its delay ends; with
        // three parts the delays are 0, 0.3 and 0.6 seconds.
        ViewAnimation::setTranslation(part, QPointF(0, travel));
        Animator::Spec spec;
        spec.duration = duration;
        spec.delay = double(index) * stagger;
        spec.curve = TimingCurve::easeInOut();
        ViewAnimation::animate(part, {1.0, QPointF(0, 0)}, spec, group.add());
    }
}

void StaggeredAnimation::animateSubviewsOut(ViewController &screen, double duration,
                                            std::function<void()> completion)
{
    // The screen may be gone when the delay ends; then nothing animates and the completion never
    // runs.
    QPointer<ViewController> guarded(&screen);
    Animator::shared().after(exitDelay, &screen, [guarded, duration, completion = std::move(completion)] {
        if (!guarded) {
            return;
        }
        AnimationGroup group(guarded, [completion](bool) {
            if (completion) {
                completion();
            }
        });
        const QList<QWidget *> views = parts(*guarded);
        for (qsizetype step = 0; step < views.size(); ++step) {
            // Counting down from the end gives the last part a delay of zero and the first the
            // longest.
            QWidget *part = views.at(views.size() - 1 - step);
            Animator::Spec spec;
            spec.duration = duration;
            spec.delay = double(step) * stagger;
            spec.curve = TimingCurve::easeOut();
            ViewAnimation::animate(part, {0.0, QPointF(0, travel)}, spec, group.add());
        }
    });
}
