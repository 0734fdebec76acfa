#include "AnsweringViewController.h"

AnsweringViewController::AnsweringViewController(std::function<void()> answerWhenGone)
    : m_answer(std::move(answerWhenGone))
{}

void AnsweringViewController::closeWithAnswer(std::function<void()> answer)
{
    // A screen that closes already may still be asked again (a later Escape, a second tap).
    if (m_closing) {
        return;
    }
    m_answer = std::move(answer);
    m_closing = true;
    dismiss(true);
}

void AnsweringViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    ViewController *presenter = presentingViewController();
    if (!m_answer || !presenter) {
        return;
    }
    // The answer waits until the dismissal is over; the presenter's going away drops it.
    QMetaObject::invokeMethod(presenter, std::exchange(m_answer, {}), Qt::QueuedConnection);
}
