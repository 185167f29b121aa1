#pragma once
// Controls placed as the windows are drawn: by name, at a column and row, in a size, with
// their texts. Input controls carry their label's text as accessible name; image-only buttons
// their tool-tip.
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

struct Box { int col, row, width, height; };

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, Box at);
QLineEdit* addTextBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                      const QString& label);
QLineEdit* addPasswordBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                          const QString& label);
// A button with an image left of its caption (image: an img16*/img24* role name, or empty).
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& image, Box at, const QString& toolTip);
QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, Box at,
                       const QString& toolTip);
QComboBox* addComboBox(QWidget* parent, const QString& name, Box at, const QString& toolTip,
                       const QString& label);

// The label text as an accessible name: without the access-key "&" and the closing colon.
QString accessibleFromLabel(const QString& label);

} // namespace platform
