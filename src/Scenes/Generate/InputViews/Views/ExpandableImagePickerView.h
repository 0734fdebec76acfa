#pragma once

#include "ExpandableBoxView.h"
#include "ExpandableImagePickerViewDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Scenes/Generate/InputViews/Models/ExpandableImagePickerInputData.h"
#include "SliderComponentViewDelegate.h"

class Button;
class ImageView;
class SliderComponentView;

// The collapsible reference-picture picker. Open, it shows an image area (an upload
// prompt, or the chosen picture with a clear button) and the strength slider, which
// works only while there is a picture. A tap on the image area asks the delegate for a
// picture, which comes back through setImage(). The chosen file and the strength are
// read from inputData().
class ExpandableImagePickerView : public ExpandableBoxView, public SliderComponentViewDelegate
{
    Q_OBJECT

public:
    static constexpr int imageAreaHeight = 87; // times the layout scale
    static constexpr int imageAreaCornerRadius = 12;
    static constexpr int clearButtonSide = 32;
    static constexpr int clearButtonInset = 4;
    static constexpr int uploadIconSpacing = 8; // between the upload prompt's icon and its text
    static constexpr int sliderHeight = 24;
    static constexpr qreal inertSliderAlpha = 0.3;
    // How long after a picture arrives its clear button and the slider wake up.
    static constexpr double pictureSettleDelay = 0.05;

    explicit ExpandableImagePickerView(const ExpandableImagePickerInputData &inputData,
                                       QWidget *parent = nullptr);

    ExpandableImagePickerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ExpandableImagePickerViewDelegate *delegate) { m_delegate = delegate; }

    const ExpandableImagePickerInputData &inputData() const { return m_inputData; }
    SliderComponentView *sliderComponent() const { return m_sliderComponent; }

    // Makes the picture at `url` the reference picture and shows it once it is read on a
    // worker (a busy file once it is free). A file that cannot be read leaves the picture
    // area empty but the picture chosen.
    void setImage(const QUrl &url);
    void clearImagePicker();
    void didTapImagePicker();

    void didChangeValue(float value) override;

protected:
    void showOpening(qreal openness) override;
    bool isInsideBody(const QPoint &point) const override;
    void expansionChanged(bool isExpanded) override;

private:
    void updateSliderState();
    qreal sliderAlpha() const;

    WeakDelegate<ExpandableImagePickerViewDelegate> m_delegate;
    ExpandableImagePickerInputData m_inputData;
    Button *m_imagePickerContentView;
    ImageView *m_selectedImageView;
    Button *m_uploadButton;
    Button *m_clearButton;
    SliderComponentView *m_sliderComponent;
    // The picture read last: only its reading may show.
    quint64 m_pictureReading = 0;
};
