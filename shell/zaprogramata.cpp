#include "shell/zaprogramata.h"

#include "platform/controls.h"
#include "platform/seam.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace shell {

namespace {

const QString kWindow = QStringLiteral("frmZaProgramata");

// A label that opens its link when clicked, or on Space or Enter once it has the focus.
class LinkLabel final : public QLabel {
public:
    LinkLabel(QWidget* parent, const QString& text, QUrl target)
        : QLabel(parent), target_(std::move(target))
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
        setPalette(colours);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(text);
    }

    QUrl target() const { return target_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            open();
        QLabel::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter) {
            open();
            return;
        }
        QLabel::keyPressEvent(event);
    }

private:
    // Whether the desktop found a handler is not reported, as with any link.
    void open() { platform::seam().openUrl(target_); }

    QUrl target_;
};

class AboutWindow final : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        // The first show delivers the size given at creation; the button moves only when the
        // window is resized after that.
        if (isVisible())
            ZAPROGRAMATAFORMRESIZE(this);
    }
};

bool startsWithAnyCase(const QString& text, QLatin1String prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

QUrl linkTarget(const QString& link)
{
    if (startsWithAnyCase(link, QLatin1String("http://"))
        || startsWithAnyCase(link, QLatin1String("https://")))
        return QUrl(link, QUrl::TolerantMode);
    // The address is the path of a mailto URL, so a "?" in it is part of the address and never
    // becomes headers (or an attachment) of the new message.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(link, QUrl::DecodedMode);
    return mail;
}

void ZAPROGRAMATAFORMRESIZE(QWidget* window)
{
    if (auto* ok = platform::control<QPushButton>(window, QStringLiteral("btnOK")))
        ok->move(window->width() / 2 - 50, window->height() - 95);
}

void ZAPROGRAMATA()
{
    if (platform::findWindow(kWindow))
        return;
    const AppContext& c = app();
    AboutWindow window(QApplication::activeWindow());
    window.setObjectName(kWindow);
    window.setWindowTitle(T.CTITZAPROGRAMATA);
    window.resize(500, 200);

    platform::addLabel(&window, QStringLiteral("lblZaProgramataPrograma"), T.CVALUELBLPROGRAMA,
                       {30, 20, 300, 20});
    platform::addLabel(&window, QStringLiteral("lblZaProgramataWeb"), T.CVALUELBLWEBLINK,
                       {30, 50, 100, 20});
    auto* web = new LinkLabel(&window, c.CWEBLINK, linkTarget(c.CWEBLINK));
    web->setObjectName(QStringLiteral("lblZaProgramataWebLink"));
    web->setGeometry(150, 50, 400, 20);
    platform::addLabel(&window, QStringLiteral("lblZaProgramataEMail"), T.CVALUELBLEMAIL,
                       {30, 70, 100, 20});
    auto* mail = new LinkLabel(&window, c.CEMAIL, linkTarget(c.CEMAIL));
    mail->setObjectName(QStringLiteral("lblZaProgramataEMailLink"));
    mail->setGeometry(150, 70, 200, 20);

    QPushButton* ok = platform::addButton(&window, QStringLiteral("btnOK"), T.CCAPTIONOK,
                                          QStringLiteral("img16OK"),
                                          {window.width() / 2 - 40, window.height() - 95, 100, 25},
                                          QString());
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    // The window opens on OK, so that Enter closes it; the links come after it by Tab.
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);

    platform::centreOnScreen(&window);
    platform::seam().runModal(window);
}

} // namespace shell
