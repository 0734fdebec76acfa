/*
 * Builds the full-screen settings page and keeps its choices in step with the platform's stored
 * settings. m_values is what the page shows and m_stored is what is known to be written. Each
 * change updates m_values, repaints the rows through updateChoices and calls save, which writes a
 * snapshot on a worker. saved takes each outcome in turn. It writes again when choices changed
 * meanwhile, and on failure it rolls back to m_stored and shows an alert. After a language change
 * it relaunches, and it closes the page if Done was tapped during the write.
 */
#include "SystemSettingsPageViewController.h"

#include "AppRelauncher.h"
#include "MediaScreenControls.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Theme/SystemColors.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal textSize = 17;
constexpr qreal noteSize = 13;

// A group of rows on a rounded card, a hairline between neighbours from the text's
// leading edge on.
class GroupView : public QWidget
{
public:
    explicit GroupView(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        // Zero margins and spacing keep the rows flush, so each hairline falls exactly on the edge
        // two rows share.
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }

    void addRow(QWidget *row)
    {
        // Every row has the same height, so a group with three languages is 3 × 44 = 132 px tall.
        row->setFixedHeight(SystemSettingsPageViewController::rowHeight);
        layout()->addWidget(row);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::groupedCell);
        painter.drawRoundedRect(rect(), SystemSettingsPageViewController::groupRadius,
                                SystemSettingsPageViewController::groupRadius);
        const int rows = layout()->count();
        // The loop stops one short, so a line goes under every row but the last. With three rows,
        // lines go under rows 0 and 1.
        for (int index = 0; index + 1 < rows; ++index) {
            const QRect row = layout()->itemAt(index)->geometry();
            // With a group 343 px wide, the line starts 16 px in and is 327 px long.
            const QRect line(SystemSettingsPageViewController::textInset, row.bottom(),
                             width() - SystemSettingsPageViewController::textInset, 1);
            // visualRect mirrors the line in right-to-left layouts, so it starts at the text's
            // edge on the right.
            painter.fillRect(QStyle::visualRect(layoutDirection(), rect(), line), SystemColors::separator);
        }
    }
};

// One row of a choice list: its title, and a check mark at the trailing end while chosen.
class ChoiceRow : public QWidget
{
public:
    ChoiceRow(const QString &title, std::function<void()> chosen, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_title(title)
        , m_chosen(std::move(chosen))
    {
        setFont(Fonts::systemFont(textSize));
    }

    void setChecked(bool checked)
    {
        m_checked = checked;
        update();
    }
    bool isChecked() const { return m_checked; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int inset = SystemSettingsPageViewController::textInset;
        // The text leaves room for the check mark and an inset on each side of it. At 343 px wide
        // the text gets 343 − 48 − 14 = 281 px.
        const QRect text(inset, 0, width() - 3 * inset - checkSide, height());
        painter.setPen(SystemColors::label);
        painter.drawText(QStyle::visualRect(layoutDirection(), rect(), text),
                         int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                         fontMetrics().elidedText(m_title, Qt::ElideRight, text.width()));
        if (m_checked) {
            // The settings app's check mark: two strokes in the tint.
            const QRectF box = QStyle::visualRect(
                layoutDirection(), rect(),
                QRect(width() - inset - checkSide, (height() - checkSide) / 2, checkSide, checkSide));
            QPen pen(SystemColors::tint, 2.2);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
            // The points are fractions of checkSide. With 14 they are (1, 7.7), (5.32, 12.32) and
            // (13, 2.1) from the box's top-left.
            const QPointF stroke[] = {box.topLeft() + QPointF(1, checkSide * 0.55),
                                      box.topLeft() + QPointF(checkSide * 0.38, checkSide * 0.88),
                                      box.topLeft() + QPointF(checkSide - 1, checkSide * 0.15)};
            painter.drawPolyline(stroke, 3);
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only a left release inside the row chooses, so dragging off before release does nothing.
        // The row does not check itself; the controller does that through updateChoices.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_chosen();
        }
    }

private:
    static constexpr int checkSide = 14;
    QString m_title;
    std::function<void()> m_chosen;
    bool m_checked = false;
};

InsettedLabel *noteLabel(const QString &text, QWidget *parent = nullptr)
{
    auto *label = new InsettedLabel(parent);
    label->setText(text);
    label->setFont(Fonts::systemFont(noteSize));
    label->setTextColor(SystemColors::secondaryLabel);
    label->setWordWrap(true);
    // Both insets match the rows' text inset, so headers and notes line up with the text inside
    // the groups.
    label->setEdgeInsets(QMargins(SystemSettingsPageViewController::textInset, 0,
                                  SystemSettingsPageViewController::textInset, 0));
    return label;
}

} // namespace

