#pragma once
// The seam as a test answers it: messages are recorded, questions answered from a queue,
// modal dialogs handed to queued handlers, file dialogs answered with queued names. No window
// ever waits for a user. Constructing one installs it; destroying it puts the previous back.
#include "platform/seam.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace orvtest {

struct Message {
    platform::MessageKind kind;
    QString title;
    QString text;
};

class ScriptedSeam final : public platform::Seam {
public:
    ScriptedSeam();
    ~ScriptedSeam() override;

    static ScriptedSeam& current();

    // --- what the test scripts ---
    QQueue<bool> answers;                                   // Yes/No questions (empty: Yes)
    QQueue<std::function<void(QDialog&)>> dialogs;          // modal dialogs, in order
    QQueue<QString> fileNames;                              // save/open/folder dialogs
    bool printerChosen = true;
    bool urlOpens = true;                                   // a handler takes what openUrl hands over
    std::function<void(const platform::PrintDocument&)> onPreview;

    // --- what the program did ---
    QList<Message> messages;
    QStringList dialogNames;                                // objectName of each modal run
    QList<QUrl> opened;
    int previews = 0;
    int endings = 0;
    QString unexpected;                                     // a modal dialog nobody scripted

    QStringList texts() const;                              // the texts of the messages
    void clear();

    bool message(platform::MessageKind kind, const QString& title, const QString& text) override;
    int runModal(QDialog& dialog) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString folderName(QWidget*, const QString&, const QString&) override;
    bool choosePrinter(QWidget*, QPrinter&) override;
    void preview(QWidget*, const platform::PrintDocument& document, QPrinter&) override;
    bool openUrl(const QUrl& url) override;
    void endProgram() override;

private:
    ScriptedSeam* previous_ = nullptr;
};

} // namespace orvtest
