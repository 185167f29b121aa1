/*
 * Makes the controls that windows are drawn with. Each add function creates one Qt widget as a
 * child of the parent, names and positions it through place, and then sets its texts. Text boxes
 * and combo boxes take their accessible name from the label, or from the tool-tip when the label
 * is empty, cleaned by accessibleFromLabel. A button gets its tool-tip as accessible name only
 * when its caption is empty. The parent owns each widget, as Qt parenting gives.
 */
#include "platform/controls.h"

#include "platform/images.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {
void place(QWidget* w, const QString& name, Box at)
{
    w->setObjectName(name);
    w->setGeometry(at.col, at.row, at.width, at.height);
}
}

// Trims twice so a blank before the colon also goes: "&Folder : " becomes "Folder : ", then
// "Folder :", then "Folder ", then "Folder".
QString accessibleFromLabel(const QString& label)
{
    QString text = label;
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, Box at)
{
    auto* label = new QLabel(parent);
    // Plain text, so a text holding markup shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    place(label, name, at);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                      const QString& label)
{
    auto* box = new QLineEdit(parent);
    place(box, name, at);
    box->setToolTip(toolTip);
    box->setAccessibleName(accessibleFromLabel(label.isEmpty() ? toolTip : label));
    return box;
}

QLineEdit* addPasswordBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                          const QString& label)
{
    QLineEdit* box = addTextBox(parent, name, at, toolTip, label);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& image, Box at, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    place(button, name, at);
    button->setToolTip(toolTip);
    // In a dialog, a focused button would otherwise become the default and take the Enter key.
    button->setAutoDefault(false);
    if (!image.isEmpty())
        button->setIcon(icon(image));
    if (caption.isEmpty())
        button->setAccessibleName(toolTip);
    return button;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, Box at,
                       const QString& toolTip)
{
    auto* box = new QCheckBox(caption, parent);
    place(box, name, at);
    box->setToolTip(toolTip);
    return box;
}

QComboBox* addComboBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                       const QString& label)
{
    auto* box = new QComboBox(parent);
    place(box, name, at);
    box->setToolTip(toolTip);
    box->setAccessibleName(accessibleFromLabel(label.isEmpty() ? toolTip : label));
    return box;
}

} // namespace platform
