#pragma once

#include "ViewController.h"

#include <functional>

// A presented screen that gives its presenter one answer, the way the phone's pickers
// do: it closes itself, and the answer runs once it is gone, so that whatever the
// answer presents goes on the presenter and not on the closing screen. The first
// answer counts. A screen that goes without an answer of its own (dragged away, or
// dismissed by its presenter) gives the one it was made with. No answer comes when
// the presenter goes away first.
class AnsweringViewController : public ViewController
{
    Q_OBJECT

public:
    explicit AnsweringViewController(std::function<void()> answerWhenGone);

    bool isClosing() const { return m_closing; }

protected:
    // Closes the screen and answers with `answer` once it is gone.
    void closeWithAnswer(std::function<void()> answer);

    void viewDidDisappear(bool animated) override;

private:
    std::function<void()> m_answer;
    bool m_closing = false;
};
