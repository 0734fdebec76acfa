/*
 * Builds the first launch's opening page and hands the user on to the tutorial. viewDidLoad makes
 * the picture, logo, description, legal notice and start button, then pins them with the shared
 * onboarding layout. makeNotice turns the translated sentence into linked rich text through
 * legalNotice. A tap on the start button runs continueTapped once: the page's parts animate out,
 * then a tutorial is pushed, and its onboardingCompleted is relayed as this page's own signal.
 */
#include "StartPageViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/AppLinks.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/ScreenButton.h"
#include "Common/Extension/StaggeredAnimation.h"
#include "Localization/Localization.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"
#include "Scenes/Onboarding/Tutorial/TutorialViewController.h"
#include "Scenes/Onboarding/Tutorial/TutorialViewControllerViewModel.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

StartPageViewController::StartPageViewController(QObject *parent)
    : ViewController(parent)
{}

QWidget *StartPageViewController::loadView()
{
    QWidget *view = ViewController::loadView();
    // The background is set on the view as it is made, before viewDidLoad adds any subviews.
    ViewPalette::setBackgroundColor(view, AppColors::primaryBackground());
    return view;
}

void StartPageViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Font sizes are multiplied by the layout scale here; the unscaled logoHeight is handed to
    // pinPage, which fixes it as the title's height.
    const qreal scale = LayoutConstants::layoutScale();
    QWidget *root = view();

    m_startImageView = new ImageView(root);
    m_startImageView->setContentMode(ImageView::ContentMode::aspectFit);
    m_startImageView->setImage(ImageAssets::image(u"getStartedBackground"_s));
    m_titleImageView = new ImageView(root);
    m_titleImageView->setContentMode(ImageView::ContentMode::aspectFit);
    m_titleImageView->setImage(ImageAssets::image(u"navBarVesk"_s, QSize(), 3.0));

    m_descriptionLabel = new InsettedLabel(root);
    m_descriptionLabel->setText(localizedString(u"getStarted.description"_s));
    m_descriptionLabel->setFont(AppFonts::light(descriptionFontSize * scale));
    m_descriptionLabel->setTextColor(AppColors::secondaryTextColor());
    m_descriptionLabel->setAlignment(Qt::AlignCenter);
    m_descriptionLabel->setWordWrap(true);

    m_conditionAndPolicyLabel = makeNotice();
    // The factory is given the controller, not the root view, so the setParent below is what puts
    // the button into the page.
    m_continueButton = ScreenHelpers::makePillButton(this, localizedString(u"start.getStarted"_s),
                                                     [this] { continueTapped(); });
    m_continueButton->setParent(root);
    m_continueButton->setObjectName(u"continueButton"_s);

    auto *layout = new AnchorLayout(root);
    // The layout calls this each time it needs the insets, so it follows the current safe area
    // rather than a value taken now.
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // aboveTitleBottom with a fixed logo height lets the description rise into the logo's box,
    // whose lower band is empty.
    OnboardingPageLayout::pinPage(*layout, m_startImageView, m_titleImageView, m_descriptionLabel,
                                  Anchor::safeArea().top,
                                  OnboardingPageLayout::DescriptionTop::aboveTitleBottom, logoHeight);
    OnboardingPageLayout::pinButton(*layout, m_continueButton);
    // The notice is as wide as the button and sits noticeSpacing above its top, so it moves with
    // the button.
    layout->pin(m_conditionAndPolicyLabel)
        .leading(Anchor::of(m_continueButton).leading)
        .trailing(Anchor::of(m_continueButton).trailing)
        .bottom(Anchor::of(m_continueButton).top - noticeSpacing);

    // Without a navigation controller the page still shows; only the bar and swipe-back settings
    // are skipped.
    if (NavigationController *navigation = navigationController()) {
        navigation->setNavigationBarHidden(true);
        navigation->setInteractivePopEnabled(false);
    }
    AnalyticsManager::shared().logEvent(Event::getStartedPageOpened);
}

