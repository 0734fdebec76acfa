/*
 * Helpers that the scene builders share. settle handles posted layout requests and pending events,
 * then waits for the worker pool, three times over, so screens are at rest before a picture is
 * taken. scenePage and showHome put a column of views or the tab bar into the window. paintPicture
 * renders an artwork with a fixed seed to a JPEG file named by a fresh uppercase UUID.
 */
#include "ScenePage.h"

#include "App/HomeTabBarController.h"
#include "ArtGenerator.h"
#include "Common/Base/BaseNavigationController.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Window/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>
#include <QUuid>
#include <QVBoxLayout>

void settle()
{
    // Three rounds, because work that a worker finishes can post new events, and handling those
    // can hand out more work.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        workerPool()->waitForDone();
        QCoreApplication::processEvents();
    }
}

QVBoxLayout *scenePage(Window &window)
{
    auto *content = new QWidget(&window);
    content->setGeometry(window.rect().marginsRemoved(window.safeAreaInsets()));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    content->show();
    return column;
}

HomeTabBarController *showHome(Window &window, int tab)
{
    auto *home = new HomeTabBarController;
    window.setRootViewController(new BaseNavigationController(home));
    home->setSelectedIndex(tab);
    return home;
}

QString paintPicture(const QString &folder, const QString &prompt, const QString &style, int width,
                     int height)
{
    artgen::ArtRecipe recipe;
    recipe.prompt = prompt;
    // The seed is fixed, so a given prompt, style and size give the same recipe on every call;
    // only the file name differs.
    recipe.seed = 5;
    recipe.style = style;
    recipe.width = width;
    recipe.height = height;
    QDir().mkpath(folder);
    const QString name =
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg");
    artgen::ArtGenerator::render(recipe).save(QDir(folder).filePath(name), "JPEG", 90);
    return name;
}
