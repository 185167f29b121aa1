#pragma once
// The dialog kit: what every dialog of the program shares, so that each behaves alike.
//
//   frameEditDialog   object name, the add or edit title, fixed size (or sizable), no close box
//   addConfirmCancel  the pair cmdConfirm / cmdCancel; Cancel rejects the dialog
//   addLabelledBox    a label and its text box: the label is the box's buddy and its text the
//   addLabelFor       box's accessible name (the second form for any other input)
//   focusAtFault      after a refused save: the focus on the box at fault, nothing typed lost
//   runDialog         centred, run through the seam; whether a save accepted it
//
// Escape is Cancel: QDialog rejects on Escape, and Cancel rejects too, so a dialog built here
// must not override reject() (nor catch Escape) if the two are to stay one.
//
// A refused save shows its message (the save rule does), then puts the focus on the box at
// fault and touches nothing typed; only a successful save accepts the dialog:
//
//     QDialog dialog(parent);
//     platform::frameEditDialog(dialog, QStringLiteral("frmSimpleFormsChange"), isNew, {600, 250});
//     QLineEdit* sifra = platform::addLabelledBox(
//         &dialog, {QStringLiteral("lblSimpleFormsSifra"), T.CVALUELBLSIFRA, {30, 20, 150, 20}},
//         QStringLiteral("txtSimpleFormsSifra"), {200, 20, 150, 20}, T.CTOOLTIPSIFRANAZAPISOT);
//     const platform::ConfirmCancel buttons =
//         platform::addConfirmCancel(dialog, {30, 155, 100, 28}, {460, 155, 100, 28});
//     QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
//         if (sifra->text().trimmed().isEmpty()) {
//             platform::MsgBox(T.CPORPRAZNASIFRA);
//             return platform::focusAtFault(sifra);
//         }
//         if (write(...))
//             dialog.accept();
//     });
//     return platform::runDialog(dialog);
#include "platform/controls.h"

#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;

namespace platform {

// The texts the kit shows. The shell sets them from its language text table when it fills it,
// before any dialog exists.
struct DialogTexts {
    QString addTitle, editTitle;      // the edit dialog's title for a new row and for a change
    QString confirm, confirmTip;      // cmdConfirm's caption and tool-tip
    QString cancel, cancelTip;        // cmdCancel's
    QString yes, no;                  // the two answers of a question box
};
void setDialogTexts(const DialogTexts& texts);
const DialogTexts& dialogTexts();

// Gives a question box's Yes and No buttons the kit's captions, whether or not a translation of
// Qt's own texts could be loaded.
void captionAnswers(QMessageBox& box);

// The frame of a modal edit dialog: its object name, the add (adding) or edit title, its size
// (fixed, unless the dialog is sizable; its controls keep their places either way), and no
// system menu and so no close box: it ends by its two buttons or by Escape.
enum class Sizing { Fixed, Sizable };
void frameEditDialog(QDialog& dialog, const QString& name, bool adding, QSize size,
                     Sizing sizing = Sizing::Fixed);

// The confirm and cancel buttons at their places, with their images, captions and tool-tips.
// Cancel rejects the dialog; what Confirm does is the caller's save.
struct ConfirmCancel {
    QPushButton* confirm = nullptr;
    QPushButton* cancel = nullptr;
};
ConfirmCancel addConfirmCancel(QDialog& dialog, Box confirm, Box cancel);

// A label: its object name, its text, its place.
struct LabelAt {
    QString name;
    QString text;
    Box at;
};

// The label beside an input: the label is the input's buddy and its text, without "&" and
// colon, the input's accessible name.
QLabel* addLabelFor(QWidget* input, const LabelAt& label);

// A text box with its label (see addLabelFor).
QLineEdit* addLabelledBox(QWidget* parent, const LabelAt& label, const QString& name, Box at,
                          const QString& toolTip);

// A refused save, its message shown: the focus goes to the box at fault (none: it stays where
// it is) and the box is shown from its start, its text untouched.
void focusAtFault(QWidget* box);

// Centres the dialog on the screen and runs it through the seam, so that a test answers it;
// true when it ended accepted (by a successful save).
bool runDialog(QDialog& dialog);

} // namespace platform
