#include "AnimationGroup.h"

#include <QPointer>
#include <utility>

class AnimationGroup::State
{
public:
    State(const QObject *context, Animator::Completion completion)
        : m_context(context)
        , m_hasContext(context != nullptr)
        , m_completion(std::move(completion))
    {}

    void memberStarted() { ++m_pending; }

    void memberEnded(bool finished)
    {
        m_allFinished = m_allFinished && finished;
        --m_pending;
        completeIfDone();
    }

    void close()
    {
        m_closed = true;
        completeIfDone();
    }

private:
    void completeIfDone()
    {
        if (!m_closed || m_pending > 0 || !m_completion) {
            return;
        }
        // Taken out first, so it runs once even if it ends further members itself.
        const Animator::Completion completion = std::exchange(m_completion, {});
        if (!m_hasContext || m_context) {
            completion(m_allFinished);
        }
    }

    QPointer<const QObject> m_context;
    bool m_hasContext;
    Animator::Completion m_completion;
    int m_pending = 0;
    bool m_closed = false;
    bool m_allFinished = true;
};

// Shared by every copy of one member's completion; reports the member's end once,
// when it is called or when its last copy is destroyed uncalled.
class AnimationGroup::Member
{
public:
    explicit Member(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
        m_state->memberStarted();
    }

    ~Member() { end(false); }

    Q_DISABLE_COPY_MOVE(Member)

    void end(bool finished)
    {
        if (const std::shared_ptr<State> state = std::exchange(m_state, nullptr)) {
            state->memberEnded(finished);
        }
    }

private:
    std::shared_ptr<State> m_state;
};

AnimationGroup::AnimationGroup(const QObject *context, Animator::Completion completion)
    : m_state(std::make_shared<State>(context, std::move(completion)))
{}

AnimationGroup::~AnimationGroup()
{
    m_state->close();
}

Animator::Completion AnimationGroup::add()
{
    return [member = std::make_shared<Member>(m_state)](bool finished) { member->end(finished); };
}