QLabel *StartPageViewController::makeNotice()
{
    const qreal scale = LayoutConstants::layoutScale();
    auto *notice = new QLabel(view());
    notice->setObjectName(u"conditionAndPolicy"_s);
    notice->setTextFormat(Qt::RichText);
    // Each pair is a phrase to find in the sentence and the page it opens; a phrase the sentence
    // lacks stays plain text.
    notice->setText(legalNotice(localizedString(u"ConditionAndPolicy"_s),
                                {{localizedString(u"TermsAndConditions"_s), QUrl(AppLinks::termsOfUse())},
                                 {localizedString(u"PrivacyPolicy"_s), QUrl(AppLinks::privacyPolicy())}}));
    notice->setFont(AppFonts::medium(noticeFontSize * scale));
    ViewPalette::setColor(notice, QPalette::WindowText, AppColors::secondaryTextColor());
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    // Only links take mouse input; the rest of the text cannot be selected.
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The pages open outside the app, as links in a text do on the phone.
    connect(notice, &QLabel::linkActivated, this,
            [](const QString &link) { UrlOpener::shared().open(QUrl(link)); });
    return notice;
}

QString StartPageViewController::legalNotice(const QString &sentence,
                                             const QList<QPair<QString, QUrl>> &links)
{
    struct Link
    {
        qsizetype start;
        qsizetype length;
        QUrl url;
    };
    QList<Link> found;
    for (const auto &[phrase, url] : links) {
        // An empty phrase would match at 0 in any sentence, so it counts as absent. indexOf finds
        // only the first occurrence, so a repeated phrase is linked once.
        const qsizetype start = phrase.isEmpty() ? -1 : sentence.indexOf(phrase);
        if (start >= 0) {
            found.append({start, phrase.size(), url});
        }
    }
    // Links are written in sentence order, whatever order the pairs come in. Example: the sentence
    // "Read A and B" with pairs B then A gives found = A at 5, B at 11, and the result "Read ",
    // the A link, " and ", the B link.
    std::sort(found.begin(), found.end(), [](const Link &a, const Link &b) { return a.start < b.start; });
    // The sentence is the translators' text: escaped, so it is never read as markup.
    QString html;
    qsizetype position = 0;
    for (const Link &link : found) {
        // position is just past the last link written. A phrase starting before it lies inside
        // that link, so it is dropped rather than nesting anchors or repeating text.
        if (link.start < position) {
            continue; // overlaps a link already made
        }
        html += sentence.mid(position, link.start - position).toHtmlEscaped();
        // The URL is escaped too, so a quote in it cannot end the href attribute. The link colour
        // is the notice's own text colour, so only the underline marks it.
        html += u"<a href=\"%1\" style=\"color: %2; text-decoration: underline;\">%3</a>"_s.arg(
            link.url.toString(QUrl::FullyEncoded).toHtmlEscaped(), AppColors::secondaryTextColor().name(),
            sentence.mid(link.start, link.length).toHtmlEscaped());
        position = link.start + link.length;
    }
    // The text after the last link, or the whole sentence when nothing was found, closes the
    // result.
    return html + sentence.mid(position).toHtmlEscaped();
}

void StartPageViewController::continueTapped()
{
    // Without this flag, a second tap during the exit animation would start another animation and
    // push a second tutorial.
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    // The page may be destroyed before the animation ends; the QPointer is then null and the
    // callback does nothing.
    const QPointer<StartPageViewController> screen(this);
    StaggeredAnimation::animateSubviewsOut(*this, exitDuration, [screen] {
        if (!screen || !screen->navigationController()) {
            return;
        }
        auto *tutorial = new TutorialViewController;
        // The tutorial reads its view model while its view loads, so it is set before the push.
        tutorial->viewModel = std::make_shared<TutorialViewControllerViewModel>();
        // This connects a signal to a signal: the tutorial's completion is re-emitted as this
        // page's onboardingCompleted.
        connect(tutorial, &TutorialViewController::onboardingCompleted, screen,
                &StartPageViewController::onboardingCompleted);
        // The push is not animated, because the page's parts have already animated out.
        screen->navigationController()->pushViewController(tutorial, false);
    });
}