SystemSettingsPageViewController::SystemSettingsPageViewController(SystemSettingsPage::Texts texts,
                                                                   AppRelauncher &relauncher)
    : m_texts(std::move(texts))
    , m_relauncher(relauncher)
    , m_restartsInNewLanguage(relauncher.canRelaunch())
    , m_values(SystemSettingsChoices::read())
    , m_stored(m_values)
{
    setModalPresentationStyle(PresentationStyle::fullScreen);
}

QWidget *SystemSettingsPageViewController::loadView()
{
    auto *view = new QWidget;
    view->setObjectName(u"systemSettingsPage"_s);
    ViewPalette::setBackgroundColor(view, SystemColors::groupedBackground);

    auto *title = new InsettedLabel(view);
    title->setText(m_texts.title);
    title->setFont(Fonts::systemFont(textSize, QFont::DemiBold));
    title->setTextColor(SystemColors::label);
    title->setAlignment(Qt::AlignCenter);
    // Done goes through goBack, which waits for a write still under way.
    Button *done = MediaScreenControls::textButton(view, u"systemSettingsDoneButton"_s, m_texts.done,
                                                   SystemColors::tint, [this] { goBack(); });
    done->setFont(Fonts::systemFont(textSize, QFont::DemiBold));
    done->setPressAnimated(false);

    auto *page = new StackScrollView(0.0, view);
    page->setObjectName(u"systemSettingsList"_s);
    StackView *stack = page->stackView();

    auto *accessHeader = noteLabel(m_texts.accessHeader);
    auto *access = new GroupView;
    auto *cameraRow = new QWidget;
    auto *cameraLine = new QHBoxLayout(cameraRow);
    cameraLine->setContentsMargins(textInset, 0, textInset, 0);
    auto *camera = new InsettedLabel;
    camera->setText(m_texts.camera);
    camera->setFont(Fonts::systemFont(textSize));
    camera->setTextColor(SystemColors::label);
    m_cameraSwitch = new Switch;
    m_cameraSwitch->setObjectName(u"cameraAccessSwitch"_s);
    // If setOn emits toggled, the equality check in setCameraAllowed keeps it from writing again.
    connect(m_cameraSwitch, &Switch::toggled, this, &SystemSettingsPageViewController::setCameraAllowed);
    cameraLine->addWidget(camera, 1);
    cameraLine->addWidget(m_cameraSwitch);
    access->addRow(cameraRow);

    auto *languageHeader = noteLabel(m_texts.languageHeader);
    auto *languages = new GroupView;
    for (const SystemSettingsPage::Language &language : std::as_const(m_texts.languages)) {
        // The tag is captured by value; the empty tag stands for following the system.
        auto *row = new ChoiceRow(language.name, [this, tag = language.tag] { chooseLanguage(tag); });
        // This gives names such as "languageRow:system" for the empty tag and "languageRow:fr".
        row->setObjectName(u"languageRow:"_s + (language.tag.isEmpty() ? u"system"_s : language.tag));
        languages->addRow(row);
        // The rows are kept in the same order as m_texts.languages, because updateChoices pairs
        // them by index.
        m_languageRows.append(row);
    }
    m_note = noteLabel(m_restartsInNewLanguage ? m_texts.restartNote : m_texts.nextStartNote);
    m_note->setObjectName(u"systemSettingsNote"_s);

    const qreal side = groupInset;
    stack->setSpacing(headerGap);
    stack->addArrangedSubview(accessHeader, side);
    stack->addArrangedSubview(access, side);
    // The access group is followed by headerTop instead of headerGap before the language header.
    stack->setCustomSpacing(headerTop, access);
    stack->addArrangedSubview(languageHeader, side);
    stack->addArrangedSubview(languages, side);
    stack->setCustomSpacing(footerGap, languages);
    stack->addArrangedSubview(m_note, side);
    // This runs after the rows exist, so the switch and the check marks show m_values from the
    // start.
    updateChoices();

    auto *layout = new AnchorLayout(view);
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    layout->pin(title).top(Anchor::safeArea().top).height(barHeight).centerX(Anchor::parent().centerX);
    layout->pin(done)
        .top(Anchor::safeArea().top)
        .height(barHeight)
        .trailing(Anchor::safeArea().trailing - groupInset);
    // The list starts 44 + 28 − 8 = 64 px below the safe area's top.
    layout->pin(page)
        .top(Anchor::safeArea().top + barHeight + headerTop - headerGap)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    return view;
}

