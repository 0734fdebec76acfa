#pragma once

#include "Platform/UI/Controllers/ViewController.h"

class Button;
class ImageView;
class InsettedLabel;
class QLabel;

// The first page of the first launch: a large picture, the logo, a line about the app,
// the legal notice with its two links, and the start button, which leads to the tutorial.
// It passes on the tutorial's word that the first launch is over.
class StartPageViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr double exitDuration = 0.5;
    static constexpr qreal logoHeight = 48;          // scaled
    static constexpr qreal descriptionFontSize = 16; // scaled
    static constexpr qreal noticeFontSize = 12;      // scaled
    // The notice's bottom sits this far above the button's top.
    static constexpr qreal noticeSpacing = 16;

    explicit StartPageViewController(QObject *parent = nullptr);

    ImageView *startImageView() const { return m_startImageView; }
    ImageView *titleImageView() const { return m_titleImageView; }
    InsettedLabel *descriptionLabel() const { return m_descriptionLabel; }
    Button *continueButton() const { return m_continueButton; }
    QLabel *conditionAndPolicyLabel() const { return m_conditionAndPolicyLabel; }

    // The start button's action: the page's parts leave, then the tutorial comes. Taps
    // after the first are ignored.
    void continueTapped();

    // The notice as rich text: the sentence with the first occurrence of each phrase
    // underlined and linked. A phrase the sentence lacks gets no link.
    static QString legalNotice(const QString &sentence, const QList<QPair<QString, QUrl>> &links);

signals:
    void onboardingCompleted();

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;

private:
    QLabel *makeNotice();

    ImageView *m_startImageView = nullptr;
    ImageView *m_titleImageView = nullptr;
    InsettedLabel *m_descriptionLabel = nullptr;
    Button *m_continueButton = nullptr;
    QLabel *m_conditionAndPolicyLabel = nullptr;
    bool m_leaving = false;
};
