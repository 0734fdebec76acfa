/*
 * Lays out a title, a snapping slider and a percentage label in one row, and keeps a whole-number
 * copy of the slider's value. Every valueChanged from the slider goes to the delegate first. Only
 * when its whole value differs from the stored one does the row play a light tap and rewrite the
 * label. wholeValue turns the slider's float into that int without an out-of-range conversion.
 */
#include "SliderComponentView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Persistence/HapticGate.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "SnappableSlider.h"

#include <QHBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Truncated toward zero; a value that is no number, or too large, counts as the nearest
// whole value it can be rather than undefined.
int wholeValue(float value)
{
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined, so it is
    // caught first.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lowest = float(std::numeric_limits<int>::min());
    // float(INT_MAX) rounds up to 2^31, which does not fit in an int; INT_MAX - 127 is 2^31 - 128,
    // the largest float below 2^31, so the clamp stays in range, and infinities clamp too.
    constexpr auto highest = float(std::numeric_limits<int>::max() - 127);
    // The cast truncates, so 37.9 gives 37 and -0.5 gives 0.
    return int(std::clamp(value, lowest, highest));
}

} // namespace

// m_value is seeded from the default value here, so the label shows it before any drag.
SliderComponentView::SliderComponentView(const SliderComponentViewModel &viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_titleLabel(new InsettedLabel(this))
    , m_sliderView(new SnappableSlider(this))
    , m_resultLabel(new InsettedLabel(this))
    , m_value(wholeValue(viewModel.defaultValue))
{
    setObjectName(QStringLiteral("sliderComponentView"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QColor textColor = AppColors::withAlpha(AppColors::primaryTextColor(), textAlpha);

    m_titleLabel->setObjectName(QStringLiteral("sliderTitleLabel"));
    m_titleLabel->setText(m_viewModel.title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::medium(12));
    m_titleLabel->setTextColor(textColor);
    // As wide as its text on one line, up to the limit; longer titles wrap.
    m_titleLabel->setFixedWidth(
        std::min(titleMaximumWidth, m_titleLabel->fontMetrics().horizontalAdvance(m_viewModel.title) + 1));

    m_sliderView->setObjectName(QStringLiteral("strengthSlider"));
    m_sliderView->setRange(m_viewModel.minValue, m_viewModel.maxValue);
    m_sliderView->setValue(m_viewModel.defaultValue);
    m_sliderView->setInterval(m_viewModel.interval);
    m_sliderView->setMinimumTrackColor(AppColors::lightWhiteDarkWhite());
    m_sliderView->setThumbImage(
        ImageAssets::image(QStringLiteral("sliderThumbIcon"), {}, devicePixelRatioF()));
    // Connected only after setValue and setInterval, so the setup values reach neither the
    // delegate nor the haptic.
    connect(m_sliderView, &Slider::valueChanged, this, &SliderComponentView::sliderValueDidChange);

    m_resultLabel->setObjectName(QStringLiteral("sliderResultLabel"));
    m_resultLabel->setText(resultText(m_value));
    m_resultLabel->setFont(AppFonts::medium(12));
    m_resultLabel->setTextColor(textColor);
    // A fixed width keeps the slider's track the same length whether the label reads "5 %" or "100
    // %".
    m_resultLabel->setFixedWidth(resultWidth);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    // Stretch 1 gives the slider all width the two labels leave.
    row->addWidget(m_sliderView, 1, Qt::AlignVCenter);
    row->addWidget(m_resultLabel, 0, Qt::AlignVCenter);
}

void SliderComponentView::sliderValueDidChange(float value)
{
    if (auto *delegate = m_delegate.get()) {
        delegate->didChangeValue(value);
    }
    // Stores the new whole value and returns the old one; a move from 35.0 to 35.4 gives 35 twice
    // and stops here.
    const int previous = std::exchange(m_value, wholeValue(value));
    if (m_value == previous) {
        return;
    }
    // The empty action is there only for its light tap.
    performWithHaptic(HapticMode::light, [] {});
    m_resultLabel->setText(resultText(m_value));
}

QString SliderComponentView::resultText(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}