void SystemSettingsPageViewController::updateChoices()
{
    if (m_cameraSwitch) {
        m_cameraSwitch->setOn(m_values.cameraAllowed);
    }
    // No preferred language becomes the empty string, which matches the empty tag of the
    // follow-the-system row, so that row gets the check.
    const QString chosen = m_values.preferredLanguage.value_or(QString());
    for (int index = 0; index < m_languageRows.size(); ++index) {
        // Only ChoiceRows are appended to m_languageRows, so the cast matches what is stored.
        static_cast<ChoiceRow *>(m_languageRows.at(index))
            ->setChecked(m_texts.languages.at(index).tag == chosen);
    }
}

void SystemSettingsPageViewController::chooseLanguage(const QString &tag)
{
    // An empty tag becomes nullopt, the stored form of following the system.
    const std::optional<QString> language = tag.isEmpty() ? std::nullopt : std::optional(tag);
    // Tapping the row already checked writes nothing and starts no relaunch.
    if (language == m_values.preferredLanguage) {
        return;
    }
    m_values.preferredLanguage = language;
    // The flag outlives writes that are merged, so the relaunch waits for a successful write that
    // holds this language.
    m_relaunchWhenSaved = true;
    updateChoices();
    save();
}

void SystemSettingsPageViewController::setCameraAllowed(bool allowed)
{
    // An unchanged value, such as an echo from setOn, writes nothing.
    if (allowed == m_values.cameraAllowed) {
        return;
    }
    m_values.cameraAllowed = allowed;
    updateChoices();
    save();
}

void SystemSettingsPageViewController::save()
{
    // A change during a write only sets m_saveAgain. Any number of such changes become one later
    // write of the latest m_values.
    if (m_saving) {
        m_saveAgain = true;
        return;
    }
    m_saving = true;
    runOnWorker(
        blockingPool(), this, [values = m_values] { return SystemSettingsChoices::write(values); },
        [this, values = m_values](const Outcome &written) {
            if (written) {
                m_stored = values;
            } else {
                qWarning().noquote() << "the settings page's choices were not kept -" << written.problem();
            }
            saved(bool(written));
        });
}

void SystemSettingsPageViewController::saved(bool written)
{
    m_saving = false;
    // On failure every pending step is dropped: no rewrite, no relaunch and no close. Changes made
    // during the write are rolled back with the rest, and the page stays to show the alert.
    if (!written) {
        // The page shows what the platform keeps.
        m_saveAgain = false;
        m_relaunchWhenSaved = false;
        m_closeWhenSaved = false;
        m_values = m_stored;
        updateChoices();
        showAlert(m_texts.failureMessage);
        return;
    }
    // Relaunch and close wait for the latest write, and their flags stay set through it. For
    // example, picking French and then toggling the camera mid-write writes French first, then
    // French with the new camera value, and only then relaunches.
    if (m_saveAgain) {
        m_saveAgain = false;
        save();
        return;
    }
    if (m_relaunchWhenSaved) {
        m_relaunchWhenSaved = false;
        // A relaunch is tried only if canRelaunch held when the page was made. Otherwise the
        // written choice simply waits for the next start. A successful relaunch quits the
        // application.
        if (m_restartsInNewLanguage && !m_relauncher.relaunch()) {
            // The choice is kept: it applies at the next start instead, and the page stays
            // to say so.
            m_restartsInNewLanguage = false;
            // The close request is cancelled, so the page stays to show the new note and the
            // alert.
            m_closeWhenSaved = false;
            if (m_note) {
                m_note->setText(m_texts.nextStartNote);
            }
            showAlert(m_texts.restartFailed);
        }
    }
    // This closes only after a successful write. After a successful relaunch the application is
    // already quitting.
    if (m_closeWhenSaved) {
        m_closeWhenSaved = false;
        dismiss(true);
    }
}

void SystemSettingsPageViewController::showAlert(const QString &message)
{
    auto *alert = new AlertController(m_texts.failureTitle, message, AlertController::Style::alert);
    // The empty handler means OK only dismisses the alert.
    alert->addAction({m_texts.ok, AlertController::ActionStyle::defaultStyle, {}});
    present(alert, true);
}

bool SystemSettingsPageViewController::goBack()
{
    // Closing now would drop the write still under way, and the choice with it.
    if (m_saving) {
        // When the write fails, saved clears this flag and the page stays open.
        m_closeWhenSaved = true;
        return true;
    }
    dismiss(true);
    return true;
}
