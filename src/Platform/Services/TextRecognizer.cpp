#include "TextRecognizer.h"

#include "TesseractTextRecognizer.h"

namespace {

std::shared_ptr<TextRecognizer> &sharedRecognizer()
{
    static std::shared_ptr<TextRecognizer> recognizer;
    return recognizer;
}

} // namespace

std::shared_ptr<TextRecognizer> TextRecognizer::shared()
{
    std::shared_ptr<TextRecognizer> &recognizer = sharedRecognizer();
    if (!recognizer) {
        recognizer = std::make_shared<TesseractTextRecognizer>();
    }
    return recognizer;
}

void TextRecognizer::setShared(std::shared_ptr<TextRecognizer> recognizer)
{
    sharedRecognizer() = std::move(recognizer);
}
