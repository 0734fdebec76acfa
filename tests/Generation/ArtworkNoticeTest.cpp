#include "Generation/GenerationRequests.h"
#include "Generation/GenerationRoad.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "TestPictures.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Road = GenerationRoad<TextToImageUserArtModel>;

// Answers every request with one small picture, then runs `answered` in the same turn.
class AnsweringService : public TextToImageServiceProtocol
{
public:
    std::function<void()> answered;

    void generate(const TextToImageRequest &, const QObject *, Ready ready, Completion completion) override
    {
        ready();
        TextToImageServiceResponse reply;
        reply.artifacts = {
            {QString::fromLatin1(TestPictures::bytesOf(TestPictures::noise(8, 8), "JPEG").toBase64()), 1,
             ImageResponseModel::FinishReason::success}};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, completion, reply] {
                completion(reply);
                answered();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

// The collection learns of every artwork that is stored, also when the screen that asked
// for it has gone while its pictures were written; a screen still there is told of its
// result only once the app has been told of the artwork.
TEST(ArtworkNotice, EveryStoredArtworkIsAnnouncedWhetherOrNotItsScreenStays)
{
    for (const bool screenGoes : {false, true}) {
        SCOPED_TRACE(screenGoes ? "screen gone while storing" : "screen stays");
        GlobalVarManager::textToImageArtModels.setWrappedValue({}).waitForFinished();
        auto notices = std::make_shared<int>(0);
        QObject observer;
        NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &observer,
                                                    [notices] { ++*notices; });
        auto noticesAtResult = std::make_shared<std::optional<int>>();
        AnsweringService service;
        auto road =
            std::make_unique<Road>(Road::Options::generateScreen(), service,
                                   Road::Display{[](bool) {}, [](const QString &) {},
                                                 [notices, noticesAtResult](const TextToImageUserArtModel &) {
                                                     *noticesAtResult = *notices;
                                                 },
                                                 [](double, std::function<void()> block) { block(); }});
        service.answered = [&road, screenGoes] {
            if (screenGoes) {
                road.reset();
            }
        };

        road->generate(GenerationRequests::text(u"a red kite"_s, Style(Style::noStyle), Size(Size::size1_1)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return *notices == 1; }, 20000));
        waitForWorkers();
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(*notices, 1);
        EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1);
        EXPECT_EQ(*noticesAtResult, screenGoes ? std::nullopt : std::optional<int>(1));
    }
}
