/*
 * Builds screenshot scenes of the data-folder alerts, one per alert case from DataFolderAlerts.
 * Each scene hands its alert to showAlone, which makes a bare controller the window's root and
 * presents the alert from it, so nothing else appears behind the alert.
 */
#include "DataFolderScenes.h"

#include "App/DataFolderAlerts.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Window/Window.h"

using namespace Qt::StringLiterals;

namespace {

// The alert needs a controller to be presented from; an empty one as root gives it that without
// drawing any app screen.
void showAlone(Window &window, AlertController *alert)
{
    auto *root = new ViewController;
    window.setRootViewController(root);
    root->present(alert, false);
}

// Longer than a line, with hyphens where a line could break.
const QString longMachineName = u"render-farm-node-17-of-the-rendering-cluster-in-the-basement-room-b127"_s;
const QString folder = u"/media/stick/Vesk"_s;

} // namespace

QList<ScreenshotScene> dataFolderScenes()
{
    return {
        {u"data-folder-open-elsewhere"_s,
         [](Window &window) { showAlone(window, DataFolderAlerts::alreadyOpen(longMachineName, {})); }},
        {u"data-folder-open-here"_s,
         [](Window &window) { showAlone(window, DataFolderAlerts::alreadyOpen({}, {})); }},
        {u"data-folder-unusable"_s,
         [](Window &window) {
             showAlone(window, DataFolderAlerts::unusable(folder, u"Permission denied"_s, {}));
         }},
        {u"data-folder-busy"_s,
         [](Window &window) {
             showAlone(window, DataFolderAlerts::busy(folder, DataFolderAlerts::Busy::lockFile, {}));
         }},
        {u"data-folder-files-busy"_s,
         [](Window &window) {
             showAlone(window, DataFolderAlerts::busy(folder, DataFolderAlerts::Busy::storedValues, {}));
         }},
        {u"data-folder-lock-lost"_s,
         [](Window &window) { showAlone(window, DataFolderAlerts::lockLost(folder, {})); }},
    };
}
