#include "ActionSheetShareSheet.h"

#include "Analytics/Localization.h"
#include "FileChooserViewController.h"
#include "PictureFiles.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "RunOnWorker.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

const QString jpegSuffix = u"jpg"_s;
const QString pngSuffix = u"png"_s;
const QString jpegFilter = u"*.jpg *.jpeg"_s;
const QString pngFilter = u"*.png"_s;

// The path with a picture suffix: a name without one, or with another, gets a ".jpg".
QString withPictureSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool known = suffix == jpegSuffix || suffix == u"jpeg"_s || suffix == pngSuffix;
    return known ? path : path + u'.' + jpegSuffix;
}

void showFailure(ViewController &presenter)
{
    auto *alert = new AlertController(localizedString(u"Warning"_s), localizedString(u"savePicture.failed"_s),
                                      AlertController::Style::alert);
    alert->addAction({localizedString(u"OK"_s), AlertController::ActionStyle::cancel, {}});
    presenter.present(alert, true);
}

void write(ViewController &presenter, const QImage &image, const QString &path)
{
    runOnWorker(
        &presenter, [image, path] { return PictureFiles::write(image, path); },
        [origin = &presenter](bool written) {
            if (!written) {
                showFailure(*origin);
            }
        });
}

void confirmReplacing(ViewController &presenter, const QImage &image, const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        write(presenter, image, path);
        return;
    }
    auto *alert = new AlertController({}, localizedFormat(u"shareSheet.replaceQuestion"_s, {file.fileName()}),
                                      AlertController::Style::alert);
    alert->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    alert->addAction({localizedString(u"shareSheet.replace"_s), AlertController::ActionStyle::destructive,
                      [origin = QPointer<ViewController>(&presenter), image, path] {
                          if (origin) {
                              write(*origin, image, path);
                          }
                      }});
    presenter.present(alert, true);
}

void chooseFile(ViewController &presenter, const QImage &image)
{
    const QString name = PictureFiles::baseName(Clock::shared().now()) + u'.' + jpegSuffix;
    auto *chooser = new FileChooserViewController(
        [name](QFileDialog &dialog) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilters({jpegFilter, pngFilter});
            dialog.setDefaultSuffix(jpegSuffix);
            // A name typed without a suffix takes the kind of file the filter shows.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog](const QString &filter) {
                                 dialog.setDefaultSuffix(filter == pngFilter ? pngSuffix : jpegSuffix);
                             });
            dialog.setDirectory(PictureFiles::browsingFolder());
            dialog.selectFile(name);
        },
        // The chooser answers only while the presenter lives: it is the presenter's child.
        [origin = &presenter, image](std::optional<QString> path) {
            if (path) {
                confirmReplacing(*origin, image, withPictureSuffix(*path));
            }
        });
    presenter.present(chooser, true);
}

} // namespace

void ActionSheetShareSheet::share(ViewController &presenter, const QImage &image)
{
    auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
    sheet->addAction({localizedString(u"shareSheet.copyPicture"_s),
                      AlertController::ActionStyle::defaultStyle,
                      [image] { QGuiApplication::clipboard()->setImage(image); }});
    sheet->addAction({localizedString(u"shareSheet.saveAs"_s), AlertController::ActionStyle::defaultStyle,
                      [origin = QPointer<ViewController>(&presenter), image] {
                          if (origin) {
                              chooseFile(*origin, image);
                          }
                      }});
    sheet->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    presenter.present(sheet, true);
}

void ActionSheetShareSheet::shareTexts(ViewController &presenter, const QStringList &items)
{
    // An empty item shares nothing, so it leaves no empty line behind.
    QStringList lines = items;
    lines.removeAll(QString());
    auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
    sheet->addAction({localizedString(u"shareSheet.copy"_s), AlertController::ActionStyle::defaultStyle,
                      [text = lines.join(u'\n')] { QGuiApplication::clipboard()->setText(text); }});
    sheet->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    presenter.present(sheet, true);
}
