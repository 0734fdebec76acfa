#pragma once

#include "Generation/GenerationRoad.h"
#include "GenerationResultViewModelDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <memory>

// The logic of the result page of one stored artwork (a text-to-image or an
// image-to-image one): copy the prompt, save and share the picture, and regenerate it,
// storing each new result as a new artwork that the page then shows. It shows nothing
// itself: each thing to show goes to its delegate as one output. Replies and delayed
// steps that arrive after the view model is gone are dropped.
template <typename Art>
class GenerationResultViewModel
{
public:
    static constexpr bool isImageToImage = std::is_same_v<Art, ImageToImageUserArtModel>;
    // The rating request comes with these successful results, and never again.
    static constexpr qint64 firstRatingCount = 5;
    static constexpr qint64 lastRatingCount = 10;
    // The "Source" of the page's events.
    static inline const QString artPageSource = QStringLiteral("Art Page");

    // The page's request carries the translation of the artwork's result from now on,
    // so a regeneration sends it.
    GenerationResultViewModel(Art artModel, bool isNewGeneration,
                              std::unique_ptr<TextToImageServiceProtocol> textToImageService,
                              std::unique_ptr<ImageToImageServiceProtocol> imageToImageService);

    WeakDelegate<GenerationResultViewModelDelegate> delegate;

    // The artwork shown: after a regeneration, the new one.
    const Art &artModel() const { return m_artModel; }
    bool isNewGeneration() const { return m_isNewGeneration; }

    // Once, when the page has loaded: counts a new result and logs the page's opening.
    void load();
    void copyPrompt();
    void saveToGallery();
    void shareImage();
    void regenerate();
    // The first picture of the artwork shown, read from its file on a worker once per
    // artwork; `done` gets it on the GUI thread (none without one) while the view model
    // lives. A busy file is read again a moment later, without holding a thread meanwhile,
    // and `done` waits until it is free (readWhenFree). Asked while a regeneration replaces
    // the artwork, it gets the new one's picture.
    void withResultImage(std::function<void(const std::optional<QImage> &)> done);

private:
    void output(const GenerationResultViewModelOutput &value);
    // The service of the artwork's kind, which its regenerations use.
    typename GenerationRoad<Art>::Service &regenerationService()
    {
        if constexpr (isImageToImage) {
            return *m_imageToImageService;
        } else {
            return *m_textToImageService;
        }
    }
    void saveToGallery(const std::optional<QImage> &image);
    void countSuccessfulResult();
    // Starts reading the first picture of the artwork shown.
    void readResultImage();
    // The regenerated artwork: the page shows, and acts on, the artwork that holds the new picture.
    void showRegenerated(const Art &artwork);

    Art m_artModel;
    bool m_isNewGeneration;
    std::unique_ptr<TextToImageServiceProtocol> m_textToImageService;
    std::unique_ptr<ImageToImageServiceProtocol> m_imageToImageService;
    // Saves, delayed steps and pictures read reach the view model only while this lives.
    QObject m_lifetime;
    QFuture<QImage> m_resultImage;
    quint64 m_resultImageNumber = 0;
    GenerationRoad<Art> m_road;
};

extern template class GenerationResultViewModel<TextToImageUserArtModel>;
extern template class GenerationResultViewModel<ImageToImageUserArtModel>;
