/*
 * Shared building steps for the program's dialogs, with captions drawn from the DialogTexts held
 * here and set through setDialogTexts. frameEditDialog sets up the window, addConfirmCancel and
 * addLabelledBox place controls through the control helpers, focusAtFault handles a refused save,
 * and runDialog centres the dialog and runs it through the seam. Each caption is read when its
 * control is made, so setDialogTexts must come before the dialogs that use it.
 */
#include "platform/dialogkit.h"

#include "platform/seam.h"
#include "platform/titleonlyframe.h"
#include "platform/windows.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
// Empty strings until setDialogTexts fills them.
DialogTexts texts;
}

void setDialogTexts(const DialogTexts& replacement)
{
    texts = replacement;
}

const DialogTexts& dialogTexts()
{
    return texts;
}

void captionAnswers(QMessageBox& box)
{
    // A box without a Yes or No button leaves that caption untouched.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(texts.yes);
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(texts.no);
}

void frameEditDialog(QDialog& dialog, const QString& name, bool adding, QSize size, Sizing sizing)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(adding ? texts.addTitle : texts.editTitle);
    // Without the system menu the title bar has no close box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    keepTitleOnly(dialog, sizing == Sizing::Sizable);
    dialog.setModal(true);
    // A fixed dialog cannot be resized; a sizable one only starts at this size.
    if (sizing == Sizing::Fixed)
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
}

ConfirmCancel addConfirmCancel(QDialog& dialog, Box confirm, Box cancel)
{
    ConfirmCancel pair;
    pair.confirm = addButton(&dialog, QStringLiteral("cmdConfirm"), texts.confirm, QStringLiteral("img16OK"),
                             confirm, texts.confirmTip);
    pair.cancel = addButton(&dialog, QStringLiteral("cmdCancel"), texts.cancel, QStringLiteral("img16Cancel"),
                            cancel, texts.cancelTip);
    // Only Cancel is wired here; the caller connects Confirm to its save and accepts the dialog
    // itself.
    QObject::connect(pair.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return pair;
}

QLabel* addLabelFor(QWidget* input, const LabelAt& label)
{
    // The label goes on the input's parent, so the input must already have one.
    QLabel* l = addLabel(input->parentWidget(), label.name, label.text, label.at);
    l->setBuddy(input);
    input->setAccessibleName(accessibleFromLabel(label.text));
    return l;
}

QLineEdit* addLabelledBox(QWidget* parent, const LabelAt& label, const QString& name, Box at,
                          const QString& toolTip)
{
    QLineEdit* box = addTextBox(parent, name, at, toolTip, label.text);
    addLabelFor(box, label);
    return box;
}

void focusAtFault(QWidget* box)
{
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    // A long text shows from its start, where the reader begins; the text itself stays.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setCursorPosition(0);
}

bool runDialog(QDialog& dialog)
{
    centreOnScreen(&dialog);
    // True only when the dialog ended Accepted; rejecting it by Cancel or Escape gives false.
    return seam().runModal(dialog) == QDialog::Accepted;
}

} // namespace platform
