#include "tests/common/scriptedseam.h"

namespace orvtest {

namespace {
ScriptedSeam* installed = nullptr;
}

ScriptedSeam::ScriptedSeam() : previous_(installed)
{
    installed = this;
    platform::setSeam(this);
}

ScriptedSeam::~ScriptedSeam()
{
    installed = previous_;
    platform::setSeam(previous_);
}

ScriptedSeam& ScriptedSeam::current()
{
    Q_ASSERT(installed);
    return *installed;
}

QStringList ScriptedSeam::texts() const
{
    QStringList list;
    for (const Message& m : messages)
        list.append(m.text);
    return list;
}

void ScriptedSeam::clear()
{
    answers.clear();
    dialogs.clear();
    fileNames.clear();
    messages.clear();
    dialogNames.clear();
    opened.clear();
    previews = 0;
    endings = 0;
    unexpected.clear();
    printerChosen = true;
    urlOpens = true;
    onPreview = nullptr;
}

bool ScriptedSeam::message(platform::MessageKind kind, const QString& title, const QString& text)
{
    messages.append({kind, title, text});
    if (kind != platform::MessageKind::Question)
        return true;
    return answers.isEmpty() ? true : answers.dequeue();
}

int ScriptedSeam::runModal(QDialog& dialog)
{
    dialogNames.append(dialog.objectName());
    if (dialogs.isEmpty()) {
        unexpected = dialog.objectName();
        return QDialog::Rejected;
    }
    auto handler = dialogs.dequeue();
    dialog.show();
    handler(dialog);
    const int result = dialog.result();
    dialog.hide();
    return result;
}

QString ScriptedSeam::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedSeam::openFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedSeam::folderName(QWidget*, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

bool ScriptedSeam::choosePrinter(QWidget*, QPrinter&)
{
    return printerChosen;
}

void ScriptedSeam::preview(QWidget*, const platform::PrintDocument& document, QPrinter&)
{
    ++previews;
    if (onPreview)
        onPreview(document);
}

bool ScriptedSeam::openUrl(const QUrl& url)
{
    opened.append(url);
    return urlOpens;
}

void ScriptedSeam::endProgram()
{
    ++endings;
}

} // namespace orvtest
