#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "Scenes/Generate/InputViews/Models/SliderComponentViewModel.h"
#include "SliderComponentViewDelegate.h"

#include <QWidget>

class InsettedLabel;
class SnappableSlider;

// A row of a title, a snapping slider and its whole value as a percentage ("35 %").
// Each step the user drags to plays a light tap (while haptics are on) and is told to
// the delegate.
class SliderComponentView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 16;
    static constexpr int titleMaximumWidth = 100;
    static constexpr int resultWidth = 35;
    static constexpr qreal textAlpha = 0.6;

    explicit SliderComponentView(const SliderComponentViewModel &viewModel, QWidget *parent = nullptr);

    SliderComponentViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SliderComponentViewDelegate *delegate) { m_delegate = delegate; }

    const SliderComponentViewModel &viewModel() const { return m_viewModel; }
    int value() const { return m_value; }
    SnappableSlider *sliderView() const { return m_sliderView; }

private:
    void sliderValueDidChange(float value);
    static QString resultText(int value);

    WeakDelegate<SliderComponentViewDelegate> m_delegate;
    const SliderComponentViewModel m_viewModel;
    InsettedLabel *m_titleLabel;
    SnappableSlider *m_sliderView;
    InsettedLabel *m_resultLabel;
    int m_value;
};
