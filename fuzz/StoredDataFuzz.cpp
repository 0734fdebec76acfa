// Feeds any bytes to the readers of stored data: a value file's value, the former single
// defaults file's dictionary, and both kinds of artwork set. The sanitizers turn a fault
// into a finding; the checks below, a set's elements that do not stand in its text in order.

#include "Persistence/ArtModelSet.h"
#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"
#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/StoredVariant.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    StoredVariant::read(bytes);
    StoredVariant::readDictionary(bytes);

    if (const auto elements = JsonForm::arrayElements(bytes)) {
        const char *after = bytes.constData();
        for (const QByteArrayView element : *elements) {
            if (element.isEmpty() || element.data() < after || element.data() + element.size() > bytes.constEnd()) {
                std::abort();
            }
            after = element.data() + element.size();
        }
    }
    QList<QByteArray> unreadable;
    ArtModelSet<TextToImageUserArtModel>::fromJsonKeepingUnreadable(bytes, unreadable);
    ArtModelSet<ImageToImageUserArtModel>::fromJsonKeepingUnreadable(bytes, unreadable);
    return 0;
}
